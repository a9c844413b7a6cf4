"""The sky behind every backdrop."""

import random

from kit import *

SIZE = (500, 832)


def sky(tone, motes=70):
    """A gradient with drifting spores, from the top left corner."""
    width, height = SIZE
    chance = random.Random(7)
    drawing = gradient(rect(0, 0, width, height), tone.light, tone.dark)
    for _ in range(motes):
        mote = circle(chance.uniform(0, width), chance.uniform(0, height), chance.choice((1, 1.5, 2.5)))
        drawing += fill(mote, GLOW, chance.choice((0.2, 0.35, 0.6)))
    return drawing
