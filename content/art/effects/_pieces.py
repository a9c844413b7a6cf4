"""The small things that effects are made of."""

from kit import *

CONFETTI = (RED, GOLD, WATER, GREEN, PINK, VIOLET)


class Stamps:
    """Places pictures that are stored once however often they are shown, which keeps the atlas small."""

    def __init__(self, sprites, prefix):
        self._sprites = sprites
        self._prefix = prefix
        self._names = {}

    def __call__(self, drawing, size, x=0, y=0, **flips):
        """A part showing the drawing at (x, y), cut to `size` (a pair or a number) around its (0, 0)."""
        size = size if isinstance(size, tuple) else (size, size)
        if (drawing, size) not in self._names:
            self._names[drawing, size] = f"{self._prefix}_{len(self._names) + 1}"
            self._sprites.module(self._names[drawing, size], drawing, size)
        return self._sprites.part(self._names[drawing, size], round(x * 2) / 2, round(y * 2) / 2, **flips)

    def twinkle(self, x, y, radius, colour=GLOW):
        """A `twinkle`, its radius rounded so that few pictures serve."""
        radius = round(radius)
        return self(twinkle(0, 0, radius, colour), 2 * radius + 2, x, y)

    def glints(self, places, t):
        """Twinkles that come and go in turn at the (x, y) places."""
        ages = [(t - index / len(places)) % 1 for index in range(len(places))]
        return [self.twinkle(x, y, 9 * pulse(age * 2.2)) for (x, y), age in zip(places, ages)]

    def star(self, x, y, radius, tone=GOLD):
        """A `gold_star`, its radius rounded likewise."""
        radius = round(radius)
        return self(gold_star(radius, tone), 2 * radius + 4, x, y)


def twinkle(x, y, radius, colour=GLOW):
    """A four-pointed spark with a white heart."""
    shape = "M0-10Q1.6-1.6 10 0Q1.6 1.6 0 10Q-1.6 1.6-10 0Q-1.6-1.6 0-10Z"
    return place(fill(shape, colour) + place(fill(shape, WHITE), scale=0.5), x, y, radius / 10)


def gold_star(radius, tone=GOLD):
    """A plump five-pointed star."""
    if radius < 1:
        return ""
    gleam = highlight(-radius * 0.2, -radius * 0.15, radius * 0.2)
    return shaded(star(0, 0, radius, radius * 0.56), tone, radius * 0.17, gleam, min(OUTLINE, radius * 0.17))


def ring(radius, width, colour, opacity=1):
    """A thin circle; nothing once it has no width."""
    return stroke(circle(0, 0, radius), colour, width, opacity) if width > 0.05 else ""


def cord(line, colour, width):
    """A thick line inside the outline."""
    return stroke(line, INK, width + 2 * OUTLINE) + stroke(line, colour, width)


def cloud(balls, tone, edge=INK):
    """Balls of (x, y, radius) melted into one shape with one outline."""
    balls = [ball for ball in balls if ball[2] > 0.5]
    outline = "".join(fill(circle(x, y, r + 1.3), edge) for x, y, r in balls)
    shade = "".join(fill(circle(x, y, r), tone.dark) for x, y, r in balls)
    lit = "".join(fill(circle(x - r * 0.1, y - r * 0.14, r * 0.82), tone.light) for x, y, r in balls)
    return outline + shade + lit


def leaf(tone=GREEN):
    """A slim leaf, 20 long, pointing right."""
    vein = stroke("M-10 0H5", mix(tone.dark, INK, 0.3), 0.9)
    return shaded("M-10 0Q-3-10 10 0Q-3 10-10 0Z", tone, (0, 3), vein, 1.3)


def plus(radius):
    """The shape of a plus sign."""
    a, b = radius, radius * 0.36
    quarter = [(-b, -a), (b, -a), (b, -b)]
    half = quarter + [(-y, x) for x, y in quarter]
    return polygon(*half, *((-x, -y) for x, y in half))


def around(count, radius, start=0):
    """Evenly spaced points on a circle."""
    return [polar(radius, start + 360 * index / count) for index in range(count)]
