"""What beaten monsters and broken weapons leave behind."""

from battle.monsters import CARAPACE, JELLY
from items._props import crown, dots, resized, twinkle
from kit import *


def slime_jelly():
    """A wobbly pudding on a leaf."""
    plate = shaded("M-20 12Q0 3 20 12Q0 23-20 12Z", GREEN, (0, 2.5))
    ribs = stroke("M-5-8Q-8 2-7 12M5-8Q8 2 7 12", JELLY.dark, 1.1) + highlight(-9, -2, 4, 15)
    jelly = shaded("M-15 10C-14-4-12-14 0-14S14-4 15 10Q0 17-15 10Z", JELLY, (3.5, 2), ribs)
    return plate + jelly + outlined(circle(0, -15, 3.4), RED.light, 1.2)


def beetle_shell():
    """A pair of spotted wing cases."""
    spots = dots(GOLD.light, (8, -4, 3), (7, 7, 2.2))
    case = shaded("M1-16C21-16 21 10 4 18Q0 4 1-16Z", CARAPACE, (2.5, 2), spots)
    return mirrored(case) + case + highlight(-10, -9, 3, 35) + twinkle(15, -14, 3.5)


def toad_crown():
    """The boss's crown."""
    return glow(0, 0, 22, GLOW, 0.7) + resized(crown(), 1.4, y=11) + twinkle(-14, 13, 4)


def debris(tone, shape):
    """Three broken pieces of one shape."""
    pieces = ((-3, -4, 1.2, 25), (11, 9, 0.65, 110), (-11, 11, 0.55, -70))
    return "".join(resized(shaded(shape, tone, 2), scale, x, y, turn) for x, y, scale, turn in pieces)


DEBRIS = {
    "melee": (STONE, "M0-13L5-7V10L2 6-1 11-5 7V-7Z"),
    "shield": (WOOD, "M-10-9Q0-13 10-8L5-3 8 2 1 3 0 10Q-10 3-10-9Z"),
    "ranged": (SOIL, "M-3-13Q7-3 4 11L1 8-1 12Q1-1-7-10Z"),
    "magic": (VIOLET, "M0-12L7-3 4 10-1 6-5 9-7-3Z"),
}


def declare(art):
    for style, look in DEBRIS.items():
        art.sheet().frame(f"{style}_debris", debris(*look), (44, 44))
    for item in (slime_jelly, beetle_shell, toad_crown):
        art.sheet().frame(item.__name__, item(), (44, 44))
