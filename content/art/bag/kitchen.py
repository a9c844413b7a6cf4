"""The cooking pot in its clearing, and its fire."""

from emblems import mushroom
from items._props import CHARCOAL, bead, cord, dots, flame, resized
from kit import *

WIDTH, HEIGHT = 300, 270
MOUTH = (150, 150)  # Where the materials go in.


def fir(x, base, height, colour):
    """A far tree."""
    tiers = ((0, 0.3), (0.28, 0.24), (0.52, 0.17))
    shapes = (
        polygon(
            (x - half * height, base - low * height),
            (x, base - (low + 0.48) * height),
            (x + half * height, base - low * height),
        )
        for low, half in tiers
    )
    return fill("".join(shapes), colour)


def pot():
    """A cauldron on logs, around the middle of its mouth."""
    logs = cord("M-48 96L40 82", WOOD.dark, 9) + cord("M48 96L-40 82", WOOD.light, 9)
    handle = cord("M56 14C82 8 82 40 60 38", STONE.light, 3.5)
    belly = shaded("M-54 4C-84 50-50 78 0 78S84 50 54 4Z", CHARCOAL, (12, 8), highlight(-46, 36, 12, 10, 0.3))
    rim = shaded(ellipse(0, 2, 62, 19), STONE, (0, 5))
    broth = shaded(ellipse(0, 0, 51, 12), GOLD, (0, -4))
    return ground_shadow(78, y=94) + logs + handle + mirrored(handle) + belly + rim + broth


def kitchen():
    """A clearing at dusk."""
    frame = rect(1, 1, WIDTH - 2, HEIGHT - 2, 14)
    stars = dots(
        GLOW, *((17 + index * 67 % 270, 12 + index * 41 % 100, 0.8 + index % 3 * 0.3) for index in range(18))
    )
    trees = "".join(fir(x, 215, 84 + x * 7 % 40, "#41347a") for x in range(0, WIDTH + 1, 38))
    ground = fill("M0 208Q150 184 300 208V270H0Z", PINE.dark) + glow(150, 236, 120, GOLD.light, 0.5)
    caps = ((RED, 1.3, 32, 252), (BLUE, 0.8, 56, 260), (VIOLET, 1.1, 268, 248))
    plants = "".join(resized(mushroom(tone), size, x, y) for tone, size, x, y in caps)
    scene = gradient(frame, NIGHT.dark, "#a874c0") + stars + trees + ground + plants + place(pot(), *MOUTH)
    return clipped(scene, frame) + stroke(frame)


def fire(t):
    """Flames under the pot and bubbles in it, around the middle of its mouth."""
    tongues = ((-24, 1.0), (24, 1.1), (0, 1.45))
    flames = "".join(
        resized(flame(), size * (1 + 0.12 * wave(t + index / 3)), x, 80, 7 * wave(t + index / 2))
        for index, (x, size) in enumerate(tongues)
    )
    spots = ((-28, 1), (4, 5), (27, -1), (-8, -4))
    bubbles = "".join(bead(x, y, 1 + 4 * ((t + index / 4) % 1), GLOW) for index, (x, y) in enumerate(spots))
    return [flames, bubbles]


def cookbook():
    """A closed book with a mushroom on its cover."""
    pages = outlined(rect(-10, 6, 21, 8, 3), IVORY, 1.3)
    return (
        pages + shaded(rect(-11, -14, 23, 24, 3), WOOD, (2, 0)) + resized(mushroom(), 0.48, 0.5, 5, line=0.7)
    )


def declare(art):
    art.image("bag/cookbook", cookbook(), (32, 32))
    art.image("bag/cookbook_large", resized(cookbook(), 3, line=1.3), (96, 96))
    art.image("bag/kitchen", kitchen(), (WIDTH, HEIGHT), origin=(0, 0))
    art.sprites("sprite_common").animation("cook_fire", fire, 8, (96, 200), ticks=3)
