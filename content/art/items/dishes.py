"""What comes out of the cooking pot."""

from emblems import mushroom
from items._props import *
from kit import *


def steam(colour=WHITE):
    """Three wisps over a dish."""
    wisps = "".join(f"M{x} {y}q-3-2.5 0-5t0-5" for x, y in ((-8, -8), (0, -10), (8, -8)))
    return stroke(wisps, width=3.4, opacity=0.35) + stroke(wisps, colour, 1.8)


def bowl(china, broth, pieces):
    """A full bowl, seen a little from above."""
    foot = shaded(rect(-8, 14, 16, 5, 2), china, 1.5)
    body = shaded("M-19 0C-18 22 18 22 19 0Z", china, (3, 2), stroke("M-17 7Q0 15 17 7", IVORY, 1.6))
    return foot + body + outlined(ellipse(0, 0, 19, 6.5), broth) + pieces


def plate():
    """Lies under a dish."""
    return shaded(ellipse(0, 12, 20.5, 7), SNOW, (0, 2))


def mushroom_soup():
    """Cream soup with a cap afloat."""
    herbs = dots(GREEN.dark, (8, 1, 1.2), (12, -1, 1), (4, 3, 1), (-13, 0, 1))
    return steam() + bowl(WATER, "#ffdf9e", herbs + resized(mushroom(), 0.42, -4, 3, line=0.7))


def cap_skewer():
    """Three caps on a stick."""
    cap = "M-9 4C-10-9 10-9 9 4Q0 7-9 4Z"
    marks = stroke("M-4-3L-2 3M2-3L4 3", WOOD.dark, 1.3, 0.7)
    caps = "".join(
        place(shaded(cap, tone, 2, marks), y=y) for y, tone in ((9, BRONZE), (-2, BUTTER), (-13, RED))
    )
    return place(cord("M0 24V-24", CREAM.dark, 1.4) + caps, rotate=42)


def acorn_pie():
    """A pie under a golden crust."""
    dish = shaded("M-18 4L-14 16Q0 19 14 16L18 4Z", RED, (3, 1))
    slits = stroke("M0-6V-1M-7-5L-9-1M7-5L9-1", WOOD.dark, 1.8)
    crust = shaded(
        f"M-19 4C-16-15 16-15 19 4{scallops(-19, 19, 4, 6, 2)}Z", Tone("#f5bd6a", "#d98e44"), 2.5, slits
    )
    return dish + crust + leaf(0, -9, 10, 40)


def forest_feast():
    """A heap of everything."""
    greens = leaf(-6, 11, 17, -62) + leaf(6, 11, 17, 62)
    caps = ((GOLD, 0.72, 0, 3), (BLUE, 0.55, -9, 13), (RED, 0.58, 8, 14))
    heap = "".join(resized(mushroom(tone), size, x, y, line=0.85) for tone, size, x, y in caps)
    return plate() + greens + heap + twinkle(15, -12, 4) + twinkle(-15, -9)


def crap_food():
    """Something that went wrong."""
    lump = shaded(blob((-17, 15), (-14, 0), (-5, -2), (0, -11), (9, -2), (16, 2), (16, 16)), CHARCOAL, 2.5)
    return (
        place(steam(STONE.light), y=1)
        + plate()
        + lump
        + dots(ACID.light, (-6, 6, 2), (4, 1, 1.5), (7, 9, 1.7))
    )


def declare(art):
    for dish in (mushroom_soup, cap_skewer, acorn_pie, forest_feast, crap_food):
        art.sheet().frame(dish.__name__, dish(), ICON)
