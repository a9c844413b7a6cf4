"""SVG into pixels."""

from typing import NamedTuple

from .bitmap import Bitmap, png_is_opaque
from .errors import run_tool
from .jobs import Job, result_of

DENSITY = 2  # Pixels to the content unit.


class Cutout(NamedTuple):
    """A rendered picture for an atlas: its PNG in the cache and its box on its canvas, in units."""

    png: str
    left: int
    top: int
    width: int
    height: int
    blank: bool


def document(body, size, origin=None):
    """An SVG file of `size` units in which the (0, 0) of `body` lies at `origin`, by default the centre."""
    width, height = size
    if not isinstance(body, str):
        raise ValueError(f"a drawing is SVG text, not {type(body).__name__}")
    if width != int(width) or height != int(height) or min(size) < 1:
        raise ValueError(f"a size is two whole numbers of units, not {size}")
    x, y = origin or (width / 2, height / 2)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="{-x} {-y} {width} {height}">{body}</svg>'
    ).encode()


def rasterise(svg, zoom=DENSITY):
    """The PNG of an SVG file."""
    return run_tool(["rsvg-convert", "--unlimited", "--zoom", zoom], svg)


def bake_image(cache, stem, svg):
    """Job: one picture as a file of its own."""
    png = rasterise(cache.get(svg))
    if not png_is_opaque(png):
        png = Bitmap.from_png(png).defringed().to_png()
    return {f"{stem}.png": cache.put(png)}


def cutout_job(source, svg, trim):
    """The job that renders a picture for an atlas."""
    return Job(source, _cut_out, (svg, trim))


def cutout(cache, svg, trim):
    """The result of `cutout_job`."""
    return Cutout(*result_of(cache, cutout_job("a picture", svg, trim)))


def _cut_out(cache, svg, trim):
    bitmap = Bitmap.from_png(rasterise(cache.get(svg)))
    visible = bitmap.visible_box()
    box = _trimmed_box(bitmap, visible) if trim else (0, 0, bitmap.width // DENSITY, bitmap.height // DENSITY)
    png = bitmap.cropped(*(edge * DENSITY for edge in box)).defringed().to_png()
    left, top, right, bottom = box
    return Cutout(cache.put(png), left, top, right - left, bottom - top, visible is None)


def _trimmed_box(bitmap, visible):
    """Whole units around the visible pixels, with a clear pixel to spare so that edges stay soft."""
    if visible is None:
        return 0, 0, 1, 1
    left, top, right, bottom = visible
    return (
        max(left - 1, 0) // DENSITY,
        max(top - 1, 0) // DENSITY,
        min(right + DENSITY, bitmap.width) // DENSITY,
        min(bottom + DENSITY, bitmap.height) // DENSITY,
    )
