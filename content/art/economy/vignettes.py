"""The pictures on the building overlays, the water overlay and the research scene."""

from board.tiles import tile
from buildings.halls import lib, storehouse
from buildings.lorry import lorry
from buildings.machines import windmill
from buildings.nurseries import breed
from buildings.woods import magicwood
from items._props import drop, resized
from items.awards import watering_can
from kit import *
from lands._props import *
from lands.scenery import bush, flowers, tree_round
from lands.vistas import island, motes, standing

MEADOW_SIZE, WATERING_SIZE, TREE_SIZE = (300, 130), (272, 164), (292, 292)
DAY = (SKY.light, "#e4f8fc")
FRUIT = (  # (x, y, tone, turn)
    (-72, -38, RED, -12),
    (-34, -84, GOLD, 8),
    (24, -92, BLUE, -6),
    (72, -48, VIOLET, 14),
    (-22, -34, TEAL, 10),
    (30, -40, ORANGE, -10),
)


def window_on(size, sky, horizon, scenery):
    """Scenery on a lawn under a (top, bottom) sky, in a rounded frame around (0, 0)."""
    width, height = size
    frame = rect(1 - width / 2, 1 - height / 2, width - 2, height - 2, 16)
    lawn = shaded(ellipse(0, horizon + 60, width * 0.8, 60), GREEN, depth=0, width=1.3)
    return clipped(gradient(frame, *sky) + lawn + scenery, frame) + stroke(frame)


def clouds(*spots):
    """A small cloud at each (x, y, scale)."""
    cloud = fill(rect(-24, -7, 48, 11, 5.5) + circle(-8, -8, 8) + circle(7, -10, 11), WHITE, 0.85)
    return standing([cloud], *spots)


def meadow():
    """What a building and its next level stand on."""
    scenery = clouds((-48, -40, 0.8), (44, -30, 0.6)) + tuft(-50, 50) + tuft(54, 42)
    return window_on(MEADOW_SIZE, DAY, 6, scenery)


def watering():
    """The can showers a patch of mushrooms."""
    scenery = clouds((-92, -52, 1), (106, 8, 0.6))
    scenery += standing(bush(0), (104, 62, 1.7)) + standing(flowers(0), (62, 70, 1.4))
    patch_of_caps = ((-104, 64, 9, BLUE, cone), (-20, 58, 8, GOLD, dome), (-62, 68, 15, RED, dome))
    for x, y, radius, tone, cap in patch_of_caps:
        scenery += place(ground_shadow(radius * 0.8) + toadstool(0, 0, radius, tone, cap), x, y, 1.6)
    scenery += resized(watering_can(), 2.7, 52, -26, rotate=-38, line=1.2)
    for x, y in ((-28, -26), (-46, -14), (-24, -4), (-66, -6), (-42, 6), (-12, 14)):
        scenery += resized(drop(), 0.5, x, y, rotate=30, line=0.7)
    return window_on(WATERING_SIZE, DAY, 44, scenery)


def ripening_book(tone):
    """A small book that hangs by its stalk from (0, 0)."""
    cover = shaded(rect(-11, 6, 22, 28, 3), tone, 2, stroke("M-6.5 6V34", tone.dark, 1.4))
    pages = outlined(rect(-9, 29, 20, 5, 2), IVORY, 1.1)
    emblem = fill(star(2, 17, 5.5, 2.5), IVORY)
    return rod("M0-3V6", BARK.light, 1.4) + leaf(0, 1, 10, turn=65) + cover + pages + emblem


def tech_tree():
    """A tree that bears books, beside the library at dusk."""
    trunk = "M-30 116Q-12 100-13 40L-44-4-32-12-4 18 24-16 37-6 13 42Q12 100 32 116Q0 124-30 116Z"
    crown_circles = ((-72, -24, 44), (-40, -76, 46), (30, -82, 46), (76, -30, 44), (0, -34, 50))
    scenery = motes(4, 22, (-136, -136, 136, 80)) + ground_shadow(44, y=117) + shaded(trunk, BARK, (6, 0))
    scenery += clump(crown_circles, PINE, 7)
    scenery += "".join(place(ripening_book(tone), x, y, rotate=turn) for x, y, tone, turn in FRUIT)
    scenery += glow(-62, 38, 24, LAMP, 0.6) + place(lantern(0, 0, cord=6), -62, 19, 1.6)
    scenery += standing(lib(1, 0), (88, 122, 1.7)) + standing(flowers(0), (-52, 132, 1.5))
    scenery += place(toadstool(0, 0, 11, RED, lean=-6), -102, 124, 1.7)
    return window_on(TREE_SIZE, (NIGHT.light, "#f4c8c0"), 96, scenery)


def hamlet():
    """A land with nothing left to build."""
    rows = (
        (("soil", windmill(2, 0)), ("grass", tree_round(0))),
        (("soil", breed(2, 0)), ("soil", magicwood(4, 0)), ("soil", storehouse(2, 0))),
        (("meadow", flowers(0)), ("soil", lorry(2, 0))),
    )
    return place(island(rows), scale=2)


def three_tiles():
    """A row of three, as it lies on a board."""
    slip = shaded(rect(-49, -20, 98, 40, 11), WOOD, (0, 2))
    slip += outlined(rect(-45, -16, 90, 31, 8), "#554266", 1)
    return slip + "".join(place(tile("g5", 2.2), x, 0, 0.7) for x in (-28, 0, 28))


def declare(art):
    art.image("economy/meadow", meadow(), MEADOW_SIZE)
    art.image("economy/watering", watering(), WATERING_SIZE)
    art.image("economy/tech_tree", tech_tree(), TREE_SIZE)
    art.image("economy/hamlet", hamlet(), (240, 220))
    art.image("economy/three_tiles", three_tiles(), (100, 42))
