"""The arena and the boat, and what a cell shows while it is built on."""

from kit import *
from lands._props import *
from lands._stage import *


def arena(t):
    """A round wooden stadium under crossed sticks."""
    stands = outlined(ellipse(0, -20, 23, 9.5), PLANK.light)
    pit = fill(ellipse(0, -15.5, 14, 6), "#f7e0a3") + stroke(ellipse(0, -17, 17, 7), PLANK.dark, 1)
    stands += shaded(ellipse(0, -20, 19, 7), BARK, 0, pit, 1)
    stakes = stroke("".join(f"M{x} -20v30" for x in (-20, -15, -9, 9, 15, 20)), WOOD.dark, 0.8)
    wall = shaded("M-23-20A23 9.5 0 0 0 23-20V-4A23 8 0 0 1-23-4Z", BARK, (6, 0), stakes)
    wall += bunting(-22, 22, -15.5, 6, 8) + outlined(arch(0, 4, 10, 11), NIGHT.dark, 1.4)
    sticks = rod("M-9-27L8-44M9-27L-8-44", PLANK.light, 2.2) + rod("M-8-32l4 4M8-32l-4 4", GOLD.light, 1.2)
    shield = shaded("M-5-39L0-41 5-39Q5-32 0-29.5Q-5-32-5-39Z", RED, 1.5, dots(IVORY, (0, -36, 1.7)), 1.2)
    flags = pennant(19, -23, 15, BLUE, sway(t)), mirrored(pennant(19, -23, 15, RED, sway(t, phase=0.25)))
    return [*flags, ground_shadow(27, y=-1) + stands + wall + sticks + shield]


def boat(level, t):
    """A walnut shell with a leaf for a sail."""
    wrinkles = stroke("M-13-5q3 4 6 1t6 1 6-1 7-1M-8 0q3 2 6 0t7 0", WOOD.dark, 0.9)
    hull = shaded("M-19-10H19C17 7-17 7-19-10Z", BARK, (4, 2), wrinkles)
    hull += rod("M-19-10Q0-7 19-10", PLANK.light, 2)
    veins = stroke("M-1-35Q6-25 5-14M3-28l5 1M5-22l6 2M3-27l-3 4", GREEN.dark, 0.9)
    sail = shaded("M-2-37C12-34 18-22 14-13Q6-15-2-13Q1-25-2-37Z", GREEN, (2.5, 1), veins, 1.4)
    rig = shaded("M-4-31Q-13-23-15-14H-4Z", CREAM, (2, 0), width=1.2) + sail
    rig += rod("M-3-9V-37", BARK.light, 1.3) + dome(-3, -37, 3, RED, spots=None)
    foam = stroke(ellipse(0, 0.5, 19 + sway(t), 4.5), GLASS, 1.2, 0.8)
    foam += fill(ellipse(0, 1, 16, 3.6), INK, 0.2)
    return [place(foam + place(rig + hull, rotate=4 * sway(t)), y=-2)]


def site_building(t):
    """Scaffolding, where a hammer taps."""
    body = ground_shadow(23)
    for x, y in ((-9, 0), (0, 0), (9, 0), (-4.5, -6), (4.5, -6), (-8, -12)):
        body += box(x, y, 9, 6, STONE, 1.5, line=THIN)
    body += rod("M-16-24L16-2", BARK.dark, 1) + rod("M-16 1V-34M16 1V-28", BARK.light, 2)
    body += box(0, -20, 40, 3.6, PLANK, line=1.3) + pennant(-16, -30, 6, ORANGE)
    body += box(-12, 5, 18, 5, GOLD, inside=stripes(-21, -3, 7, IRON.dark), line=1.2) + crate(19, 5, 8)
    hammer = rod("M0 0H-12", PLANK.light, 1.6) + box(-12, 4.5, 6, 9, STONE, 1.5, line=1.2)
    raised = (0, 25, 45, 58, 62, 25)[round(t * STEPS) % 6]
    dust = rising("puff", t, [(-5, -22), (8, 0), (-20, -4)], 8)
    return [body, place(hammer, 11, -28, rotate=raised), *dust]


def site_finished(t):
    """A building under wraps, wobbling to be opened."""
    ribbon = rod("M0-32V4M-22-13Q0-8 22-13", RED.light, 4.6)
    folds = stroke("M-11-6l-1 6M10-5l1 5M-8-24q-3 3-3 7", CREAM.dark, 1.1)
    cloth = "M-20 0C-16-10-19-29 0-29S16-10 20 0q-4 3-8 1q-6 3-12 1q-6 2-12-1q-4 2-8-1Z"
    loop = shaded("M0-29C-4-41-16-39-13-31Q-9-26 0-29Z", RED, (0, 2), stroke("M-2-30l-6-3", RED.dark, 1), 1.4)
    parcel = shaded(cloth, CREAM, (5, 1), folds + ribbon) + loop + mirrored(loop)
    parcel += outlined(circle(0, -29.5, 3), RED.light, 1.3)
    return [ground_shadow(23) + place(parcel, rotate=3.5 * sway(t)), *twinkles(t, (-19, -27), (20, -21))]


def sparkle(t):
    """Laid over a building whose product is ready."""
    return twinkles(t, (-17, -36), (18, -16), (4, -46), (-19, -11), (16, -35))


def declare(art):
    add_building(art, boat, 1)
    add_loop(art, "arena", arena)
    for draw in (site_building, site_finished, sparkle):
        add_loop(art, draw.__name__, draw, WORK_TICKS)
