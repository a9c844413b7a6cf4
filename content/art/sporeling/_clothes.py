"""The sporeling's body, shoulder, leg and cape, each drawn around its joint."""

from items._props import *
from kit import *

TRUNK = "M-8-13H8C13-7 14.5 3 12 8Q9 12 0 12T-12 8C-14.5 3-13-7-8-13Z"


def tunic(tone, pattern="", over=""):
    """The plain round body around (0, 0); `pattern` stays within it."""
    return shaded(TRUNK, tone, (3, 1.5), pattern) + over


def robe(tone, hem, pattern="", over=""):
    """A body that flares to a coloured hem."""
    shape = "M-8-13H8Q13-3 15.5 10Q0 15.5-15.5 10Q-13-3-8-13Z"
    return shaded(shape, tone, (3.5, 0), pattern + stroke("M-16 8.5Q0 14 16 8.5", hem, 3.2)) + over


def tutu(tone, frill):
    """A bodice over a scalloped skirt."""
    skirt = "M-16.5 8L-10 0H10L16.5 8" + scallops(-16.5, 16.5, 8, 6, 2.5) + "Z"
    pleats = stroke("M-6 3L-8 8M0 4V9.5M6 3L8 8", frill.dark, 1)
    bodice = shaded(
        "M-8-13H8Q12-6 10 1Q0 5-10 1Q-12-6-8-13Z", tone, (3, 0), dots(IVORY, (1.5, -4.5, 1), (1.5, -1, 1))
    )
    return shaded(skirt, frill, 1.5, pleats) + bodice


def belt(colour, buckle=GOLD.light):
    """A buckled belt across a body."""
    return outlined("M-15 1Q0 5.5 15 1V5.5Q0 10-15 5.5Z", colour, FINE) + outlined(
        rect(-1, 2.6, 5.4, 5.4, 1.4), buckle, FINE
    )


def sash(colour):
    """A band from shoulder to hip."""
    return outlined("M-12-11L-7-13 15 6 11 10Z", colour, FINE)


def placket(colour, buttons=GOLD.light):
    """A buttoned strip down the front."""
    return outlined(rect(-2, -14, 7, 28), colour, 0.9) + dots(
        buttons, (1.5, -4, 1.1), (1.5, 0, 1.1), (1.5, 4, 1.1)
    )


def stripes(colour):
    """Hoops round a body."""
    return stroke("".join(f"M-15 {y}q15 4 30 0" for y in (-7, -2, 3, 8)), colour, 2.2)


def scale_mail(colour):
    """Rows of scales."""
    rows = (
        f"M{x + 2.5 * (row % 2)} {row * 4 - 8}a2.5 2.5 0 0 0 5 0"
        for row in range(5)
        for x in range(-17, 15, 5)
    )
    return stroke("".join(rows), colour, 0.9)


def breastplate():
    """The seams and gleam of armour."""
    return stroke("M1.5-10V3M-13-3Q0 1 13-3", STEEL.dark, 1.1) + highlight(-5, -5, 2.6, opacity=0.9)


def apron():
    """A nurse's apron."""
    cross = fill(rect(0.2, -3, 2.8, 8.4, 0.6) + rect(-2.6, -0.2, 8.4, 2.8, 0.6), PINK.dark)
    return outlined("M-4-12H7L10 8Q1 11-7 8Z", WHITE, FINE) + cross


def scatter_stars(colour):
    """Three stars on cloth."""
    return fill(
        "".join(star(x, y, r, r * 0.48) for x, y, r in ((-4, 3, 2.6), (3, -3, 2.4), (7, 5, 2))), colour
    )


def badge(drawing, scale=0.42):
    """Any emblem, small, on the chest."""
    return resized(drawing, scale, 1.5, 0, line=0.65)


def neckerchief(tone):
    """A collar knotted from two leaves."""
    return (
        leaf(1, -8, 11, 200, tone)
        + leaf(1, -8, 10, 140, tone)
        + outlined(rect(-10, -12, 20, 5.5, 2.7), tone.light, 1.3)
    )


def shoulder(sleeve, glove, pad="", held=""):
    """The free arm, hanging from (0, 0), under its `pad`."""
    limb = shaded("M-2-3C-7-1-8.5 5-8 9H-0.5Q2 4 3 0Z", sleeve, (2, 0))
    return limb + shaded(circle(-4.3, 10, 3.7), glove, 1.2) + pad + place(held, -4.5, 10)


def plate_pad(tone, trim=IVORY):
    """A rounded shoulder plate."""
    rim = stroke("M-9 3.5Q-2 5 4 1", trim, 2.2)
    return shaded("M-8.5 4C-10-5 2-7 4 1.5Q-2 5.5-8.5 4Z", tone, 1.5, rim + highlight(-4.5, -1.5, 1.6, 50))


def spiked_pad(tone, spike):
    """A shoulder plate with a spike."""
    return shaded("M-8 1L-13-6-3-3Z", spike, 1, width=1.3) + plate_pad(tone, spike.light)


def puff_pad(tone):
    """A fluffy shoulder."""
    return merged(
        circle(-6, 1.5, 2.8) + circle(-3.5, -1.2, 3) + circle(0.3, 0, 2.8) + circle(-2.3, 2.5, 2.8), tone, 1.3
    )


def leaf_pad(tone):
    """Two leaves over the shoulder."""
    return leaf(2, -2, 12, -140, tone) + leaf(2, -2, 13, -103, tone)


def emblem_pad(drawing, scale=0.55):
    """Any emblem, worn on the shoulder."""
    return resized(drawing, scale, -3.5, 0.5, -15, line=0.8)


def buckler(tone, boss=GOLD.light):
    """A small shield for the free hand."""
    return resized(shield(tone, fill(rect(-2, -13, 4, 26) + rect(-12, -4, 24, 4), boss)), 0.66, -1, 0.5)


def boot(tone, cuff="", tall=False):
    """A leg from its hip at (0, 0) to the ground 12 below."""
    shape = "M-4-2H3.5V5.5C8 6 8 12 4 12H-2Q-4.5 12-4.3 8Z"
    top = 1 if tall else 3.5
    band = outlined(rect(-5, top, 9.4, 3, 1.4), cuff, FINE) if cuff else ""
    return shaded(shape, tone, (1, 2), highlight(3.6, 8, 1.1, 80)) + band


def slipper(tone, stocking, bobble):
    """A stockinged leg in a shoe with a curled toe."""
    shoe = shaded("M-4 6.5Q1 8.5 7 5.5C8 10 5 12 2 12H-2Q-4.7 12-4 6.5Z", tone, (0, 1.6))
    return outlined(rect(-3.2, -2, 6, 11, 2), stocking) + shoe + bead(7, 5.3, 1.5, bobble)


def paw(tone):
    """A bare foot with toes."""
    return boot(tone) + stroke("M2 11.5V9.5M4.5 11.5V9.5", width=0.9)


_HEMS = {
    "smooth": "Q-10 28-26 22",
    "scalloped": scallops(-26, 9, 22, 6, 3),
    "ragged": "L2 27-3 22-8 28-12 22-19 27-20 21-27 22",
}


def cloak(tone, hem="smooth", trim="", pattern=""):
    """A cape blown back from the neck at (0, 0)."""
    shape = f"M-7-2H7L9 22{_HEMS[hem]}C-24 12-16 3-7-2Z"
    folds = stroke("M-11 6Q-17 13-18 22", tone.dark, 1.2)
    edge = stroke("M9 21Q-10 27-27 21", trim, 5.5) if trim else ""
    return shaded(shape, tone, (14, 0), folds + edge + pattern)


def ermine():
    """The king's fur-edged cloak."""
    return cloak(CRIMSON, trim=WHITE, pattern=dots(INK, (-22, 21.5, 0.8), (-17, 22.8, 0.8), (-12, 23.2, 0.8)))


def starred_cloak():
    """A cloak of night sky."""
    stars = fill(star(-19, 16, 2.4, 1.1) + star(-14, 9, 1.6, 0.7), BUTTER.light)
    return cloak(MIDNIGHT, trim=GOLD.light, pattern=stars)


def streamers(tone):
    """The two ends of a long scarf."""
    lower = shaded("M-4 1C-12 12-18 8-25 20L-19 19-18 24C-12 14-6 17 0 4Z", tone, 1.5)
    return lower + shaded("M-4-1C-14 4-20-3-31 3L-26 5.5-29 10C-19 5-12 11-2 4Z", tone, 1.5)


def bat_wing(tone, bone):
    """A leathery wing in place of a cape."""
    shape = "M-4 6Q-14 4-22-8Q-32 0-33 14Q-27 10-25 19Q-19 14-15 22Q-10 16-3 18Z"
    return shaded(shape, tone, 2, stroke("M-22-8L-25 19M-22-8Q-17 6-15 22M-4 7Q-14 5-22-7", bone, 1.2))


def fairy_wings(tone):
    """A pair of spotted wings."""
    upper = shaded(
        "M-5 8C-14-8-32-12-32-1C-32 8-18 12-5 8Z", tone, 2, dots(WHITE, (-26, -2, 2.2), (-21, 3, 1.2))
    )
    return shaded("M-5 9C-16 7-29 13-26 21C-22 27-9 20-5 9Z", tone, 2, dots(WHITE, (-22, 18.5, 1.7))) + upper


def feathers(first, second):
    """A fan of leaves or plumes."""
    return "".join(
        leaf(-3, 4, length, angle, tone)
        for length, angle, tone in ((27, -92, first), (29, -114, second), (26, -138, first))
    )


def shards():
    """Crystals that float behind the back."""
    spots = ((-24, 4, -70, RAINBOW[0]), (-23, 14, -105, RAINBOW[4]), (-16, 20, -140, RAINBOW[3]))
    return "".join(resized(crystal(tone_of(colour)), 0.75, x, y, angle) for x, y, angle, colour in spots)


def tail(colour, tip):
    """A tail that ends in the drawing `tip`."""
    return cord("M-6 19C-16 25-24 21-24 12", colour, 2.2) + place(tip, -24, 8)


def knapsack(tone):
    """A pack under a bedroll."""
    pack = shaded(rect(-24, 4, 18, 18, 5), tone, 2, stroke("M-25 11H-6", width=FINE)) + bead(
        -20.5, 11.5, 1.5, GOLD.light
    )
    return pack + shaded(rect(-26, -1, 20, 6.5, 3.2), PINE, 1.5)
