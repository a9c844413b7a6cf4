"""The ground hexes of both lands, drawn around the centre of their face."""

from kit import *
from lands._props import *

SIZE, FACE_CENTRE = (50, 60), (25, 24.5)
# Cells lie 49 apart: a block any narrower than that would let the backdrop show between them.
STRETCH = (49.4 / 48, 1)
FACE = "M-24-12.25L0-24.5 24-12.25V12.25L0 24.5-24 12.25Z"
EARTH = Tone("#a86f4a", "#82513c")
PEAT = Tone("#5a4468", "#433254")
DARK_TUFT = "#256a6c"


def hexagon(colour, side, marks, turf=False):
    """A block of ground; turf hangs a little over its side."""
    drawing = fill("M-24 0H24V23.25L0 35.5-24 23.25Z", side.light)
    drawing += fill("M0 24.5L24 12.25V23.25L0 35.5Z", side.dark)
    if turf:
        fringe = "M-24 12v2.5" + "q2 4.5 6 3.06" * 4 + "q4 1.44 6-3.06" * 4 + "V12Z"
        drawing += fill(fringe, mix(colour, INK, 0.22))
        drawing += dots(side.dark, (-16, 24, 1), (-6, 29, 1.2)) + dots(side.light, (12, 26, 1.1))
    rim = stroke(FACE, width=1.3, opacity=0.26) + stroke("M-21 10V-10.5L0-21.3", WHITE, 1.5, 0.26)
    return drawing + fill(FACE, colour) + clipped(marks + rim, FACE)


def patches(colour, *ovals):
    """Flat (x, y, half-width) ovals lying on the ground."""
    return fill("".join(ellipse(x, y, radius, radius * 0.55) for x, y, radius in ovals), colour)


def stepping_stones():
    """Flat stones that read as a path in any direction."""
    stones = ((-13, 1, 5.5), (0, -3, 6.5), (13, 2, 5), (-3, 10, 5.5), (4, -14, 4.5), (8, 12, 3))
    under = patches("#6faa50", *((x + 0.4, y + 1.4, radius + 0.5) for x, y, radius in stones))
    return under + patches("#f3e2c0", *stones)


def roots():
    """Roots crossing a forest path."""
    lines = "M-25 3Q-13-6-2 0T25-3M-4-1Q-2-11 8-19M4 3Q3 12-8 19M13 2Q15 8 20 11"
    shadow = place(stroke(lines, "#275560", 4.6), y=1)
    return shadow + stroke(lines, "#8a6a86", 3) + stroke(lines, "#a98aa0", 1)


def lily():
    """A flowering lily pad."""
    pad = outlined("M9 10L15 7A7 4.2 0 1 0 16 11Z", "#58b583", 0.7)
    return pad + blossom(7, 8, 2.4, PINK.light, 0.3) + patches("#3f9a80", (-12, -9, 3))


def grounds():
    """Each kind of ground by its name."""
    daisies = blossom(-12, -5, 2.2, IVORY, 0) + blossom(13, -7, 1.8, IVORY, 0)
    daisies += blossom(-5, 14, 1.8, PINK.light, 0) + dots(IVORY, (2, -15, 0.9), (-16, 7, 0.8))
    clods = ((-12, 7, 3), (10, -7, 2.4), (-5, -13, 1.8)), ((5, 15, 2), (15, 5, 1.5), (-14, -4, 1.3))
    specks = "".join(
        glow(x, y, 4, CYAN.light, 0.55) + dots("#d8fff4", (x, y, 0.9))
        for x, y in ((-13, -5), (12, -9), (-5, 14), (15, 7), (0, -16))
    )
    shell = outlined("M9 10L5.6 6.4Q9 2.6 12.4 6.4Z", "#ffc4cf", 0.5)
    grass = patches("#97d662", (-6, -9, 9), (9, 10, 7)) + tuft(-11, 6) + tuft(11, -5)
    moss = patches("#43998a", (-7, -8, 9), (9, 10, 7)) + tuft(-11, 7, DARK_TUFT) + tuft(11, -5, DARK_TUFT)
    sand = patches("#e6c684", *clods[0]) + dots("#fff6e0", (-4, 13, 0.8), (3, -3, 0.7)) + shell
    return {
        "grass": hexagon("#8ccf5a", EARTH, grass, turf=True),
        "meadow": hexagon("#a9e06c", EARTH, daisies + tuft(10, 11, "#6fb34e"), turf=True),
        "soil": hexagon("#d9a866", EARTH, patches("#c08a50", *clods[0]) + patches("#eec78a", *clods[1])),
        "path": hexagon("#8ccf5a", EARTH, stepping_stones() + tuft(-12, -8), turf=True),
        "sand": hexagon("#f7e0a3", Tone("#dcb470", "#bd9058"), sand),
        "water": hexagon(WATER.light, Tone(WATER.dark, "#2f74ad"), wavelets(0, "#8cdbf2")),
        "moss": hexagon("#3a8d82", PEAT, moss, turf=True),
        "glade": hexagon("#4fa892", PEAT, specks, turf=True),
        "loam": hexagon("#80607e", PEAT, patches("#674a6a", *clods[0]) + patches("#9c7c96", *clods[1])),
        "roots": hexagon("#3a8d82", PEAT, roots(), turf=True),
        "swamp": hexagon("#2c6684", Tone("#234e70", "#1d3c5c"), lily()),
    }


def wavelets(shift, colour):
    """Two short waves."""
    return stroke(f"M{2 + shift} -11q2.5 2.5 5 0t5 0M{-15 - shift} 9q2.5 2.5 5 0t5 0", colour, 1.2)


def declare(art):
    for name, drawing in grounds().items():
        art.sheet().frame(f"hex_{name}", place(drawing, scale=STRETCH), SIZE, FACE_CENTRE)
    ring = stroke(FACE, GOLD.dark, 4.4) + stroke(FACE, GLOW, 2.6)
    art.sheet().frame("map_selected", place(fill(FACE, GLOW, 0.28) + ring, scale=0.9), SIZE, FACE_CENTRE)
