"""Puts things on the map.

Everything that stands on a cell is drawn with its foot at (0, 0), as a list of layers: drawings, and
`Speck`s. Equal layers are stored once, so a still body under a few small moving parts costs little texture.
"""

from functools import partial
from typing import NamedTuple

from kit import *

MAP_SPRITES = "sprite_map"
FOOT = 8  # Below the centre of the hex face, which is the sprite's position.
# The map enlarges its sprites by this. They are baked that much larger and their rows of dat/map_cell.jsn
# scale them back, so that the map shows them pixel for pixel.
MAP_SCALE = 1.25
CANVAS, CANVAS_ORIGIN = (90, 135), (45, 105)
STEPS = 12
IDLE_TICKS, WORK_TICKS = 3, 2
SPECK_STAGES = 6


class Speck(NamedTuple):
    """A tiny picture that the whole map shares, at one stage of its life."""

    kind: str
    stage: int
    x: float
    y: float


def _light(colour, age):
    size = 0.35 + 0.65 * pulse(age)
    return glow(0, 0, 5 * size, colour, 0.8) + fill(circle(0, 0, 1.6 * size), mix(colour, WHITE, 0.5))


def _puff(age):
    cloud = circle(0, 0, 3.4) + circle(-2.8, 1.2, 2.2) + circle(2.8, 1, 2.4)
    drawing = stroke(cloud, STONE.dark, 1.2) + fill(cloud, IVORY)
    return place(drawing, scale=lerp(0.4, 1.05, age), opacity=min(1, 2.2 * (1 - age)))


def _twinkle(age):
    shape = star(0, 0, 5, 1.5, 4)
    return place(stroke(shape, GOLD.dark, 1.2) + fill(shape, GLOW), scale=pulse(age))


def _bubble(age):
    shape = circle(0, 0, lerp(1, 2.8, age))
    return fill(shape, "#d9ffb8", 0.75) + stroke(shape, PINE.dark, 0.7) + highlight(-0.6, -0.6, 1, opacity=1)


def _bee(age):
    wings = ellipse(-0.9, -2.6, 1.2, 1.2 + 0.6 * abs(wave(age, 1.5))) + ellipse(1.1, -2.5, 1.1, 1.4)
    body = shaded(ellipse(0, 0, 2.9, 2.1), GOLD, 0, stroke("M-1-3V3M1-3V3", width=0.9), 0.8)
    return outlined(wings, WHITE, 0.6) + body


SPECKS = {
    "spore": partial(_light, GLOW),
    "wisp": partial(_light, "#7ff3ff"),
    "puff": _puff,
    "twinkle": _twinkle,
    "bubble": _bubble,
    "bee": _bee,
}


def speck_picture(kind, stage):
    """The drawing of a speck, around (0, 0)."""
    return SPECKS[kind]((stage + 0.5) / SPECK_STAGES)


def speck(kind, age, x, y):
    """A speck that lives from age 0 to 1, and then begins again."""
    return Speck(kind, int(age % 1 * SPECK_STAGES + 1e-6) % SPECK_STAGES, round(x * 2) / 2, round(y * 2) / 2)


def rising(kind, t, sources, height, drift=0):
    """One speck floating up from each (x, y) of `sources`, in turn."""
    ages = [(t + index / len(sources)) % 1 for index in range(len(sources))]
    return [
        speck(kind, age, x + drift * age + wave(age), y - height * age) for age, (x, y) in zip(ages, sources)
    ]


def smoke(t, x, y, drift=4):
    """Puffs from a chimney."""
    return rising("puff", t, [(x, y)] * 2, 15, drift)


def twinkles(t, *points):
    """Stars that flash in turn."""
    return [speck("twinkle", t + index / len(points), x, y) for index, (x, y) in enumerate(points)]


def sway(t, cycles=1, phase=0, notches=2):
    """`wave` in a few notches either side of 0, so that a loop needs only a few pictures."""
    return round(wave(t, cycles, phase) * notches + 1e-6) / notches


def flattened(layers):
    """The layers as one drawing."""
    return "".join(
        place(speck_picture(layer.kind, layer.stage), layer.x, layer.y) if isinstance(layer, Speck) else layer
        for layer in layers
    )


def add_loop(art, name, draw, ticks=IDLE_TICKS, steps=STEPS):
    """Declares the map animation whose layers at time t are `draw(t)`."""
    sprites = art.sprites(MAP_SPRITES)

    def on_cell(layer):
        if isinstance(layer, Speck):
            x, y = (round(length * MAP_SCALE * 2) / 2 for length in (layer.x, layer.y + FOOT))
            return sprites.part(f"{layer.kind}_{layer.stage}", x, y)
        return place(layer, y=FOOT * MAP_SCALE, scale=MAP_SCALE)

    def step(t):
        return [on_cell(layer) for layer in draw(t) if layer]

    sprites.animation(name, step, steps, CANVAS, CANVAS_ORIGIN, ticks)


def add_building(art, draw, levels, works=False):
    """Declares each level of the building `draw(level, t)`, and `draw(level, t, working)` if it works."""
    for level in range(1, levels + 1):
        name = f"{draw.__name__}_{level}"
        add_loop(art, name, partial(draw, level))
        if works:
            add_loop(art, f"{name}_work", partial(draw, level, working=True), WORK_TICKS)
