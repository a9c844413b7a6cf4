"""What flies to the counters, and the present of a won board."""

import math

from effects._pieces import Stamps
from effects.bursts import bow, confetti
from emblems import coin, gem, mushroom
from kit import *


def spinning_coin(t):
    """Two half turns, ending face on."""
    width = round(max(0.25, abs(math.cos(2 * math.pi * t))), 2)
    edge = outlined(ellipse(2.5 * (1 - width), 0, 11 * width, 11), GOLD.dark)
    return edge + place(coin(), scale=(1.1 * width, 1.1))


def box():
    """The present without its lid, standing on (0, 0)."""
    dots = fill("".join(circle(x, y, 2.2) for x, y in ((-16, -22), (-12, -9), (13, -20), (16, -8))), IVORY)
    band = outlined(rect(-5, -36, 10, 40), GOLD.light, 1.2)
    return shaded(rect(-23, -33, 46, 33, 4), RED, (5, 3), dots + band)


def lid():
    """The lid and its bow, resting on (0, 0)."""
    band = outlined(rect(-6, -14, 12, 16), GOLD.light, 1.2) + stroke("M-23-8.5H-11", WHITE, 1.6, 0.5)
    return shaded(rect(-27, -12, 54, 12, 3.5), RED, (4, 2.5), band) + place(bow(GOLD), y=-14, scale=1.15)


def wobbling_box(t):
    """A shake, then a rest."""
    tilt = round(7 * wave(during(t, 0, 0.6), 2)) if t < 0.6 else 0
    return ground_shadow(27, y=30) + place(box() + place(lid(), y=-30), y=29, rotate=tilt)


def opening_box(stamp, t):
    """The lid jumps off and light pours out."""
    inside = outlined("M-23-32L-19-39H19L23-32Z", "#7c2740") + glow(0, -36, 24, GLOW)
    parts = [ground_shadow(27, y=30) + place(inside + box(), y=29)]
    flight = place(lid(), 26 * t, -1 - 34 * ease_out(t), 1 - ease_in(t), 50 * t)
    glints = [
        stamp.twinkle(x * t, -8 + y * t, size * t)
        for x, y, size in ((-17, -14, 6), (2, -22, 8), (18, -11, 5))
    ]
    return parts + [flight] + confetti(stamp, t, 12, 42) + glints


def declare(art):
    common = art.sprites("sprite_common")
    stamp = Stamps(common, "reward")

    def glinting_gem(t):
        return [stamp(place(gem(), scale=1.08), 26), stamp.twinkle(lerp(-6, 7, t), -5, 7 * abs(wave(t)))]

    def wiggling_cap(t):
        return place(place(mushroom(), y=13.5), scale=0.78, rotate=round(14 * wave(t, 2)))

    common.animation("coin", spinning_coin, 13, (26, 26), ticks=24 / 13, loop=False)
    common.animation("gem", glinting_gem, 12, loop=False)
    common.animation("collect_mushroom", wiggling_cap, 12, (30, 30), loop=False)
    common.animation("giftbox", wobbling_box, 20, (80, 80))
    common.animation("giftbox_open", lambda t: opening_box(stamp, t), 6, (110, 130), loop=False)
