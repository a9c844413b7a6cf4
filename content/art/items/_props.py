"""Small shapes and paints that the items and the sporeling share."""

import re

from kit import *

ICON = (44, 44)
FINE = 1.1  # The outline of a detail too small for the full one.

SNOW = Tone("#ffffff", "#d5d2ec")
STEEL = Tone("#c9d6e8", "#8c9bbd")
BRONZE = Tone("#e39a5c", "#b0643c")
CHARCOAL = Tone("#5d5078", "#403458")
CRIMSON = Tone("#dc3650", "#9c2450")
ROYAL = Tone("#9150d8", "#6536a8")
MIDNIGHT = Tone("#4650b8", "#2f3184")
ICE = Tone("#c9f0ff", "#84bff0")
CYAN = Tone("#6ff0f0", "#2fb2d8")
ACID = Tone("#b4e83c", "#6cb03a")
BUTTER = Tone("#ffe45c", "#f2b63a")
RAINBOW = ("#ff8fa3", "#ffc96b", "#fff38a", "#9af0a0", "#8fd4ff", "#c9a2ff")

_INK_WIDTH = re.compile(f'(?<=stroke="{INK}" stroke-width=")[0-9.]+')


def resized(drawing, scale, x=0, y=0, rotate=0, line=1):
    """Like `place`, but outlines keep their weight (times `line`) instead of growing with the drawing."""

    def keep_weight(match):
        width = float(match[0])
        is_outline = width <= 2 * OUTLINE  # Anything wider is the edge of a `cord`.
        return f"{width * line / scale:g}" if is_outline else match[0]

    return place(_INK_WIDTH.sub(keep_weight, drawing), x, y, scale, rotate)


def merged(shape, tone, depth=3, inside=""):
    """Like `shaded`, with one outline around all the overlapping pieces of the shape."""
    return stroke(shape, width=2 * OUTLINE) + shaded(shape, tone, depth, inside, width=0)


def cord(line, colour, width=2):
    """A thick outlined line: a handle, a rope, a root."""
    return stroke(line, width=width + 2.8) + stroke(line, colour, width)


def dots(colour, *spots):
    """Flat (x, y, radius) spots."""
    return fill("".join(circle(*spot) for spot in spots), colour)


def bead(x, y, radius, colour):
    """A small shiny ball."""
    gleam = circle(x - radius * 0.3, y - radius * 0.3, radius * 0.3)
    return outlined(circle(x, y, radius), colour, FINE) + fill(gleam, WHITE, 0.8)


def twinkle(x, y, size=3, colour=GLOW):
    """A four-pointed glint, edged so that it shows on cream as well."""
    shape = star(x, y, size, size * 0.38, 4)
    return stroke(shape, width=1.2, opacity=0.55) + fill(shape, colour)


def leaf(x, y, length, angle, tone=GREEN):
    """A leaf whose stalk is at (x, y)."""
    half = "M0 0C6-3 5-10 0-14"
    blade = fill(half + "C-5-10-6-3 0 0Z", tone.light) + fill(half + "Z", tone.dark)
    return resized(blade + stroke(half + "C-5-10-6-3 0 0Z", width=1.3), length / 14, x, y, angle)


def drop(tone=WATER):
    """A drop, 20 high, around (0, 0)."""
    shape = "M0-11C3-6 8-2 8 3A8 7.5 0 0 1-8 3C-8-2-3-6 0-11Z"
    return shaded(shape, tone, 2, highlight(-3.6, 1.5, 2.6, opacity=0.8))


def flame():
    """A flame, 24 high, around (0, 0)."""
    shape = "M1-14C2-8 9-5 9 2A9 8.5 0 0 1-9 2C-9-2-7-5-5-7Q-4-4-3-3.5C-4-8-2-12 1-14Z"
    return shaded(shape, ORANGE, 2, fill("M0-3C2 0 5 2 4.5 5A4.5 4 0 0 1-4.5 5C-5 2-1 0 0-3Z", BUTTER.light))


def crescent(tone=CYAN):
    """A crescent moon, open to the upper right, around (0, 0)."""
    return shaded("M-1-10A10 10 0 1 0 10 2A8.2 8.2 0 0 1-1-10Z", tone, 1.6)


def gold_star(tone=GOLD):
    """A plump star around (0, 0)."""
    return shaded(star(0, 0, 10, 5.2), tone, 1.6)


def heart(tone=RED):
    """A heart around (0, 0)."""
    shape = "M0 10C-16-1-10-14 0-6C10-14 16-1 0 10Z"
    return shaded(shape, tone, 2, highlight(-5.5, -3.5, 2.4, 35))


def crystal(tone=ICE):
    """An upright crystal, 22 high, around (0, 0)."""
    shape = "M0-12L6.5-5V5L0 11-6.5 5V-5Z"
    facets = fill("M0-12L6.5-5V5L0 11 2 3V-4Z", tone.dark) + fill("M0-12L-6.5-5V5L-2.5 3V-4Z", WHITE, 0.7)
    return fill(shape, tone.light) + facets + stroke(shape)


def shield(tone, inside=""):
    """A shield, 24 high, around (0, 0)."""
    return shaded("M0-12Q5-9 10.5-9C11 2 8 8 0 12.5C-8 8-11 2-10.5-9Q-5-9 0-12Z", tone, (3, 1), inside)


def crown(tone=GOLD):
    """A three-pointed crown standing on (0, 0)."""
    points = shaded("M-8 0L-10.5-11-4.5-6.5 0-13 4.5-6.5 10.5-11 8 0Q0 2-8 0Z", tone, (2.5, 1))
    pearls = "".join(bead(x, y, 1.7, IVORY) for x, y in ((-10.5, -11.5), (0, -13.5), (10.5, -11.5)))
    return points + pearls + bead(0, -3.4, 2, RED.light)


def scallops(left, right, y, count, sag=0, bulge=0.55):
    """Path steps from (right, y) leftwards in round lobes, along a curve that sags in the middle."""
    step = (right - left) / count
    ends = [(right - step * i, y + sag * pulse(i / count)) for i in range(1, count + 1)]
    return "".join(f"A{step * bulge:g} {step * bulge:g} 0 0 1 {x:g} {low:g}" for x, low in ends)


def ring_of(count, radius):
    """`count` points spread evenly around (0, 0)."""
    return [polar(radius, 360 * index / count) for index in range(count)]
