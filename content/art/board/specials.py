"""Bombs, locks and the selection frame."""

from effects._pieces import Stamps, cord, twinkle
from kit import *

IRON = Tone("#6d6494", "#403660")
BOMB_ARROWS = {"b1": (90, 270), "b2": (0, 180), "b3": (0, 90, 180, 270)}
MOST_LOCKS = 6


def bomb(kind):
    """A bomb whose arrows show what it clears. A pale rim lifts it off the dark board."""
    head = "M-1.7 1V-5.5H-4.3L0-11L4.3-5.5H1.7V1Z"
    arrows = "".join(place(fill(head, "#ffd84a"), y=2.5, rotate=angle) for angle in BOMB_ARROWS[kind])
    fuse = cord("M8-10Q9-15 13-14", CREAM.dark, 1.2)
    neck = place(shaded(rect(-4, -17, 8, 6, 1.5), STONE, (2, 0), width=1.3), y=2.5, rotate=32)
    ball = shaded(circle(0, 2.5, 14.5), IRON, 2.5, highlight(-8, -5, 3.2, 42) + arrows)
    return fill(circle(0, 2.5, 16.8), "#ffe9a8", 0.85) + fuse + neck + ball


def fuse_spark(t):
    """The flicker at the end of a fuse."""
    flare = outlined(star(0, 0, 5 + wave(t, 2, 0.25), 2.6, 6), ORANGE.light, 0.6)
    return place(flare, rotate=60 * t) + twinkle(0, 0, 4 + wave(t))


def chain():
    """One diagonal of chain across a tile."""
    rings = "".join(rect(x - 4.2, -2.4, 8.4, 4.8, 2.4) for x in (-19, -7, 7, 19))
    bars = "".join(f"M{x - 3} 0h6" for x in (-13, 0, 13))
    return "".join(stroke(line, INK, 3.4) + stroke(line, "#dcd8ea", 1.5) for line in (rings, bars))


def lock(count):
    """Chains and a padlock whose pips, laid out as on a die, count the matches that open it."""
    pair, corners = [(-3.6, -2.4), (3.6, 2.4)], [(x, y) for x in (-3.6, 3.6) for y in (-2.4, 2.4)]
    pips = {1: [], 2: pair, 3: pair, 4: corners, 5: corners, 6: corners + [(0, -2.4), (0, 2.4)]}[count]
    pips = pips + [(0, 0)] * (count % 2)
    face = fill("".join(circle(x, y, 1.45) for x, y in pips), INK)
    padlock = cord("M-4-5V-7A4 4 0 0 1 4-7V-5", "#dcd8ea", 1.2)
    padlock += shaded(rect(-7.5, -5.8, 15, 11.6, 3), GOLD, 1.2, face, 1.4)
    frost = fill(rect(-20.5, -20.5, 41, 41, 8), STONE.light, 0.22)
    return frost + place(chain(), rotate=45) + place(chain(), rotate=-45) + place(padlock, 0, 13.5)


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
