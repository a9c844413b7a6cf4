"""The small pictures of the item details, the lantern hint and the model viewer."""

from board.tutorials import glove
from kit import *


def beacon():
    """A glowing frame around what is to be touched."""
    frame = rect(-28, -28, 56, 56, 14)
    return stroke(frame, GOLD.light, 10, 0.3) + stroke(frame, width=6) + stroke(frame, GOLD.light, 3.4)


def stump():
    """What a sporeling poses on, around the middle of its top."""
    side = shaded(
        "M-52 0V14C-50 34 50 34 52 14V0Z", WOOD, (8, 2), stroke("M-30 10V24M4 12V28M32 10V23", WOOD.dark)
    )
    rings = stroke(ellipse(0, 0, 36, 9) + ellipse(0, 0, 18, 4), SOIL.dark, 1.2)
    return side + outlined(ellipse(0, 0, 52, 14), SOIL.light) + rings


def declare(art):
    art.image("bag/beacon", beacon(), (68, 68))
    art.image("bag/hand", glove(), (44, 48), origin=(14, 4))
    art.image("bag/stump", stump(), (108, 64))
    medallion = shaded(circle(0, 0, 38), GOLD, 2) + shaded(circle(0, 0, 33), CREAM, (-3, -3))
    art.image("bag/medallion", medallion, (80, 80))
