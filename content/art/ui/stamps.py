"""The mark on a daily gift that has been claimed."""

from kit import *

STAMP_SIZE = (30, 30)


def stamp_check():
    """A green seal with a white tick, pressed on at a slant."""
    tick = stroke("M-5.5 0.5L-1.5 4.8L6.2-4.2", WHITE, 3.4)
    return place(shaded(circle(0, 0, 12.5), GREEN, 2.5, tick), rotate=-8)


def declare(art):
    art.image("ui/stamp_check", stamp_check(), STAMP_SIZE)
