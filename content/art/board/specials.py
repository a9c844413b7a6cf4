"""Bombs, locks and the selection frame."""

from effects._pieces import Stamps, cord, twinkle
from kit import *

IRON = Tone("#3f3a6b", "#272248")
BOMB_ARROWS = {"b1": (90, 270), "b2": (0, 180), "b3": (0, 90, 180, 270)}
MOST_LOCKS = 6


def bomb(kind):
    """A bomb whose arrows show what it clears. A fiery rim lifts it off the dark board."""
    head = "M-2.1 1V-6H-4.8L0-12L4.8-6H2.1V1Z"
    arrows = "".join(place(fill(head, "#ffd84a"), y=2.5, rotate=angle) for angle in BOMB_ARROWS[kind])
    fuse = cord("M8-10Q9-15 13-14", CREAM.dark, 1.2)
    neck = place(shaded(rect(-4, -17, 8, 6, 1.5), STONE, (2, 0), width=1.3), y=2.5, rotate=32)
    ball = shaded(circle(0, 2.5, 14.5), IRON, 2.5, highlight(-8, -5, 3.2, 42) + arrows)
    halo = fill(circle(0, 2.5, 17.4), ORANGE.light) + fill(circle(0, 2.5, 16.3), GOLD.light)
    return halo + fuse + neck + ball


def fuse_spark(t):
    """The flicker at the end of a fuse."""
    flare = outlined(star(0, 0, 5 + wave(t, 2, 0.25), 2.6, 6), ORANGE.light, 0.6)
    return place(flare, rotate=60 * t) + twinkle(0, 0, 4 + wave(t))


def chain():
    """A short length of chain around (0, 0)."""
    rings = "".join(rect(x - 4.2, -2.4, 8.4, 4.8, 2.4) for x in (-6, 6))
    bars = "M-3.5 0h7"
    return "".join(stroke(line, INK, 3.4) + stroke(line, "#dcd8ea", 1.5) for line in (rings, bars))


def lock(count):
    """A cage and a padlock whose pips count the matches that open it. The tile's middle stays clear."""
    pair, corners = [(-3.6, -2.4), (3.6, 2.4)], [(x, y) for x in (-3.6, 3.6) for y in (-2.4, 2.4)]
    pips = {1: [], 2: pair, 3: pair, 4: corners, 5: corners, 6: corners + [(0, -2.4), (0, 2.4)]}[count]
    pips = pips + [(0, 0)] * (count % 2)
    face = fill("".join(circle(x, y, 1.45) for x, y in pips), INK)
    padlock = cord("M-4-5V-7A4 4 0 0 1 4-7V-5", "#dcd8ea", 1.2)
    padlock += shaded(rect(-7.5, -5.8, 15, 11.6, 3), GOLD, 1.2, face, 1.4)
    cage = rect(-19.8, -19.8, 39.6, 39.6, 7)
    side = place(chain(), 11.5, 8, 0.9, -35) + outlined(circle(17.6, -17.6, 2.4), "#dcd8ea", 1)
    bars = stroke(cage, INK, 4.2) + stroke(cage, STONE.light, 2.2)
    return bars + side + mirrored(side) + place(padlock, 0, 15)


def selection(swell):
    """The cream frame round a chosen tile."""
    half = 20 + 1.3 * swell
    frame = rect(-half, -half, 2 * half, 2 * half, 8)
    return stroke(frame, GOLD.light, 5, round(0.2 + 0.25 * swell, 2)) + stroke(frame, GLOW, 2.4)


def declare(art):
    common = art.sprites("sprite_common")
    stamp = Stamps(common, "special")
    for kind in BOMB_ARROWS:
        body = stamp(bomb(kind), 40)
        common.animation(kind, lambda t: [body, stamp(fuse_spark(t), 14, 13.5, -14)], 6)
    for count in range(1, MOST_LOCKS + 1):
        common.still(f"l{count}", stamp(lock(count), 44))
    common.animation("selected", lambda t: selection(round(pulse(t), 2)), 8, (48, 48), ticks=3)
