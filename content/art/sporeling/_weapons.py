"""The sporeling's weapon arm. A weapon points straight up from its grip at (0, 0)."""

from items._props import *
from kit import *

HAND = (9, 2)
TILT = 24  # Leaning forward keeps a weapon clear of the face and of the widest hats.


def arm(sleeve, glove, weapon):
    """The arm from its shoulder at (0, 0)."""
    limb = shaded("M0-3.8Q5-3.5 9-1.5V5.5Q4 5.5 0 3.8A3.8 3.8 0 0 1 0-3.8Z", sleeve, (0, 2))
    return limb + place(weapon, *HAND, rotate=TILT) + shaded(circle(*HAND, 3.9), glove, 1.2)


def shaft(colour=WOOD.light, top=-20):
    """The pole of a wand or a hafted weapon."""
    return cord(f"M0 9V{top}", colour, 1.9)


def stick():
    """A twig with one leaf left."""
    return leaf(0.5, -18, 9, 55) + cord("M0 11V-12L-0.8-19 0-26", WOOD.light, 2.6)


def wand(tip, scale=0.6, colour=WOOD.light, light=GLOW):
    """A rod with any emblem shining at its end."""
    return glow(0, -22, 11, light, 0.8) + shaft(colour) + resized(tip, scale, 0, -22, line=0.9)


def orb(tone):
    """A glossy ball."""
    return shaded(circle(0, 0, 8.5), tone, 2.5, highlight(-3, -3, 3, 40, 0.85))


def blossom(tone):
    """A flower of five petals."""
    petals = "".join(circle(x, y, 4.4) for x, y in ring_of(5, 6))
    return merged(petals, tone, 1.5) + outlined(circle(0, 0, 3.4), BUTTER.light, FINE)


def snowflake():
    """A six-pointed flake."""
    return shaded(star(0, 0, 12, 5.5, 6), ICE, 2, fill(star(0, 0, 6, 2.5, 6), WHITE))


def trident():
    """Three prongs to top a wand."""
    return shaded("M-9-10L-5-4H-2.5L0-13 2.5-4H5L9-10Q10 6 0 6T-9-10Z", ORANGE, 1.5)


def spear(head):
    """A shaft with `head` bound to it."""
    return shaft(top=-17) + head + outlined(rect(-2.6, -17.5, 5.2, 3, 1.2), RED.light, FINE)


def sword(blade=STEEL, guard=GOLD, half=3.4, length=30):
    """A straight blade, `half` wide on each side."""
    shape = f"M{-half} -5V{5 - length}L0 {-length} {half} {5 - length}V-5Z"
    hilt = shaded(rect(-half - 3.2, -7.5, 2 * half + 6.4, 3.4, 1.7), guard, 1, width=1.3)
    return cord("M0-4V5", WOOD.dark) + bead(0, 6.5, 2, guard.light) + shaded(shape, blade, (half, 0)) + hilt


def rapier():
    """A needle of a sword with a cup guard."""
    return sword(SNOW, STEEL, 1.5, 33) + shaded("M-5.5-4A5.5 5.5 0 0 1 5.5-4Z", GOLD, 1.3, width=1.3)


def sabre(blade):
    """A curved blade."""
    edge = shaded("M-2-5C2-14 1-22-5-31C8-26 10-13 3-5Z", blade, (2, 0))
    return cord("M0-4V6", CHARCOAL.light) + edge + outlined(rect(-5, -7, 10, 3, 1.5), BUTTER.light, 1.3)


def mallet(tone):
    """A banded wooden mallet."""
    bands = stroke("M-5-26V-12M5-26V-12", tone.dark, 1.4)
    return shaft() + shaded(rect(-8.5, -25, 17, 11.5, 3.5), tone, 2, bands)


def club(tone):
    """A studded club."""
    studs = dots(IVORY, (-2, -22, 1.2), (2.5, -18, 1.2), (-1, -14, 1.1), (2.5, -24.5, 1))
    return shaded("M-1.8 7C-2-8-7-16-6-23C-5-30 5-30 6-23C7-16 2-8 1.8 7Z", tone, (2.5, 0), studs)


def axe():
    """A stone axe."""
    blade = shaded("M-3-23H2Q6-24 8-28C14-22 14-14 8-9Q6-14 2-15H-3Z", STONE, (2.5, 0))
    return shaft(top=-26) + blade + stroke("M-2-22L2-16M2-22L-2-16", CREAM.light, 1.2)


def horn():
    """A herald's trumpet with its pennant."""
    bell = shaded("M-1.3 7V-10Q-2-19-7.5-24H7.5Q2-19 1.3-10V7Z", GOLD, (2, 0))
    pennant = shaded("M1-15H11L8-11 11-7H1Z", RED, 1, width=1.3)
    return pennant + bell + outlined(ellipse(0, -24, 7.5, 2.4), GOLD.dark)


def bow():
    """A strung bow, held by its middle."""
    string = stroke("M-5-20V16", IVORY, 0.9)
    return place(
        string + cord("M-5-20C4-14 3-6 2-2C3 2 4 10-5 16", WOOD.light) + leaf(0, -14, 8, 50), rotate=-12
    )


def dandelion():
    """A seed head on its stalk."""
    tuft = "".join(circle(x, y - 22, 2.8) for x, y in ring_of(8, 4.6)) + circle(0, -22, 4)
    return shaft(GREEN.light) + merged(tuft, SNOW, 1.5, dots(WATER.light, (0, -22, 2.2)))


def sceptre():
    """A crowned rod with a ruby."""
    return (
        shaft(GOLD.light, -17) + resized(orb(RED), 0.52, 0, -23.5) + resized(crown(), 0.55, 0, -15, line=0.8)
    )


def hanging_lantern():
    """A lantern that hangs straight down from a crook."""
    pane = gradient(rect(-4, 0, 8, 9, 2.5), GLOW, ORANGE.light) + stroke(rect(-4, 0, 8, 9, 2.5), width=1.3)
    lamp = (
        glow(0, 5, 10, GOLD.light)
        + stroke("M0-5V0", width=FINE)
        + pane
        + outlined("M-5 1L0-3 5 1Z", ACID.dark, FINE)
    )
    return cord("M0 9V-20C0-29 8-29 8-24", WOOD.dark, 1.8) + place(lamp, 9.5, -19.5, rotate=-TILT)
