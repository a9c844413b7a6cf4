"""The backgrounds of the side-view battle: strips that repeat sideways, with the fighters' feet at y = 0."""

import random
from typing import NamedTuple

from backdrops.scenery import giant_cap, moon, soft_cloud, stars
from kit import *
from lands import scenery as plants
from lands._props import blossom, dots, tuft

WIDTH = 512
# The top and the height of each strip; src/battle/obj_battle_scene.cpp places them by the same tops.
STRIPS = {
    "sky": (-480, 480),
    "clouds": (-400, 220),
    "far": (-240, 240),
    "near": (-220, 220),
    "ground": (-40, 460),
}


class Look(NamedTuple):
    """What tells one battleground from another."""

    sky: Tone
    light: str  # The sun or the moon.
    cloud: tuple  # Colour and opacity.
    hills: Tone
    grass: Tone
    path: Tone
    caps: tuple
    trees: tuple
    undergrowth: tuple


GLADE = Look(
    sky=Tone("#7fd0ee", "#e4f8d8"),
    light=glow(300, -330, 170, GLOW, 0.7),
    cloud=(WHITE, 0.8),
    hills=Tone("#b4e2b8", "#8fd09a"),
    grass=Tone("#93d65c", "#4fa455"),
    path=Tone("#ecc98c", "#cf9f62"),
    caps=(RED, BLUE, GOLD),
    trees=(plants.tree_pine, plants.tree_round),
    undergrowth=(plants.bush, plants.flowers, plants.rock),
)
DUSK = Look(
    sky=Tone("#3a2c6a", "#b078b8"),
    light=place(stars(330, 30), y=-480, scale=(1.3, 1)) + moon(290, -215),
    cloud=(PINK.light, 0.2),
    hills=Tone("#7a5fae", "#584c98"),
    grass=Tone("#3f9a8c", "#25566c"),
    path=Tone("#9a7c9c", "#735a80"),
    caps=(VIOLET, TEAL, PINK),
    trees=(plants.tree_dark, plants.tree_willow),
    undergrowth=(plants.fern, plants.crystal, plants.log),
)


def repeating(drawing):
    """What leaves one edge comes in at the other."""
    return "".join(place(drawing, x) for x in (-WIDTH, 0, WIDTH))


def plant(kind, x, y, scale):
    """A plant of the lands, at rest and without its drifting specks."""
    return place("".join(layer for layer in kind(0) if isinstance(layer, str)), x, y, scale)


def rolling(y, rise, colour, waves=2):
    """Ground from a wavy line down, level at both edges."""
    half = WIDTH / waves / 2
    line = f"q{half / 2} {-rise} {half} 0" + f"t{half} 0" * (2 * waves + 1)
    return fill(f"M{-2 * half} {y}{line}V500H{-2 * half}Z", colour)


def hazy(drawing, colour, share):
    """The drawing with every colour, its outline too, moved towards one."""
    channels = "".join(
        f'<feFunc{name} type="linear" slope="{1 - share:g}" intercept="{share * level / 255:g}"/>'
        for name, level in zip("RGB", bytes.fromhex(colour[1:]))
    )
    haze = f"<feComponentTransfer>{channels}</feComponentTransfer>"
    definition = f'<filter id="haze" color-interpolation-filters="sRGB">{haze}</filter>'
    return f'{definition}<g filter="url(#haze)">{drawing}</g>'


def sky(look):
    """Stands still."""
    return gradient(rect(0, -480, WIDTH, 480), *look.sky) + look.light


def clouds(look):
    """Drift by themselves."""
    places = ((60, -250, 1.2), (220, -350, 0.8), (330, -205, 0.7), (440, -300, 1.1))
    return repeating("".join(soft_cloud(x, y, scale, *look.cloud) for x, y, scale in places))


def far(look):
    """Hills with mushrooms as tall as towers, pale with distance."""
    shape = "M-4 0Q-2-14-3-26Q-17-25-17-29C-15-47 15-47 17-29Q17-25 3-26Q2-14 4 0Z"
    towers = "".join(
        place(fill(shape, look.hills.light), x, -90, scale, tilt)
        for x, scale, tilt in ((50, 3, -5), (112, 1.7, 8), (290, 2.3, 4), (420, 1.5, -8))
    )
    return repeating(towers) + rolling(-112, 30, look.hills.light) + rolling(-76, -36, look.hills.dark, 1)


def near(look):
    """The trees and giant caps along the path, paled so that the fighters stand out before them."""
    first, second = look.trees
    trees = ((first, 24, 2.1), (second, 178, 1.9), (first, 246, 1.5), (first, 404, 2.4), (second, 468, 1.4))
    caps = zip(look.caps, ((98, 3.2, -4), (322, 4, 5), (366, 1.6, 10)))
    row = "".join(plant(kind, x, -36, scale) for kind, x, scale in trees)
    row += "".join(giant_cap(tone, x, -34, scale, tilt) for tone, (x, scale, tilt) in caps)
    verge = rolling(-48, 12, mix(look.grass.light, look.hills.dark, 0.5), 4)
    return verge + hazy(repeating(row), look.hills.light, 0.45)


def path(look):
    """The trodden strip on which the fight goes on."""
    chance = random.Random(5)
    pebbles = "".join(
        ellipse(x + chance.uniform(-9, 9), chance.uniform(-6, 20), size * 1.7, size)
        for x in range(16, WIDTH, 32)
        for size in [chance.uniform(1, 2.4)]
    )
    trodden = rolling(-17, 4, look.path.dark, 4) + rolling(-13, 4, look.path.light, 4)
    return trodden + fill(pebbles, look.path.dark)


def meadow(look):
    """Bands of grass below the path, darker and with larger plants towards the viewer."""
    chance = random.Random(9)
    drawing = ""
    for band, top in enumerate((28, 104, 190, 290)):
        colour = mix(*look.grass, band / 3)
        blades, things = mix(colour, INK, 0.25), ""
        for index, x in enumerate(range(20 + 47 * band, WIDTH + 47 * band, 128)):
            y, scale = top + 44 + chance.uniform(-8, 14), 1.15 + 0.25 * band
            things += tuft(x + 44, y - 16, blades) + tuft(x + 88, y + 8, blades)
            things += blossom(x + 66, y - 4, 3.4, IVORY, 0) + dots(GLOW, (x + 98, y - 20, 1.4))
            if (index + band) % 4 == 3:
                things += ground_shadow(9 * scale, x, y + 2) + giant_cap(look.caps[band % 3], x, y, scale, 5)
            else:
                things += plant(look.undergrowth[(index + band) % 4], x, y, scale)
        drawing += rolling(top, (-5, 14, -18, 20)[band], colour, 4 if band == 0 else 2) + repeating(things)
    return drawing


def ground(look):
    """Moves with the fighters."""
    return rolling(-33, 5, look.grass.light, 4) + path(look) + meadow(look)


def declare(art):
    for name, look in (("glade", GLADE), ("dusk", DUSK)):
        for strip in (sky, clouds, far, near, ground):
            top, height = STRIPS[strip.__name__]
            art.image(f"battle/{name}_{strip.__name__}", strip(look), (WIDTH, height), origin=(0, -top))
