"""The red mushroom, the coin and the gem."""

from kit import *


def mushroom(tone=RED):
    """A spotted mushroom standing on (0, 0)."""
    stem = shaded("M-5-14C-6-8-8-3-6 0Q0 2 6 0C8-3 6-8 5-14Z", CREAM, depth=(4, 0))
    spots = fill(circle(-7, -20, 3) + circle(3, -24, 2.3) + circle(8, -17, 2.2), IVORY)
    cap = shaded("M-15-14C-15-33 15-33 15-14Q0-8-15-14Z", tone, depth=(3, 2.5), inside=spots)
    return ground_shadow(10, y=0.5) + stem + cap


def coin():
    """A gold coin stamped with a mushroom, around (0, 0)."""
    stamp = fill("M-5.4 0C-5.4-7.4 4.6-7.4 4.6 0Z" + rect(-2, -1, 3.2, 5.5, 1), GOLD.dark)
    return shaded(circle(0, 0, 10), GOLD, depth=1.7, inside=stamp + highlight(-5.6, -5, 2, angle=42))


def gem():
    """A cut gem around (0, 0)."""
    shape = "M-11-3L-6-9H6L11-3 0 10Z"
    facets = fill("M4-3H11L0 10Z", TEAL.dark) + fill("M-6-9H0L-4-3H-11Z", "#c9fff5")
    return fill(shape, TEAL.light) + facets + stroke("M-4-3H4M-4-3L0 10", WHITE, 0.6, 0.4) + stroke(shape)


def declare(art):
    art.image("coin", coin(), (24, 24))
