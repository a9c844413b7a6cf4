"""Pictures composed of the lands' things: the title's valley, the opening, and the travel islands."""

import random

from buildings.halls import storehouse
from buildings.landmarks import boat
from buildings.lorry import lorry
from buildings.machines import windmill
from buildings.nurseries import breed
from buildings.woods import elderwood, magicwood, rooted_trunk, sleeping_face
from kit import *
from lands._props import *
from lands._stage import FOOT, flattened
from lands.ground import grounds
from lands.scenery import bush, crystal, fern, flowers, giant_cap, rock, wild_rare
from lands.scenery import tree_dark, tree_pine, tree_round
from npcs._figures import Pose, arm, cheeks, eyes, feet, guide

TITLE_SIZE, OPENING_SIZE, ISLAND_SIZE = (499, 832), (360, 300), (130, 110)
CELL_PITCH = (48, 36.75)


def standing(layers, *spots):
    """A sprite's layers at each (x, y, scale)."""
    return "".join(place(flattened(layers), x, y, scale) for x, y, scale in spots)


def motes(seed, count, area, colour=GLOW):
    """Lights scattered over (left, top, right, bottom)."""
    chance, (left, top, right, bottom) = random.Random(seed), area
    drawing = ""
    for _ in range(count):
        x, y, size = chance.uniform(left, right), chance.uniform(top, bottom), chance.uniform(0.8, 2)
        drawing += glow(x, y, size * 3.5, colour, 0.6) + dots(colour, (x, y, size))
    return drawing


def far_firs(colour, *spots):
    """Firs as flat shapes, at each (x, y, scale)."""
    shape = fill("M-13 4L-6-12H-10L-4-24H-7L0-40 7-24H4L10-12H6L13 4Z", colour)
    return standing([shape], *spots)


def sunrise():
    """The sky over the valley, kept calm where the logo goes."""
    drawing = gradient(rect(0, 0, 499, 301), "#62b8ec", "#bdeaf4")
    drawing += gradient(rect(0, 300, 499, 230), "#bdeaf4", "#ffcf94")
    for angle in range(-80, 81, 20):
        ray = polygon((0, 0), polar(700, angle - 4), polar(700, angle + 4))
        drawing += place(fill(ray, IVORY, 0.1), 250, 470)
    drawing += glow(250, 455, 230, GLOW, 0.95) + fill(circle(250, 462, 104), "#fffbdc", 0.85)
    cloud = fill(rect(-48, -14, 96, 20, 10) + circle(-16, -15, 17) + circle(13, -20, 22), WHITE, 0.8)
    return drawing + standing([cloud], (62, 96, 1), (436, 66, 0.75), (70, 372, 0.8), (446, 344, 0.95))


def far_valley():
    """Mountains, wooded hills and the lake."""
    peaks = "M0 440Q40 385 70 412T140 450Q250 520 350 452Q400 385 440 408T499 420V600H0Z"
    drawing = gradient(peaks, "#b4a8e0", "#f4d4c0")
    drawing += far_firs("#7cc0a0", *((x, 484 + abs(x % 7) * 2, 0.7) for x in (8, 30, 54, 430, 455, 482)))
    drawing += fill("M0 478Q80 465 170 505T340 502Q420 462 499 478V700H0Z", "#9ed69a")
    drawing += gradient("M0 535Q250 500 499 535V700H0Z", "#b4ecf4", WATER.dark)
    drawing += stroke("M418 575q5 4 10 0t10 0M462 596q5 4 10 0t10 0M452 548q4 3 8 0t8 0", WHITE, 1.4, 0.8)
    drawing += standing(boat(1, 0), (412, 566, 0.95)) + standing(windmill(2, 0), (392, 503, 0.95))
    drawing += outlined("M-9 520Q70 500 170 545V700H-9Z", "#a9e06c", 1.2)
    drawing += standing(tree_pine(0), (14, 524, 1.1), (46, 521, 0.9))
    return drawing + standing(storehouse(4, 0), (98, 532, 1))


def home_hill():
    """The magic wood on its hill, and the path up to it."""
    path = "M238 566Q215 610 250 650T190 840H330Q345 720 290 655T262 566Z"
    ground = fill(path, "#f3dca4") + stroke(path, "#d9b878", 2)
    ground += "".join(tuft(x, y) for x, y in ((190, 596), (318, 590), (214, 700), (372, 690), (120, 700)))
    hill = outlined("M-20 640Q90 600 150 572Q250 528 350 572Q420 610 520 632V850H-20Z", "#8ccf5a")
    hill += gradient("M0 660Q250 610 499 660V832H0Z", "#84c957", "#4fa850") + ground
    hill += standing(tree_round(0), (150, 588, 1.35))
    hill += standing(tree_pine(0), (340, 584, 1.4), (476, 650, 1.9))
    hill += standing(magicwood(7, 0), (250, 570, 2.7)) + standing(tree_pine(0), (22, 656, 2))
    hill += standing(breed(3, 0, True), (108, 650, 1.65)) + standing(lorry(2, 0), (388, 660, 1.55))
    hill += standing([guide(Pose(arm=120))], (196, 664, 1.3)) + standing(rock(0), (150, 752, 1.4))
    hill += standing(flowers(0), (318, 622, 1.3), (150, 700, 1.5), (372, 742, 1.7))
    return hill + standing(bush(0), (446, 706, 1.8), (50, 712, 1.7))


def title():
    """The valley at sunrise, from the top left corner."""
    near = place(toadstool(0, 0, 16, BLUE, cone, 6), 28, 838, 2.7)
    near += place(toadstool(0, 0, 11, GOLD), 98, 842, 2.5)
    near += place(toadstool(0, 0, 21, RED, lean=-8), 468, 846, 2.7)
    near += place(toadstool(0, 0, 9, VIOLET, lean=-10), 396, 840, 2.5)
    return sunrise() + far_valley() + home_hill() + near + motes(3, 26, (30, 340, 470, 700))


def traveller():
    """A hooded wanderer who holds a lantern out to the right."""
    pack = box(-10, -8, 11, 15, BARK, 4, line=1.3) + outlined(ellipse(-11, -25, 5.5, 3.2), TEAL.dark, 1.2)
    cloak = shaded("M-6-23Q-11-12-10-3.5Q0-.5 10-3.5Q10-12 6-23Z", RED, (-3, 0), width=1.3)
    hood = shaded("M-9-24Q-12-33-15-39Q-8-41 0-40C13-39 14-21 2-20Q-5-20-9-24Z", RED, (-2.5, 1), width=1.3)
    face = outlined(ellipse(0, 0, 6.8, 6.4), "#ffe2bc", 1) + eyes(2.5, -0.5, 1, False) + cheeks(3.8, 2.2)
    face += fill(ellipse(0.3, 3, 0.9, 1.1), INK)
    light = glow(18, -13, 34, LAMP, 0.55) + lantern(17, -20, cord=3)
    body = feet(BARK) + pack + cloak + hood + place(face, 3.5, -29)
    return body + light + arm(7, -17, -102, RED.light, "#ffe2bc")


def sleeping_stump():
    """The magic wood as it is found: mossy, with one small cap alight."""
    drawing = rooted_trunk(14, 27, tinted(BARK, NIGHT.light, 0.3))
    drawing += place(sleeping_face(-18, False), scale=0.85)
    drawing += outlined(ellipse(0, -27, 14, 4.6), "#d4ac88")
    drawing += stroke(ellipse(0, -27, 8.5, 2.4), BARK.light, 0.7)
    moss = tinted(MOSS, NIGHT.light, 0.3)
    drawing += clump(((10, -25, 3.2), (13, -22.5, 2.6), (6.5, -23.5, 2.2)), moss, 1, line=1)
    return drawing + glow(-1, -36, 26, GLOW, 0.85) + toadstool(-1, -27, 6.5, RED, lean=-5)


def faded(drawing, size, margin=26):
    """The drawing, from its top left corner, dissolving towards its edges."""
    width, height = size
    blur = f'<filter id="soft"><feGaussianBlur stdDeviation="{margin / 3}"/></filter>'
    shape = fill(rect(margin, margin, width - 2 * margin, height - 2 * margin, 60), WHITE)
    mask = f'<mask id="fade"><g filter="url(#soft)">{shape}</g></mask>'
    return f'{blur}{mask}<g mask="url(#fade)">{drawing}</g>'


def opening():
    """A traveller finds the sleeping stump, from the top left corner."""
    drawing = gradient(rect(0, 0, 360, 230), NIGHT.dark, NIGHT.light)
    drawing += motes(5, 22, (30, 25, 330, 110), "#d9ccff")
    drawing += glow(128, 66, 44, IVORY, 0.4) + fill("M132 49A17 17 0 1 0 144 73A13 13 0 0 1 132 49Z", IVORY)
    drawing += far_firs("#453880", *((x, 205, 1.7 + x % 7 / 9) for x in range(10, 360, 38)))
    drawing += gradient("M0 205Q180 178 360 205V300H0Z", "#3a8d82", "#234e5c")
    drawing += fill(ellipse(180, 240, 120, 24), GLOW, 0.13)
    drawing += standing(tree_dark(0), (42, 222, 2.7), (322, 218, 2.5))
    drawing += standing([sleeping_stump()], (232, 236, 2.6)) + standing([traveller()], (112, 244, 2.1))
    drawing += standing(fern(0), (58, 262, 1.5), (300, 262, 1.6)) + tuft(172, 256, "#256a6c")
    return faded(drawing + motes(8, 12, (70, 100, 300, 210)), OPENING_SIZE)


def island(rows):
    """Staggered rows of (ground, layers) cells, around (0, 0)."""
    hexes, ground, things = grounds(), "", ""
    for row, cells in enumerate(rows):
        for column, (name, layers) in enumerate(cells):
            x, y = (column - (len(cells) - 1) / 2) * CELL_PITCH[0], (row - 1) * CELL_PITCH[1]
            ground += place(hexes[name], x, y)
            things += standing(layers, (x, y + FOOT, 1))
    return place(ground + things, y=3, scale=0.68)


def declare(art):
    art.image("bg_title", title(), TITLE_SIZE, origin=(0, 0))
    art.image("1", opening(), OPENING_SIZE, origin=(0, 0), folder="opening")
    home = (
        (("grass", tree_pine(0)), ("grass", tree_round(0))),
        (("soil", breed(1, 0)), ("soil", magicwood(5, 0)), ("soil", lorry(1, 0))),
        (("meadow", flowers(0)), ("path", [])),
    )
    forest = (
        (("moss", tree_dark(0)), ("moss", tree_dark(0))),
        (("moss", giant_cap(0)), ("loam", elderwood(3, 0)), ("glade", crystal(0))),
        (("moss", fern(0)), ("glade", wild_rare(0))),
    )
    art.image("land_mushroom", island(home), ISLAND_SIZE)
    art.image("land_forest", island(forest), ISLAND_SIZE)
