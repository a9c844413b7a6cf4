"""Pops, blasts and celebrations."""

import random

from effects._pieces import CONFETTI, Stamps, around, cloud, ring, twinkle
from kit import *

SMOKE = Tone("#cfc5dc", "#9a8fb3")
RAY_COUNT = 10
RAY_STEPS = 12
# Where each firework bursts, how wide, and its colour.
FIREWORKS = (
    (-92, -36, 52, GOLD),
    (84, -50, 54, PINK),
    (-40, 40, 44, TEAL),
    (98, 42, 44, GREEN),
    (0, -58, 46, ORANGE),
)


def clear_pop(t):
    """A flash, a ring and sparks."""
    reach = lerp(10, 23, ease_out(t))
    flash = fill(circle(0, 0, 13), WHITE, 0.9) if t == 0 else ""
    sparks = "".join(twinkle(x, y, 8 * (1 - t)) for x, y in around(6, reach, 15))
    dots = "".join(fill(circle(x, y, 2.4 * (1 - t)), GOLD.light) for x, y in around(6, reach + 3, 45))
    return flash + ring(reach - 2, 5 * (1 - t) ** 2, IVORY) + dots + sparks


def explosion(t):
    """A flash swells into a fireball, which breaks up into smoke."""
    if t < 0.1:
        return outlined(star(0, 0, 24, 12, 8), GOLD.light) + fill(star(0, 0, 15, 8, 8), WHITE)
    size, reach = keyframes(t, (0, 8), (0.35, 13), (1, 0)), lerp(7, 27, ease_out(t))
    cooled = during(t, 0.35, 0.65)
    tone = Tone(mix(ORANGE.light, SMOKE.light, cooled), mix(ORANGE.dark, SMOKE.dark, cooled))
    balls = [(x, y, size * (1 - index % 3 * 0.13)) for index, (x, y) in enumerate(around(7, reach, 10))]
    heart = 20 * (1 - during(t, 0.2, 0.62))
    core = fill(star(0, 0, heart, heart * 0.7, 7), GOLD.light) + fill(circle(0, 0, heart * 0.5), GLOW)
    sparks = "".join(twinkle(x, y, 6 * (1 - t), GOLD.light) for x, y in around(5, lerp(24, 34, t), 40))
    return cloud(balls + [(0, 0, heart)], tone) + core + sparks


def electric_in(t):
    """Zigzags rush inward and meet in a flash."""
    tip, length = lerp(15, 2, t), 12 * (1 - ease_in(t))
    zigzag = polyline((0, -tip), (2.5, -tip - length * 0.4), (-2.5, -tip - length * 0.6), (0, -tip - length))
    bolt = stroke(zigzag, WATER.light, 3.4) + stroke(zigzag, WHITE, 1.4) if t < 0.7 else ""
    bolts = "".join(place(bolt, rotate=60 * index + 40 * t) for index in range(6))
    flash = keyframes(t, (0, 0), (0.75, 20), (1, 0))
    return glow(0, 0, flash, "#c9f2ff") + bolts + twinkle(0, 0, flash, "#c9f2ff")


def confetti(stamp, t, count, reach):
    """Scraps of paper thrown up from (0, 0), tumbling as they fall."""
    chance = random.Random(4)
    parts = []
    for index in range(count if 0 < t < 1 else 0):
        x, y = polar(reach * chance.uniform(0.5, 1) * ease_out(t), lerp(-85, 85, index / (count - 1)))
        scrap = outlined(rect(-2.6, -1.6, 5.2, 3.2, 0.8), CONFETTI[index % len(CONFETTI)].light, 0.7)
        turned = place(scrap, rotate=45 * ((index + round(t * 9)) % 4), scale=1 if t < 0.8 else 0.6)
        parts.append(stamp(turned, 8, x, y + reach * 0.7 * t * t))
    return parts


def ribbon_cutting(stamp, t):
    """A ribbon with a bow stretches, snaps and falls away."""
    snap = during(t, 0.25, 0.85)
    band = shaded("M-36-4H0L-3 0L0 4H-36Z" if snap else rect(-36, -4, 37, 8, 1), RED, (0, 2.5), width=1.3)
    half = (
        place(band, scale=(1 - 0.9 * snap, 1), rotate=70 * ease_out(snap), pivot=(-36, 0)) if snap < 1 else ""
    )
    parts = [half, mirrored(half)]
    if not snap:
        parts.append(place(bow(RED), scale=0.8 + 1.4 * t))
    parts += confetti(stamp, during(t, 0.22, 1), 18, 40)
    return parts + [stamp.twinkle(0, 0, 14 * pulse(during(t, 0.2, 0.45)))]


def bow(tone):
    """A bow knotted at (0, 0)."""
    loop = shaded("M0 0C-6-14-20-12-16-2Q-13 5 0 0Z", tone, 2, stroke("M-3-1L-9-4", tone.dark, 1.5))
    return loop + mirrored(loop) + shaded(rect(-3.5, -4.5, 7, 7.5, 3), tone, 1.2)


def circle_spark(stamp, t):
    """A widening, turning ring of stars."""
    reach = lerp(6, 33, ease_out(t))
    size = keyframes(t, (0, 3), (0.35, 7), (1, 0))
    stars = [stamp.star(x, y, size) for x, y in around(8, reach, 50 * t)]
    sparks = [stamp.twinkle(x, y, size * 0.7) for x, y in around(8, reach * 0.7, 22 + 50 * t)]
    return [ring(reach * 0.9, 3 * (1 - during(t, 0, 0.6)), GLOW, 0.8)] + sparks + stars


def firework(stamp, t):
    """Rockets rise and burst one after another."""
    parts = []
    for index, (x, y, reach, tone) in enumerate(FIREWORKS):
        age = (t - index / len(FIREWORKS)) % 1
        if age < 0.15:
            rise = 55 * (1 - ease_out(age / 0.15))
            parts += [stamp.twinkle(x, y + rise + 7 * step, 5 - step) for step in range(3)]
        elif age < 0.75:
            parts += firework_burst(stamp, (x, y), reach, tone, during(age, 0.15, 0.75))
    return parts


def firework_burst(stamp, centre, reach, tone, t):
    """Stars that trail sparks, and sink as they fade."""
    x, y = centre[0], centre[1] + 12 * t * t
    spread, size = reach * (1 - (1 - t) ** 3), keyframes(t, (0, 4), (0.3, 6), (0.6, 6), (1, 1))
    parts = [stamp.twinkle(x, y, 14)] if t < 0.15 else []
    for share in (0.5, 0.76):
        parts += [
            stamp.twinkle(x + dx, y + dy, size * share * 1.2, tone.light)
            for dx, dy in around(10, spread * share)
        ]
    return parts + [stamp.star(x + dx, y + dy, size, tone) for dx, dy in around(10, spread)]


def rays(stamp, t):
    """A wheel of light. Half of it is stored, for half of its turn: mirroring gives the rest."""
    step = round(t * RAY_STEPS)
    late = step > RAY_STEPS / 2
    angle = min(step, RAY_STEPS - step) * 360 / RAY_COUNT / RAY_STEPS
    beams = "".join(
        polygon((0, 0), polar(90, angle + middle - 9), polar(90, angle + middle + 9))
        for middle in range(0, 360, 360 // RAY_COUNT)
    )
    light = glow(0, 0, 80, "#ffe27a")
    half = place(clipped(light + light, beams) + glow(0, 0, 52, GLOW, 0.8), y=40)
    return [
        stamp(half, (160, 80), y=-40, flip_x=late),
        stamp(half, (160, 80), y=40, flip_x=not late, flip_y=True),
    ]


def declare(art):
    common = art.sprites("sprite_common")
    stamp = Stamps(common, "burst")
    common.animation("clear_pop", clear_pop, 5, (60, 60), loop=False)
    common.animation("explosion", explosion, 8, (76, 76), ticks=1.5, loop=False)
    common.animation("electric_in", electric_in, 5, (56, 56), loop=False)
    common.animation("ribbon_cutting", lambda t: ribbon_cutting(stamp, t), 12, (84, 70), loop=False)
    common.animation("circle_spark", lambda t: circle_spark(stamp, t), 9, (80, 80), loop=False)
    common.animation("firework", lambda t: firework(stamp, t), 30)
    common.animation("ray", lambda t: rays(stamp, t), RAY_STEPS)
