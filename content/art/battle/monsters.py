"""The monsters of the side-view battle. Each faces right and stands on (0, 0)."""

from typing import NamedTuple

from effects._pieces import cloud
from kit import *
from lands._props import *

JELLY = Tone("#62d4ee", "#3b9bd4")
CARAPACE = Tone("#8f7bea", "#5f4fbe")
SLUG = Tone("#d4ec7c", "#9cc255")
TOAD = Tone("#8cc95a", "#589a4c")
MAW = Tone("#6a2440", "#6a2440")

# The canvas of a monster, and where its feet are on it.
SMALL = ((130, 100), (56, 88))
LARGE = ((230, 190), (100, 176))


class Pose(NamedTuple):
    """One moment of any monster."""

    x: float = 0
    lift: float = 0
    squash: float = 0  # Above 0 it is flatter and wider.
    lean: float = 0
    step: float = 0  # Of the legs, from -1 to 1.
    mouth: float = 0  # How far it is open, from 0 to 1.
    dazed: bool = False


def eye(x, y, radius, pose, slope=1):
    """A scowling eye whose brow drops towards `slope`; a cross once the monster is beaten."""
    white = outlined(circle(x, y, radius), IVORY, line_for(radius))
    r = radius * 0.48
    if pose.dazed:
        return white + stroke(f"M{x - r} {y - r}l{2 * r} {2 * r}m0 {-2 * r}l{-2 * r} {2 * r}", width=1.4)
    pupil = dots(INK, (x + r * 0.55, y + r * 0.2, r * 1.15))
    pupil += dots(WHITE, (x + r * 0.2, y - r * 0.2, r * 0.4))
    left, right = (x - radius, y - radius * (1 + 0.35 * slope)), (x + radius, y - radius * (1 - 0.35 * slope))
    return white + pupil + stroke(polyline(left, right), width=1.2 + radius * 0.14)


def mouth(x, y, half, pose):
    """A pout with one fang, which gapes in an attack."""
    fang = outlined(polygon((x + half * 0.1, y), (x + half * 0.7, y), (x + half * 0.4, y + 3.4)), WHITE, 0.7)
    if pose.mouth < 0.2:
        return fang + stroke(f"M{x - half} {y + 1}Q{x} {y - 2} {x + half} {y + 1}", width=1.3)
    depth = half * 1.9 * pose.mouth
    shape = f"M{x - half} {y}Q{x} {y - 2} {x + half} {y}c0 {depth} {-2 * half} {depth} {-2 * half} 0Z"
    return shaded(shape, MAW, 0, dots(RED.light, (x, y + depth * 0.85, half * 0.6)) + fang, 1.2)


def slime(pose):
    """A drop of pond jelly with a sprout on top."""
    shape = "M-26-6C-28-26-12-34-2-44C6-34 28-28 27-7Q27 1 16 0Q0 2-16 0Q-26 1-26-6Z"
    inside = highlight(-14, -24, 6, 35) + dots("#b8f0fa", (-16, -9, 2.6), (-9, -5, 1.6), (-19, -14, 1.2))
    sprout = leaf(-2, -42, 13, GREEN, -40 + 10 * pose.step) + leaf(-2, -42, 10, GREEN, 35 + 10 * pose.step)
    face = eye(3, -20, 5.2, pose) + eye(16, -20, 4.6, pose, -1) + mouth(10, -10.5, 5, pose)
    return sprout + shaded(shape, JELLY, (4, 4), inside) + face


def beetle(pose):
    """A horned beetle under a spotted shell."""
    legs = "".join(
        rod(f"M{x} -12l{-2 + 2 * swing} 5l{2 + 3 * swing} 5.5", IRON.light, 2.4)
        for x, swing in ((-21, pose.step), (-8, -pose.step), (6, pose.step))
    )
    spots = dots(GOLD.light, (-19, -24, 4), (-6, -35, 3.4), (-3, -20, 4.4)) + highlight(-20, -35, 5, 50)
    shell = shaded("M-32-12C-35-52 18-54 16-12Q-8-5-32-12Z", CARAPACE, (4, 4), spots)
    horn = shaded("M20-31Q30-35 29-49Q41-38 31-24Z", CREAM, (2, 1))
    head = horn + shaded(ellipse(18, -20, 15, 13), Tone("#f2845c", "#cf5a48"), (2.5, 2.5))
    head += eye(15, -23, 4.6, pose) + eye(26, -23, 4, pose, -1) + mouth(21, -14.5, 4.4, pose)
    return legs + shell + place(head, rotate=16 * pose.mouth, pivot=(8, -16))


def snail(pose):
    """A snail that lives under a toadstool and spits."""
    tail = -34 - 3 * pose.step
    body = f"M{tail} 0Q-20-11 4-12C4-24 6-34 17-34S30-24 28-12Q27 0 16 0Z"
    stalks = rod("M12-30Q10-37 9-42M22-30Q24-37 25-41", SLUG.light, 2.6)
    whorl = stroke("M-10-21a3 3 0 1 1 4 3a7.5 7.5 0 1 1 6-9a13 13 0 0 1-9 18", PINK.dark, 1.8)
    shell = shaded(circle(-9, -23, 18), Tone("#ffb8d2", "#ec84b0"), (3, 3), whorl + highlight(-20, -29, 4))
    house = toadstool(-14, -38, 11, RED, lean=-14, stem=7) + shell
    face = eye(9, -44, 5.2, pose) + eye(25, -43, 5, pose, -1) + mouth(19, -22, 5, pose)
    return stalks + shaded(body, SLUG, (3, 3), dots(PINK.light, (10, -21, 2.2))) + house + face


def toad_foot(x, lift=0):
    """Three fat toes."""
    return place(clump(((-8, -4, 5), (0, -4, 5.5), (8, -4, 5)), TOAD, 1.5), x, -lift)


def toad_king(pose):
    """King Grumble, in his cape and crown."""
    trim = stroke("M-66-5Q-50 1-30-4", IVORY, 9) + dots(INK, (-58, -4, 1), (-48, -2, 1))
    cape = shaded("M-14-84C-52-80-62-40-66-4Q-48 3-26-3Z", RED, (0, 0), trim)
    belly = fill(ellipse(20, -20, 30, 24 + 4 * pose.mouth), CREAM.light)
    belly += stroke("M2-24q18 5 38 0M4-13q16 4 32 0", CREAM.dark, 1.4)
    warts = dots(TOAD.dark, (-28, -54, 4), (-18, -66, 2.6), (-17, -46, 2.4)) + highlight(-22, -72, 6, 50, 0.4)
    shape = "M-44-14C-52-60-28-88 6-88C40-88 56-66 52-44C56-16 44-2 20-2H-24Q-42-2-44-14Z"
    brows = shaded(circle(2, -84, 14), TOAD, 0) + shaded(circle(35, -82, 13), TOAD, (3, 0))
    body = shaded(shape, TOAD, (6, 4), belly + warts + dots(PINK.light, (-6, -62, 4.4)))
    face = eye(3, -83, 9.5, pose) + eye(35, -81, 8.8, pose, -1) + mouth(23, -58, 21, pose)
    face += dots(INK, (19, -68, 1.2), (26, -68, 1.2))
    haunch = shaded(ellipse(-26, -19, 20, 17), TOAD, (3, 4), dots(TOAD.dark, (-32, -24, 3), (-22, -27, 2)))
    arm = rod("M6-34Q0-20 8-8", TOAD.light, 9)
    feet = toad_foot(-20, max(0, 4 * pose.step)) + toad_foot(11, max(0, -4 * pose.step))
    regalia = place(crown(0, 0), 17, -92, 2.2, -6 + 4 * pose.step)
    return cape + toad_foot(42) + regalia + brows + body + face + haunch + arm + feet


def standing(t):
    """Breathing."""
    return Pose(squash=0.035 * wave(t), step=0.3 * wave(t, phase=0.25))


def hopping(t):
    """The gait of what has no legs to speak of."""
    return Pose(lift=11 * pulse(during(t, 0.15, 0.95)), squash=0.13 * wave(t, phase=0.25), step=wave(t))


def plodding(t):
    """The gait of the rest."""
    return Pose(squash=0.04 * wave(t, 2), lean=2 * wave(t), step=wave(t))


def attacking(t):
    """Rears back, then lunges with an open mouth."""
    thrust = keyframes(t, (0, -0.2), (0.3, -0.6), (0.55, 1), (0.75, 0.8), (1, 0))
    return Pose(x=12 * thrust, squash=-0.08 * thrust, lean=7 * thrust, mouth=clamp(thrust))


def posed(creature, pose):
    """The creature, moved and squashed as a whole."""
    return place(creature(pose), pose.x, -pose.lift, (1 + pose.squash, 1 - pose.squash), pose.lean)


def dying(creature, t, radius):
    """Reels, goes flat and vanishes in a puff."""
    pose = Pose(x=-8 * ease_out(t), squash=keyframes(t, (0, -0.12), (0.6, 0.4)), mouth=0.6, dazed=True)
    age = during(t, 0.4, 1)
    places = [polar(radius * (0.3 + 0.6 * age), angle) for angle in (-80, -40, 0, 40, 80)]
    puff = cloud([(x - 6, y - 10, radius * 0.42 * pulse(age * 0.999)) for x, y in places], CREAM)
    return (posed(creature, pose) if t < 0.7 else "") + puff


def declare_monster(sprites, creature, gait, canvas, radius):
    """The four animations of one monster."""
    name = creature.__name__
    for action, motion, frames, ticks in (("stand", standing, 6, 4), ("walk", gait, 8, 2)):
        sprites.animation(f"{name}_{action}", lambda t: posed(creature, motion(t)), frames, *canvas, ticks)
    sprites.animation(f"{name}_attack", lambda t: posed(creature, attacking(t)), 7, *canvas, loop=False)
    sprites.animation(f"{name}_die", lambda t: dying(creature, t, radius), 8, *canvas, loop=False)


def declare(art):
    sprites = art.sprites("sprite_monster")
    declare_monster(sprites, slime, hopping, SMALL, 30)
    declare_monster(sprites, beetle, plodding, SMALL, 32)
    declare_monster(sprites, snail, plodding, SMALL, 32)
    declare_monster(sprites, toad_king, plodding, LARGE, 62)
