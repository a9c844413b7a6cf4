#!/usr/bin/env python3
"""Bakes the art and shows the chosen pictures, with their names, on one PNG.

A pattern (with * and ?) chooses among names like these:
  images/ui/panel          an image
  fonts/gold               a bitmap font
  texture_items:coin       a frame of a sheet
  sprite_common:arrow      an animation, step by step, with a cross at the sprite's position
  sprite_body@head         a named module
"""

import argparse
import base64
import functools
import html
import json
import sys
from fnmatch import fnmatchcase
from pathlib import Path
from typing import NamedTuple

from baker import art
from baker.art_api import LANGUAGES
from baker.bitmap import Bitmap, png_size
from baker.cache import Cache, write_atomically
from baker.errors import BakeError
from baker.output import Outputs
from baker.pictures import DENSITY, document, rasterise

ROOT = Path(__file__).resolve().parents[2]
GAP = 6
LABEL_HEIGHT = 11
LABEL_LETTER_WIDTH = 4.4
FONT_SAMPLE = ("0123456789 +18 -5% x2 $12,480", "Quick Wizards jump, Lv 3! (96/120)")


class Cell(NamedTuple):
    """One picture of the contact sheet: SVG with its top left corner at (0, 0)."""

    label: str
    width: float
    height: float
    body: str


class Gallery:
    """Composes pictures from the baked files, as the game does."""

    def __init__(self, files, cache, swaps):
        self._files = files
        self._cache = cache
        self._swaps = swaps
        self._page = functools.cache(lambda path: Bitmap.from_png(self._read(path)))

    def entries(self):
        """{name: function from that name to its cells} for everything that can be shown."""
        entries = {}
        for path in sorted(self._files):
            stem, suffix = path.rsplit(".", 1)
            if suffix == "png" and not path.startswith("fonts/"):
                entries[stem] = self._image
            elif suffix == "fnt":
                entries[stem] = self._font
            elif path.startswith("images/"):
                entries.update(self._sheet_entries(stem))
            elif path.startswith("dat/"):
                entries.update(self._sprite_entries(stem))
        return entries

    def _read(self, path):
        return self._cache.get(self._files[path])

    def _sheet_entries(self, stem):
        table = json.loads(self._read(f"{stem}.jsn"))
        for language in LANGUAGES if stem.endswith("_") else [""]:
            for frame, index in table["names"].items():
                rect = table["options"]["frames"][index - 1]
                name = f"{stem.removeprefix('images/')}{language}:{frame}"
                yield name, functools.partial(self._frame, f"{stem}{language}.png", rect, frame)

    def _sprite_entries(self, stem):
        data, file = json.loads(self._read(f"{stem}.jsn")), stem.removeprefix("dat/")
        for animation in data["anim"]:
            yield f"{file}:{animation}", functools.partial(self._animation, data, animation)
        for name, module in _named_modules(data).items():
            yield f"{file}@{name}", functools.partial(self._frame, _page_of(data, module), module, name)

    def _cut(self, page, rect, x=0, y=0):
        left, top, width, height = (rect[key] * DENSITY for key in ("x", "y", "width", "height"))
        return _embed(self._page(page).cropped(left, top, left + width, top + height).to_png(), x, y)

    def _image(self, name):
        png = self._read(f"{name}.png")
        return [Cell(name.removeprefix("images/"), *(side / DENSITY for side in png_size(png)), _embed(png))]

    def _frame(self, page, rect, label, _name):
        return [Cell(label, rect["width"], rect["height"], self._cut(page, rect))]

    def _font(self, name):
        font = json.loads(self._read(f"{name}.fnt"))
        body, width = "", 0
        for row, line in enumerate(FONT_SAMPLE):
            x, y = 2, row * font["lineHeight"]
            for glyph in (font["glyphs"][character] for character in line):
                body += self._cut(f"{name}.png", glyph, x + glyph["xoffset"], y + glyph["yoffset"])
                x += glyph["advance"]
            width = max(width, x + 2)
        return [Cell(name, width, len(FONT_SAMPLE) * font["lineHeight"], body)]

    def _animation(self, data, animation, _name):
        steps = [
            [(part, self._module(data, part)) for part in data["frames"][step["fid"]]]
            for step in data["anim"][animation]
        ]
        placed = [pair for step in steps for pair in step]
        left, top = (min([-2] + [part[axis] for part, _ in placed]) for axis in "xy")
        right = max([2] + [part["x"] + module["width"] for part, module in placed])
        bottom = max([2] + [part["y"] + module["height"] for part, module in placed])
        cells = []
        for number, step in enumerate(steps, start=1):
            parts = "".join(self._part(data, part, module) for part, module in step)
            cross = '<path d="M-2 0H2M0-2V2" stroke="#f0f" stroke-width=".5"/>'
            body = f'<g transform="translate({-left} {-top})">{parts}{cross}</g>'
            cells.append(Cell(animation if number == 1 else str(number), right - left, bottom - top, body))
        return cells

    def _module(self, data, part):
        module = data["modules"][part["mid"]]
        swap = self._swaps.get(module.get("name"))
        if swap and swap not in _named_modules(data):
            raise BakeError(f'--swap: there is no module "{swap}"')
        return _named_modules(data)[swap] if swap else module

    def _part(self, data, part, module):
        flags = [value for key, value in part.items() if key.startswith("flag")]
        scale = " ".join("-1" if flag in flags else "1" for flag in ("+FLIP_X", "+FLIP_Y"))
        x, y = module["width"] / 2, module["height"] / 2
        picture = self._cut(_page_of(data, module), module, -x, -y)
        angle = 0
        if "+ROT_90" in flags:
            x, y, angle = y, x, 90
        transform = f"translate({part['x'] + x} {part['y'] + y}) rotate({angle}) scale({scale})"
        return f'<g transform="{transform}">{picture}</g>'


def _named_modules(data):
    return {module["name"]: module for module in data["modules"].values() if "name" in module}


def _page_of(data, module):
    return data["images"][module["imageId"] - 1]["filename"].removeprefix("res/")


def _embed(png, x=0, y=0):
    width, height = (side / DENSITY for side in png_size(png))
    address = "data:image/png;base64," + base64.b64encode(png).decode()
    return f'<image x="{x}" y="{y}" width="{width}" height="{height}" href="{address}"/>'


def lay_out(cells, width, background):
    """The cells in rows, as one SVG file."""
    width = round(max([width] + [cell.width + 2 * GAP for cell in cells]))
    body, x, y, row_height = "", GAP, GAP, 0
    for cell in cells:
        cell_width = round(max(cell.width, len(cell.label) * LABEL_LETTER_WIDTH))
        if x + cell_width + GAP > width:
            x, y, row_height = GAP, y + row_height + GAP, 0
        body += (
            f'<g transform="translate({x} {y})"><text y="8" font-family="Quicksand" font-weight="bold" '
            f'font-size="8" fill="#fff">{html.escape(cell.label)}</text>'
            f'<g transform="translate(0 {LABEL_HEIGHT})">'
            f'<rect width="{cell.width}" height="{cell.height}" fill="{background}"/>{cell.body}</g></g>'
        )
        x += cell_width + GAP
        row_height = max(row_height, round(cell.height) + LABEL_HEIGHT)
    backdrop = '<rect width="100%" height="100%" fill="#2b2433"/>'
    return document(backdrop + body, (width, y + row_height + GAP), (0, 0))


def choose(entries, patterns):
    """The cells of the entries that the patterns match, in the patterns' order."""
    cells = []
    for pattern in patterns:
        names = [name for name in entries if fnmatchcase(name, pattern)]
        if not names:
            raise BakeError(f"nothing is called {pattern}")
        cells += [cell for name in names for cell in entries[name](name)]
    return cells


def parse_arguments():
    """Reads the command line."""
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("patterns", nargs="+", metavar="PATTERN")
    parser.add_argument("-o", "--out", type=Path, required=True, help="the PNG to write")
    parser.add_argument("--zoom", type=float, default=DENSITY, help="pixels to the unit (2)")
    parser.add_argument("--width", type=int, default=1500, help="in pixels (1500)")
    parser.add_argument("--background", default="#8fb4c4", help="the colour behind each picture")
    parser.add_argument("--swap", action="append", default=[], metavar="OLD=NEW", help="replace a module")
    parser.add_argument("--source", type=Path, default=ROOT, help="the folder that holds content/")
    parser.add_argument("--cache", type=Path, default=ROOT / ".cache" / "bake", help="finished work")
    return parser.parse_args()


def main():
    """Writes the contact sheet, and returns the exit status."""
    arguments = parse_arguments()
    swaps = dict(swap.partition("=")[::2] for swap in arguments.swap)
    try:
        cache, outputs = Cache(arguments.cache), Outputs()
        outputs.add_results(cache, art.jobs(arguments.source.resolve(), cache))
        cells = choose(Gallery(outputs.files, cache, swaps).entries(), arguments.patterns)
        sheet = lay_out(cells, arguments.width / arguments.zoom, arguments.background)
        write_atomically(arguments.out, rasterise(sheet, arguments.zoom))
    except (BakeError, OSError, ValueError) as error:
        print(f"contact sheet: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
