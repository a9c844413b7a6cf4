"""The present on the message box that brings good news."""

from kit import *


def present():
    """A wrapped box with a bow, among sparkles."""
    loop = shaded("M0-14C-6-30-24-28-20-18C-18-13-8-13 0-14Z", GOLD, depth=2)
    box = shaded(rect(-19, -6, 38, 31, 4), VIOLET) + shaded(rect(-23, -15, 46, 12, 4), VIOLET, depth=2)
    band = shaded(rect(-5, -15, 10, 40, 1), GOLD, depth=(2, 0))
    sparkles = "".join(
        outlined(star(x, y, size, size * 0.42, points=4), GOLD.light, 1.2)
        for x, y, size in ((-42, -8, 8), (40, -16, 6), (44, 12, 8), (-35, 16, 5))
    )
    gift = loop + mirrored(loop) + box + band + highlight(-14, 6, 4) + outlined(circle(0, -15, 4), GOLD.light)
    return ground_shadow(25, y=25) + sparkles + gift


def declare(art):
    art.image("ui/gift", present(), (112, 68))
