"""The small pictures on the level board's panels."""

from items.awards import advert, mended_heart
from items.goods import bomb, no_sign
from kit import *


def no_bombs():
    """A bomb on a cream disc, with the "no" sign at its side."""
    disc = shaded(circle(0, 0, 18), CREAM, depth=2.5)
    return disc + place(bomb(), y=-1, scale=0.68) + place(no_sign(), 11, 11, scale=0.48)


def declare(art):
    art.image("board/no_bombs", no_bombs(), (42, 42))
    art.image("board/advert", place(advert(), scale=0.7), (32, 32))
    art.image("board/retry", place(mended_heart(), scale=1.6), (72, 72))
