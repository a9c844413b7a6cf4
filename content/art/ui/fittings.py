"""The small pictures of the item icon, the building pages, the achievement banner and the centre title."""

from kit import *
from items.awards import cup
from items.goods import no_sign

BAND_SIZE = (64, 52)
ICON_SIDE = 44  # Of the item sheet's drawings.


def band(body, edge):
    """A strip that the game stretches across the screen."""
    width, height = BAND_SIZE
    edges = rect(0, 3, width, 2) + rect(0, height - 5, width, 2)
    return fill(rect(0, 0, width, height), body, 0.88) + fill(edges, edge)


def arrow():
    """Points from what is given to what is got."""
    shape = polygon((-15, -5.5), (1, -5.5), (1, -13), (16, 0), (1, 13), (1, 5.5), (-15, 5.5))
    return shaded(shape, GOLD, depth=(0, 3))


def clock():
    """Stands before a duration, as large as a price mark."""
    return shaded(circle(0, 0, 8.6), WATER, depth=1.5) + fill(circle(0, 0, 5.8), IVORY) + stroke("M0-4V0L3 2")


def declare(art):
    art.image("ui/clear", "", (8, 8))  # The face of a button that is not seen.
    art.image("ui/halo", glow(0, 0, 30, WHITE) + glow(0, 0, 24, WHITE, 0.6), (60, 60))
    art.image("ui/deny", place(no_sign(), scale=24 / ICON_SIDE), (24, 24))
    art.image("ui/cup", cup(), (ICON_SIDE, ICON_SIDE))
    art.image("ui/arrow", arrow(), (36, 30))
    art.image("ui/clock", clock(), (20, 20))
    art.image("ui/check", stroke("M-5 0L-1.5 4L5-4.5", GREEN.dark, 3), (16, 16))
    art.image("ui/band", band(NIGHT.dark, GOLD.light), BAND_SIZE, origin=(0, 0))
    art.image("ui/band_green", band(PINE.dark, GOLD.light), BAND_SIZE, origin=(0, 0))
    art.image("ui/tag", outlined(rect(-22, -9.5, 44, 19, 9.5), NIGHT.light), (48, 22))
    art.image("ui/toast", outlined(rect(1, 1, 40, 28, 14), IVORY), (42, 30), origin=(0, 0))
