"""Bitmap fonts: outlined glyphs on one image, with their metrics."""

import html
import struct
from pathlib import Path

from . import atlas, pictures
from .cache import to_json
from .errors import run_tool
from .jobs import Job

FAMILY = "Quicksand"
CHARACTERS = [chr(code) for code in range(0x20, 0x7F)]
# Shares of the font size.
OUTLINE_WIDTH = 0.16
TRACKING = 0.04  # Keeps a glyph's outline off its neighbour's fill.
BASELINE_BELOW_MIDDLE = 0.33


def job(cache, font):
    """The job that bakes a declared font."""
    glyphs = {character: cache.put(_glyph(character, font["style"])) for character in CHARACTERS}
    needs = [pictures.cutout_job(font["source"], svg, trim=True) for svg in glyphs.values()]
    return Job(font["source"], _bake, (font["name"], font["style"], glyphs), needs)


def _margin(style):
    """Room on the canvas around the line, for what overhangs it."""
    return round(style["size"] / 2)


def _glyph(character, style):
    size, margin = style["size"], _margin(style)
    baseline = round(style["line_height"] / 2 + size * BASELINE_BELOW_MIDDLE)
    text = f'<text y="{baseline}" font-family="{FAMILY}" font-weight="bold" font-size="{size}"'
    outline = f'stroke="{style["outline"]}" stroke-width="{size * OUTLINE_WIDTH}" stroke-linejoin="round"'
    content = html.escape(character)
    body = f'{text} {outline}>{content}</text>{text} fill="{style["colour"]}">{content}</text>'
    return pictures.document(body, (5 * margin, style["line_height"] + 2 * margin), (margin, margin))


def _bake(cache, name, style, glyphs):
    advances = _advances(_font_file())
    cutouts = {character: pictures.cutout(cache, svg, trim=True) for character, svg in glyphs.items()}
    page = atlas.pack_one_page({cutout.png: (cutout.width, cutout.height) for cutout in cutouts.values()})
    metrics = {
        character: {
            **page.rects[cutout.png],
            "xoffset": 0 if cutout.blank else cutout.left - _margin(style),
            "yoffset": 0 if cutout.blank else cutout.top - _margin(style),
            "advance": round((advances[character] + TRACKING) * style["size"], 2),
        }
        for character, cutout in cutouts.items()
    }
    font = {"image": f"{Path(name).name}.png", "lineHeight": style["line_height"], "glyphs": metrics}
    return {f"fonts/{name}.fnt": cache.put(to_json(font)), f"fonts/{name}.png": page.paint(cache)}


def _font_file():
    match = run_tool(["fc-match", "--format=%{family}\n%{file}", f"{FAMILY}:bold"])
    family, path = match.decode().split("\n")
    if FAMILY not in family:
        raise ValueError(f"the font {FAMILY} is not installed")
    return Path(path).read_bytes()


def _advances(font):
    """Each character's advance in a TrueType file, as a share of the font size."""

    def word(position):
        return struct.unpack_from(">H", font, position)[0]

    tables = dict(struct.unpack_from(">4s4xI", font, 12 + 16 * index) for index in range(word(4)))
    units_per_em, last_metric = word(tables[b"head"] + 18), word(tables[b"hhea"] + 34) - 1
    cmap = tables[b"cmap"]
    offsets = [struct.unpack_from(">I", font, cmap + 8 + 8 * index)[0] for index in range(word(cmap + 2))]
    segments = next(cmap + offset for offset in offsets if word(cmap + offset) == 4)
    glyphs = {character: _glyph_index(word, segments, ord(character)) for character in CHARACTERS}
    return {
        character: word(tables[b"hmtx"] + 4 * min(glyph, last_metric)) / units_per_em
        for character, glyph in glyphs.items()
    }


def _glyph_index(word, table, code):
    """Looks a character up in a character map of format 4: four parallel lists of segments."""
    length = word(table + 6)
    end = next(position for position in range(table + 14, table + 14 + length, 2) if word(position) >= code)
    start, delta, offset = (end + 2 + length * column for column in (1, 2, 3))
    glyph = word(offset + word(offset) + 2 * (code - word(start))) if word(offset) else code
    return (glyph + word(delta)) % 0x10000
