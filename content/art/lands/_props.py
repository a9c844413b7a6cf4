"""Small things that scenery, buildings and people are made of. Most stand on their (x, y)."""

from kit import *

THIN = 1.1  # The outline of details, which the full one would swallow.
LAMP = "#ffd978"
GLASS = "#d5f6ff"
PLANK = Tone("#e2b574", "#c08a50")
BARK = Tone("#b57a50", "#8f5a3e")
COPPER = Tone("#ee9558", "#bd5f3c")
IRON = Tone("#6f5c7c", "#52405e")
CYAN = Tone("#7ff0f0", "#36b4d4")
MOSS = Tone("#8fcf6a", "#5a9e55")
DUSK = Tone("#7c5fae", "#564088")


def line_for(size):
    """The outline that suits something of this half-width."""
    return clamp(0.7 + size * 0.08, 0.9, OUTLINE)


def box(x, y, width, height, tone, radius=1, inside="", line=1.4):
    """An upright block, shaded on its right."""
    shape = rect(x - width / 2, y - height, width, height, radius)
    return shaded(shape, tone, (min(4, width / 4), 0), inside, line)


def rod(path, colour, width=1.6):
    """An outlined stick, pipe or rope along a path."""
    return stroke(path, width=width + 2 * THIN) + stroke(path, colour, width)


def clump(circles, tone, depth=3, inside="", line=OUTLINE):
    """Overlapping (x, y, radius) circles inside one outline: leaves, wool, moss."""
    shape = "".join(circle(*each) for each in circles)
    return stroke(shape, width=2 * line - 0.4) + shaded(shape, tone, depth, inside, 0)


def dots(colour, *circles):
    """Flat (x, y, radius) spots."""
    return fill("".join(circle(*each) for each in circles), colour)


def dome(x, y, radius, tone, height=None, spots=IVORY):
    """A round mushroom cap whose rim is at y."""
    r, h = radius, height or radius * 0.95
    shape = f"M{-r} 0C{-r} {-h * 1.33} {r} {-h * 1.33} {r} 0Q0 {r * 0.4} {-r} 0Z"
    marks = highlight(-r * 0.5, -h * 0.55, r * 0.24, 40)
    if spots:
        pattern = ((-0.48, -0.38, 0.19), (0.14, -0.72, 0.15), (0.52, -0.22, 0.14), (0, -0.12, 0.08))
        marks = dots(spots, *((px * r, py * h, size * r) for px, py, size in pattern))
    return place(shaded(shape, tone, (r * 0.2, r * 0.15), marks, line_for(r)), x, y)


def cone(x, y, radius, tone, height=None):
    """A pointed mushroom cap whose rim is at y."""
    r, h = radius, height or radius * 1.65
    flank = f"C{-r * 0.7} {-h * 0.4} {-r * 0.4} {-h} 0 {-h}S{r * 0.7} {-h * 0.4} {r} 0"
    gleam = highlight(-r * 0.32, -h * 0.42, r * 0.3, 18)
    cap = shaded(f"M{-r} 0{flank}Q0 {r * 0.4} {-r} 0Z", tone, (r * 0.3, r * 0.12), gleam, line_for(r))
    return place(cap, x, y)


def stalk(half, height, tone=CREAM, line=OUTLINE, inside=""):
    """A stem, or the wall of a mushroom house, swelling towards its foot at (0, 0)."""
    w, h = half, height
    left = f"M{-w * 0.82} {-h}C{-w} {-h * 0.6} {-w * 1.25} {-h * 0.2} {-w} 0"
    right = f"C{w * 1.25} {-h * 0.2} {w} {-h * 0.6} {w * 0.82} {-h}Z"
    return shaded(f"{left}Q0 {w * 0.3} {w} 0{right}", tone, (min(w * 0.6, 6), 0), inside, line)


def toadstool(x, y, radius, tone, cap=dome, lean=0, stem=None, **style):
    """A mushroom whose cap has this radius."""
    stem = stem or radius * 0.9
    drawing = stalk(radius * 0.36, stem, line=line_for(radius)) + cap(0, -stem, radius, tone, **style)
    return place(drawing, x, y, rotate=lean)


def arch(x, y, width, height):
    """The shape of a doorway."""
    r = width / 2
    return f"M{x - r} {y}V{y - height + r}a{r} {r} 0 0 1 {width} 0V{y}Z"


def door(x, y, width, height, colour=BARK.light):
    """A round-topped door with a knob."""
    boards = stroke(f"M{x} {y}v{-height}", width=0.6, opacity=0.3)
    knob = dots(INK, (x + width * 0.25, y - height * 0.38, 0.7))
    return outlined(arch(x, y, width, height), colour, 1.3) + boards + knob


def window(x, y, radius, lit=True):
    """A round window around (x, y)."""
    bars = stroke(f"M{x - radius} {y}h{2 * radius}M{x} {y - radius}v{2 * radius}", width=0.6)
    return outlined(circle(x, y, radius), LAMP if lit else "#9cc4e4", THIN) + (bars if radius > 2.4 else "")


def lantern(x, y, swing=0, colour=LAMP, cord=3):
    """A lantern that hangs from (x, y)."""
    lamp = glow(0, 3, 7, colour, 0.7) + outlined(rect(-2.3, 0, 4.6, 6, 2), colour, 1)
    lamp += dots(WHITE, (-0.3, 3.2, 1)) + outlined("M-2.6 .8Q0-2.4 2.6 .8Z", IRON.light, 0.9)
    return place(stroke(f"M0 0V{cord}", width=0.9) + place(lamp, y=cord), x, y, rotate=swing)


def pennant(x, y, height, tone, flutter=0):
    """A pole with a small flag."""
    flag = f"M0 0Q4 {-flutter * 1.6} 8.5 {2.6 + flutter}Q4 {5 - flutter * 1.6} 0 5.4Z"
    top = outlined(flag, tone.light, 1) + outlined(circle(0, -0.8, 1), GOLD.light, 0.8)
    return stroke(f"M{x} {y}v{-height}", width=1.3) + place(top, x, y - height)


def bunting(left, right, y, sag=3, count=5):
    """A string of little flags."""
    drawing = stroke(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", width=0.8)
    for index in range(count):
        along = (index + 0.5) / count
        flag = outlined("M-2 0H2L0 4.4Z", (RED, GOLD, WATER)[index % 3].light, 0.7)
        drawing += place(flag, lerp(left, right, along), y + 4 * sag * along * (1 - along))
    return drawing


def shard(x, y, height, tone=CYAN, lean=0):
    """One crystal."""
    w, h = 1.2 + height * 0.15, height
    shape = polygon((-w * 0.7, 0), (-w, -h * 0.72), (0, -h), (w, -h * 0.72), (w * 0.7, 0))
    gleam = stroke(f"M{-w * 0.42} {-h * 0.66}l.2 {h * 0.3}", WHITE, 0.9, 0.85)
    facet = fill(rect(w * 0.15, -h, w, h), tone.dark)
    return place(shaded(shape, tone, 0, facet + gleam, line_for(h * 0.45)), x, y, rotate=lean)


def crown(x, y, scale=1):
    """A gold crown with a ruby."""
    shape = "M-5.5 0L-7.5-8-3.3-4.8 0-10 3.3-4.8 7.5-8 5.5 0Q0 1.5-5.5 0Z"
    return place(shaded(shape, GOLD, (2, 0), dots(RED.light, (0, -2.6, 1.5)), 1.3), x, y, scale)


def leaf(x, y, length, tone=GREEN, turn=0, plump=0.42):
    """A leaf that grows up from (x, y)."""
    w, h = length * plump, length
    shape = f"M0 0C{-w} {-h * 0.25} {-w * 0.8} {-h * 0.7} 0 {-h}C{w * 0.8} {-h * 0.7} {w} {-h * 0.25} 0 0Z"
    half = fill(rect(0, -h, w, h), tone.dark)
    return place(shaded(shape, tone, 0, half, line_for(length * 0.3)), x, y, rotate=turn)


def tuft(x, y, colour="#5a9e45"):
    """A few blades of grass."""
    return stroke(f"M{x - 3} {y - 3}l2 3 1-5 1 5 2-3", colour, 1.2)


def blossom(x, y, radius, colour, line=0.8):
    """Five petals around (x, y)."""
    centres = [polar(radius * 0.6, 72 * index) for index in range(5)]
    petals = "".join(circle(x + dx, y + dy, radius * 0.48) for dx, dy in centres)
    return stroke(petals, width=2 * line) + fill(petals, colour) + dots(GOLD.dark, (x, y, radius * 0.32))


def crate(x, y, size):
    """A braced wooden box."""
    inner = size / 2 - 1.6
    brace = rect(x - inner, y - size + 1.6, 2 * inner, 2 * inner) + f"M{x - inner} {y - 1.6}"
    brace += f"l{2 * inner} {-2 * inner}"
    return box(x, y, size, size, PLANK, inside=stroke(brace, WOOD.dark, 0.8), line=1.2)


def barrel(x, y, height):
    """A hooped barrel."""
    hoops = stroke(f"M{x - 9} {y - height * 0.28}h18m0 {-height * 0.44}h-18", IRON.light, 1.2)
    return box(x, y, height * 0.82, height, BARK, height * 0.28, hoops, 1.2)


def sack(x, y, scale=1, tone=CREAM):
    """A tied sack."""
    shape = "M-2-9C-8-5-7 0-4 .3H4C7 0 8-5 2-9L3.6-12Q0-11-3.6-12Z"
    tie = stroke("M-2.2-8.8H2.2", RED.dark, 1.3)
    return place(shaded(shape, tone, (2.2, 1), width=1.2 / scale**0.6) + tie, x, y, scale)


def patch(x, y, colour, turn):
    """A stitched-on square of cloth."""
    stitches = stroke("M-3.4-1h1.8M-3.4 1h1.8M1.6-1h1.8M1.6 1h1.8", width=0.6)
    return place(outlined(rect(-2.5, -2.5, 5, 5, 0.6), colour, 0.7) + stitches, x, y, rotate=turn)


def stripes(left, right, count, colour, top=-90, bottom=10):
    """Every other one of `count` upright bands, for the inside of a shape."""
    width = (right - left) / count
    return fill("".join(rect(left + i * width, top, width, bottom - top) for i in range(1, count, 2)), colour)


def courses(top, bottom, gap, colour):
    """Level lines for the inside of a shape: planks, tiles, straw."""
    rows = range(1, int((bottom - top) / gap) + 1)
    return stroke("".join(f"M-40 {top + row * gap}h80" for row in rows), colour, 0.7)
