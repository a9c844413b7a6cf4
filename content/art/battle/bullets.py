"""What flies about in the side-view battle, drawn going right, and the marks of its screens."""

from effects._pieces import around, leaf, ring, twinkle
from items._props import heart
from kit import *

GOO = Tone("#c4ec5c", "#7cb844")
SPIRIT = Tone("#e4fbff", "#8fdcf2")
CANVAS = (72, 72)


def swipe(t, colour):
    """The arc of a blow."""
    arc = "M-8-24C14-16 14 16-8 24C3 12 3-12-8-24Z"
    return place(outlined(arc, colour, 1.2), scale=1 + 0.1 * wave(t))


def dart(t):
    """A leaf with a streak behind it."""
    streaks = stroke(f"M{-26 + 3 * wave(t)}-2h12M{-22 - 3 * wave(t)} 3h9", IVORY, 1.6, 0.8)
    return streaks + place(leaf(), scale=(1.3, 1.1 + 0.2 * wave(t)))


def goo(t):
    """A wobbling gob and its drips."""
    drips = outlined(circle(-15, 2 * wave(t), 2.6) + circle(-22, -2 * wave(t), 1.6), GOO.light, 1)
    gob = shaded("M-11 0C-4-9 9-9 9 0S-4 9-11 0Z", GOO, 2, highlight(0, -3, 2, 70), 1.3)
    return drips + place(gob, scale=(1 + 0.1 * wave(t), 1 - 0.1 * wave(t)))


def croak(t):
    """Three widening waves of sound."""
    arcs = [(x, 12 + x * 0.55 + 14 + 2 * wave(t, phase=x / 36)) for x in (-20, -8, 4)]
    waves = "".join(f"M{x} {-half}Q{x + half * 0.8} 0 {x} {half}" for x, half in arcs)
    return stroke(waves, INK, 6.4) + stroke(waves, GOLD.light, 3.6)


def impact(t):
    """The flash where a blow lands."""
    sparks = "".join(twinkle(x, y, 6 * (1 - t)) for x, y in around(5, 10 + 18 * ease_out(t), 20))
    flash = place(outlined(star(0, 0, 15, 7, 7), GLOW, 1.2), scale=pulse(0.3 + t))
    return ring(6 + 18 * ease_out(t), 3 * (1 - t), IVORY) + flash + sparks


def soul(t):
    """A small, contented wisp."""
    tip = 3 * wave(t)
    shape = f"M{tip}-14C{tip + 1}-8 9-6 9 2A9 9 0 0 1-9 2C-9-5{tip - 5:+}-7 {tip}-14Z"
    face = fill(ellipse(-3.2, 2, 1.2, 1.7) + ellipse(3.2, 2, 1.2, 1.7), INK)
    face += stroke("M-1.5 5.5q1.5 1.5 3 0", width=0.9)
    return glow(0, 0, 17, TEAL.light, 0.7) + shaded(shape, SPIRIT, 2, width=1.3) + face


def crossed_swords():
    """The mark of beaten monsters."""
    blade = shaded("M-2.6 4V-10L0-14 2.6-10V4Z", Tone("#eef0fa", STONE.light), (2, 0), width=1.2)
    sword = outlined(rect(-1.6, 5, 3.2, 8, 1.5), WOOD.light, 1.1) + blade
    sword += outlined(rect(-5.5, 3.5, 11, 3, 1.5), GOLD.light, 1.1)
    return place(sword, rotate=-42) + place(sword, rotate=42)


def sunburst():
    """The rays that turn behind a victory."""
    wedges = "".join(polygon((0, 0), polar(250, a - 7.5), polar(250, a + 7.5)) for a in range(0, 360, 30))
    return clipped(glow(0, 0, 250, GLOW, 0.6), wedges) + glow(0, 0, 150, GOLD.light, 0.45)


def declare(art):
    sprites = art.sprites("sprite_bullet")
    sprites.animation("swipe", lambda t: swipe(t, IVORY), 4, CANVAS)
    sprites.animation("bite", lambda t: place(swipe(t, PINK.light), scale=0.7), 4, CANVAS)
    for flying in (dart, goo, croak, soul):
        sprites.animation(flying.__name__, flying, 6, CANVAS)
    sprites.animation("impact", impact, 5, CANVAS, loop=False)

    art.image("battle/icon_soul", place(soul(0), y=1.5), (32, 32))
    art.image("battle/icon_health", heart(), (28, 28))
    art.image("battle/icon_killed", crossed_swords(), (28, 28))
    bars = (shaded(rect(x, -9, 6, 18, 2), WOOD, (2, 0), width=1.3) for x in (-8, 2))
    art.image("battle/icon_pause", "".join(bars), (22, 22))
    art.image("battle/burst", shaded(star(0, 0, 30, 19, 10), RED, 3), (64, 64))
    art.image("battle/sunburst", sunburst(), (500, 500))
