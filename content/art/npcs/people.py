"""The three people of the home land: their figures on the map, and their portraits."""

from functools import partial

from kit import *
from lands._props import dots
from lands._stage import IDLE_TICKS, STEPS, sway
from npcs._figures import Pose, appraiser, goblin, guide, loot_sack

CANVAS, CANVAS_ORIGIN = (56, 84), (28, 76)
PORTRAIT_SIZE = (64, 64)


def standing(figure, t):
    """Breathing, with one blink."""
    return figure(Pose(nod=sway(t, notches=1) * 0.5, blink=round(t * STEPS) == STEPS - 2))


def calling(figure, t):
    """Waving under a bouncing exclamation mark."""
    shape = "M-3-8H3Q7-8 7-4V3Q7 7 3 7L0 10.5-3 7Q-7 7-7 3V-4Q-7-8-3-8Z"
    mark = stroke("M0-4.5V0", RED.light, 2.8) + dots(RED.light, (0, 3.8, 1.5))
    bubble = place(shaded(shape, CREAM, 1.3, mark, 1.4), y=-59 - round(4 * abs(wave(t))))
    return [figure(Pose(arm=112 + 22 * sway(t, 2, notches=1))), bubble]


def portrait(drawing, tone, scale=1.5, foot=41):
    """A bust on a disc, over whose upper half it may reach."""
    disc = circle(0, 3, 27.5)
    bust = clipped(place(drawing, y=foot, scale=scale), disc + rect(-32, -32, 64, 42))
    return shaded(disc, tone, 3) + bust + clipped(stroke(disc), rect(-32, 10, 64, 30))


def declare(art):
    common = art.sprites("sprite_common")
    for figure in (guide, appraiser, goblin):
        for suffix, draw in (("", standing), ("_call", calling)):
            name = f"npc_{figure.__name__}{suffix}"
            common.animation(name, partial(draw, figure), STEPS, CANVAS, CANVAS_ORIGIN, IDLE_TICKS)
    gloating = portrait(goblin(Pose(), laughing=True), GOLD, 1.35, 33) + place(loot_sack(), 12, 27.5, 0.85)
    portraits = {
        "guide": portrait(place(guide(Pose()), -0.7), tinted(GOLD, IVORY, 0.5), 1.42, 38),
        "appraiser": portrait(appraiser(Pose()), tinted(WATER, IVORY, 0.4)),
        "goblin": portrait(goblin(Pose()), tinted(VIOLET, IVORY, 0.35), 1.42, 39),
        "goblin2": gloating,
    }
    for name, drawing in portraits.items():
        art.sheet().frame(name, drawing, PORTRAIT_SIZE)
