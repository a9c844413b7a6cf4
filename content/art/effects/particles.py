"""The pictures of res/dat/particle.jsn: each a row of square frames."""

from effects._pieces import gold_star, twinkle
from kit import *


def mote(colour, core=2):
    """A point of light."""
    return glow(0, 0, 8, colour, 0.8) + fill(circle(0, 0, core), mix(colour, WHITE, 0.6))


def puff(colour):
    """A soft ball of fog."""
    return glow(-4, 3, 15, colour, 0.8) + glow(5, 2, 14, colour, 0.8) + glow(0, -5, 14, colour, 0.8)


def strip(art, name, side, frames):
    """Declares the frames side by side."""
    row = "".join(place(frame, side * index) for index, frame in enumerate(frames))
    art.image(f"particles/{name}", row, (side * len(frames), side), origin=(side / 2, side / 2))


def declare(art):
    strip(art, "stars", 12, [gold_star(5), twinkle(0, 0, 6), twinkle(0, 0, 6, "#a8e8ff"), gold_star(4, PINK)])
    strip(art, "embers", 16, [mote(GOLD.light), mote(ORANGE.light, 1.5), mote(GLOW, 1.2)])
    strip(art, "fog", 40, [puff(GREEN.light), puff("#b8f080"), puff("#6fe0a0")])
    strip(art, "spores", 16, [mote(GLOW), mote(IVORY, 1.4), twinkle(0, 0, 5)])
    strip(art, "firefly", 16, [mote(mix(TEAL.light, "#f4ff7a", k / 3), 1.2 + k / 4) for k in range(4)])
