"""The sporeling: seven swappable parts for each mushroom, and the animations that move them."""

from typing import NamedTuple

from items._props import resized, twinkle
from items.mushrooms import KINDS
from kit import *
from sporeling._outfits import OUTFITS

HAT_SCALE = 1.56

# The size of each part's picture and its joint within it: the same for all mushrooms, so that any mix fits.
BOXES = {
    "hat": ((76, 62), (38, 45)),
    "head": ((54, 38), (27, 16)),
    "body": ((36, 30), (18, 15)),
    "arm": ((42, 54), (5, 34)),
    "shoulder": ((24, 30), (16, 9)),
    "leg": ((18, 18), (7, 4)),
    "cape": ((46, 42), (35, 11)),
}
EFFECT_CANVAS = (160, 160)


class Pose(NamedTuple):
    """How far the figure is from standing at rest."""

    x: float = 0
    lift: float = 0  # Of the feet above the ground.
    sink: float = 0  # Of the trunk on the legs.
    lean: float = 0
    stride: float = 0
    hat_lag: float = 0
    hand: tuple = (0, 0)
    swung: bool = False


def figure(sprites, pose):
    """The layers of one step, lowest first."""

    def part(name, x, y, **flags):
        # Whole pixels, or the outlines would shimmer as the parts move.
        return sprites.part(name, round(2 * (pose.x + x)) / 2, round(2 * (y - pose.lift)) / 2, **flags)

    lean, sink, (reach, drop) = pose.lean, pose.sink, pose.hand
    return [
        ground_shadow(round(19 - pose.lift * 0.5), x=round(pose.x)),
        part("cape", lean * 0.3 - 2.5, -32.5 + sink + pose.hat_lag),
        part("leg", -6 - pose.stride, -12),
        part("leg", 5.5 + pose.stride, -12),
        part("body", lean * 0.4, -21.5 + sink * 0.7),
        part("shoulder", -9.5 + lean * 0.4, -28 + sink),
        part("head", lean, -44.5 + sink),
        part("hat", lean * 1.2, -55.5 + sink + pose.hat_lag),
        part("arm", 11 + lean * 0.6 + reach, -25.5 + sink + drop, turned=pose.swung),
    ]


def breathing(t):
    """At rest; the hat and the hand follow the chest a moment late."""
    return Pose(
        sink=0.8 + 0.9 * wave(t), hat_lag=0.5 * wave(t, phase=-0.25), hand=(0, 0.5 * wave(t, phase=-0.2))
    )


def hovering(t):
    """A caster floats."""
    return Pose(
        lift=4 + 2 * wave(t), stride=-0.5, hat_lag=0.7 * wave(t, phase=0.25), hand=(0, wave(t, phase=0.15))
    )


def marching(t):
    """Two bouncing steps."""
    bounce = abs(wave(t, phase=0.25))
    return Pose(lift=3 * bounce, lean=1.5, stride=4.5 * wave(t) - 1, hat_lag=1 - 1.5 * bounce)


def slash(x, strength):
    """The streak that the weapon leaves."""
    return place(fill("M20-64C48-58 58-32 44-8C46-28 42-50 20-64Z", IVORY, strength), x)


def spell(x, y, size):
    """The flash at a wand's end."""
    sparks = "".join(twinkle(x + dx, y + dy, 2.4) for dx, dy in (polar(size, a) for a in (-20, 40, 100, 160)))
    return glow(x, y, size * 1.2, GLOW, 0.9) + sparks


# Each step is a pose and the effect behind it.
STRIKE = (
    (Pose(x=-2, sink=2.5, lean=-2, hat_lag=-1, hand=(-1, -1)), ""),
    (Pose(x=-4, sink=3.5, lean=-3.5, stride=1, hand=(-1, -4)), ""),
    (Pose(x=6, lift=7, lean=1, stride=2.5, hat_lag=1, hand=(1, -5)), ""),
    (Pose(x=16, lift=1, sink=1, lean=4, stride=3, hat_lag=-2.5, hand=(2, -5), swung=True), slash(16, 0.9)),
    (Pose(x=17, sink=2.5, lean=4.5, stride=3, hat_lag=0.5, hand=(1.5, -4), swung=True), slash(19, 0.35)),
    (Pose(x=8, lift=3, lean=1, stride=1, hat_lag=-1), ""),
    (Pose(x=1, sink=1.5), ""),
)
CAST = (
    (Pose(lift=2, sink=1.5, lean=-1), ""),
    (Pose(x=-2, lift=6, lean=-2, hat_lag=1, hand=(0, -3)), spell(26, -52, 9)),
    (Pose(x=-3, lift=10, lean=-3, hand=(1, -5)), spell(25, -58, 13)),
    (Pose(x=-3, lift=11, lean=-3, hat_lag=-1, hand=(1, -5)), spell(25, -59, 16)),
    (Pose(x=7, lift=7, lean=3.5, stride=2, hat_lag=-2, hand=(1, 0)), spell(39, -50, 15)),
    (Pose(x=9, lift=6, lean=4, stride=2, hand=(1, 1)), spell(42, -48, 20)),
    (Pose(x=4, lift=5, lean=1.5, stride=1, hat_lag=0.5), ""),
    (Pose(x=1, lift=4), ""),
)


def declare_parts(sprites):
    """Every mushroom's modules; the first one's also go by the bare names that the animations use."""
    for number, (kind, outfit) in enumerate(zip(KINDS, OUTFITS, strict=True), start=1):
        drawings = {"hat": resized(kind.cap(), HAT_SCALE), **outfit._asdict()}
        for name, drawing in drawings.items():
            sprites.module(f"{name}_{number}", drawing, *BOXES[name])
            if number == 1:
                sprites.module(name, drawing, *BOXES[name])
    sprites.module("blank", "", (2, 2))


def declare_action(sprites, name, steps):
    """An animation that runs once through its steps."""

    def draw(t):
        pose, effect = steps[round(t * (len(steps) - 1))]
        return [effect, *figure(sprites, pose)]

    sprites.animation(name, draw, len(steps), EFFECT_CANVAS, loop=False)


def declare(art):
    sprites = art.sprites("sprite_body")
    declare_parts(sprites)
    sprites.animation("stand", lambda t: figure(sprites, breathing(t)), 12, EFFECT_CANVAS, ticks=3)
    sprites.animation("stand_cast", lambda t: figure(sprites, hovering(t)), 16, EFFECT_CANVAS, ticks=3)
    sprites.animation("walk", lambda t: figure(sprites, marching(t)), 8, EFFECT_CANVAS)
    declare_action(sprites, "attack", STRIKE)
    declare_action(sprites, "attack_cast", CAST)
    sprites.still("portrait", [sprites.part("head", 0, 18), sprites.part("hat", 0, 7)])
