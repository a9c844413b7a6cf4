"""Skill icons, each on a plate in the colour of the tile that charges it."""

from items import _caps as caps
from items._props import *
from kit import *

SIZE = (40, 40)
PLATE = rect(-18.5, -18.5, 37, 37, 9)
DEEP_GREEN = Tone("#5cbd4a", "#3a8f47")
PALE_LEAF = Tone("#eaffb8", "#b4e86c")


def plate(tone, picture):
    """A picture on its rounded plate."""
    return shaded(PLATE, tone, (0, 3), glow(0, -1, 19, WHITE, 0.35) + picture)


def up_arrow():
    """The sign of a raised stat."""
    return shaded("M0-9L7-1H3V8H-3V-1H-7Z", BUTTER, (2, 0))


def cap_bash():
    """A mushroom swung like a mallet."""
    spots = dots(IVORY, (-8, -6, 3.6), (2, -12, 3), (9, -4, 3))
    mallet = cord("M0 2V16", CREAM.light, 4) + resized(shaded(caps.DOME, RED, 3, spots), 0.62)
    return outlined(star(0, -1, 17, 11.5, 9), BUTTER.light, 1.2) + place(mallet, 0.5, -1, rotate=38)


def leaf_dart():
    """Three leaves in flight."""
    trails = stroke("M-15 3l4-3M-12 15l4-3M-1 16l3-2", WHITE, 1.5)
    return (
        trails
        + leaf(-10, -2, 16, 42, PALE_LEAF)
        + leaf(2, 12, 16, 60, PALE_LEAF)
        + leaf(-7, 9, 26, 48, PALE_LEAF)
    )


def spore_bolt():
    """A comet of spores."""
    tail = outlined("M0-11L-13 2-8 2-14 14-2 8-2 13 11 1Z", "#f0d4ff", 1.3)
    ball = shaded(
        circle(5, -4.5, 8.5), ROYAL, 2, dots(GLOW, (2, -7.5, 2.2), (8.5, -5.5, 1.5), (4.5, -1, 1.5))
    )
    return tail + ball + dots(WHITE, (-11, -8, 1.5), (-6, -13, 1), (9, 10, 1.5), (13, 6, 1))


def ember_burst():
    """A fireball."""
    blaze = shaded("M-14-14Q-5-11-1-9L-2-15Q12-7 13 3A10 10 0 0 1-3 11Q-9 7-15-3L-9-2Q-12-7-14-14Z", RED, 2)
    return blaze + fill("M-6-6L9-2A7 7 0 1 1-3 7Z", GOLD.light) + dots(IVORY, (3.5, 3.5, 4))


def moon_slash():
    """A crescent cut."""
    cut = shaded("M-1-15C18-11 19 14-3 14Q-11 14-15 7C2 15 14-3-1-15Z", Tone(WHITE, GLOW), 1.5)
    return cut + stroke("M-3-8Q2-1-4 4M-8-6Q-5-2-9 1", WHITE, 1.6) + twinkle(-11, -11, 3.5, WHITE)


def star_fall():
    """Three falling stars."""
    trails = stroke("M0 0L9-15M5 2L14-13M-9-8L-5-15M12 6L16-1", WHITE, 2.2)
    bright = gold_star(Tone(WHITE, GLOW))
    return (
        trails
        + resized(bright, 1, -2, 5, -15)
        + resized(bright, 0.52, -10, -8, 10, 0.8)
        + resized(bright, 0.48, 11.5, 8, 10, 0.8)
    )


def prism_ray():
    """A rainbow fanning out of a crystal."""
    colours = (RED, ORANGE, BUTTER, GREEN, WATER, VIOLET)
    ends = [(x - 8, y + 7) for x, y in (polar(50, 18 + 11 * index) for index in range(7))]
    rays = "".join(fill(polygon((-8, 7), *ends[i : i + 2]), tone.light) for i, tone in enumerate(colours))
    return rays + stroke(polyline(ends[0], (-8, 7), ends[-1]), width=1.2) + resized(crystal(), 1, -7.5, 3.5)


def dew_mend():
    """A healing drop."""
    plus = fill(rect(-1.8, -2, 3.6, 12, 1) + rect(-6, 2.2, 12, 3.6, 1), WHITE)
    return resized(drop(), 1.38, 0, -0.5) + plus + twinkle(12, -10, 3.5, WHITE)


def bark_skin():
    """A shield of planks."""
    grain = stroke("M-4-12V12M4-12V12", WOOD.dark, 1) + stroke("M-7.5-5V0M0 4V8M7.5-5V-1", WOOD.light, 0.9)
    return resized(shield(Tone(SOIL.light, WOOD.light), grain), 1.2, y=-1) + bead(0, -2, 3, STEEL.light)


def wild_growth():
    """A sprout shooting up."""
    sprout = (
        cord("M-5 12Q-6 5-5-1", PALE_LEAF.light)
        + leaf(-5, 3, 13, -50, PALE_LEAF)
        + leaf(-5, -1, 15, 12, PALE_LEAF)
    )
    return sprout + shaded("M-14 14Q-5 5 4 14Z", WOOD, 1.5) + resized(up_arrow(), 1.05, 8.5, 2)


def acid_mist():
    """A cloud eating through a shield."""
    cracked = shield(STEEL, stroke("M1-12L-3-3 3 1-1 12", width=1.6))
    cloud = (
        circle(-9, -7, 5)
        + circle(-2, -10, 5.5)
        + circle(6, -9, 4.8)
        + circle(10.5, -6, 3.6)
        + rect(-10, -8, 20, 5.6, 2)
    )
    drips = bead(-12, 4, 1.8, ACID.light) + bead(12.5, 3, 1.6, ACID.light)
    return resized(cracked, 0.85, 0, 5) + merged(cloud, ACID, 1.8) + drips


def root_snare():
    """Two roots in a knot."""
    left = "M-12 20C-12 6 10 6 10-5C10-13 0-14-1-8"
    crossing = cord(left, SOIL.light, 3.6) + mirrored(
        cord("M-12 20C-12 6 11 8 11-2C11-8 5-8 5-4", WOOD.light, 3.6)
    )
    return cord("M0 20V10", WOOD.light, 3) + crossing + leaf(-1, -9, 9, -60)


def wither():
    """A drooping mushroom."""
    wilted = Tone("#c99a7c", "#96706a")
    cap = shaded(
        "M-10 3C-10-12 10-12 10 3L6 1 3 5-1 1-5 5Z",
        wilted,
        2,
        dots(CREAM.dark, (-4, -3, 1.7), (3, -4.5, 1.4)),
    )
    return (
        cord("M-7 13C-12 0-8-12 2-8", CREAM.dark, 3.6)
        + place(cap, 5.5, -3, rotate=48)
        + leaf(5, 12, 9, 80, wilted)
    )


def declare(art):
    skills = (
        (cap_bash, RED),
        (leaf_dart, DEEP_GREEN),
        (spore_bolt, VIOLET),
        (ember_burst, ORANGE),
        (moon_slash, Tone("#3cc8dc", "#2a96b8")),
        (star_fall, GOLD),
        (prism_ray, SNOW),
        (dew_mend, GOLD),
        (bark_skin, BLUE),
        (wild_growth, DEEP_GREEN),
        (acid_mist, VIOLET),
        (root_snare, BLUE),
        (wither, STONE),
    )
    for picture, tone in skills:
        art.sheet().frame(f"skill_{picture.__name__}", plate(tone, picture()), SIZE)
