"""The daily gifts' marks: the seal on a gift that has been claimed, and the frame of today's."""

from kit import *

STAMP_SIZE = (30, 30)
CARD_SIDE = 42


def stamp_check():
    """A green seal with a white tick, pressed on at a slant."""
    tick = stroke("M-5.5 0.5L-1.5 4.8L6.2-4.2", WHITE, 3.4)
    return place(shaded(circle(0, 0, 12.5), GREEN, 2.5, tick), rotate=-8)


def card_today():
    """A card of warmer paper in a gold rim, as a nine-slice like the plain card."""
    shape = rect(1.5, 1.5, CARD_SIDE - 3, CARD_SIDE - 3, 11)
    return fill(shape, mix(CREAM.light, GOLD.light, 0.3)) + stroke(shape, GOLD.dark, 2.6)


def declare(art):
    art.image("ui/stamp_check", stamp_check(), STAMP_SIZE)
    art.image("ui/card_today", card_today(), (CARD_SIDE, CARD_SIDE), origin=(0, 0))
