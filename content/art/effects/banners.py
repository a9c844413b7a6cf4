"""The wordless headings of a won or lost board or duel."""

from board.tiles import SHIELD
from effects._pieces import Stamps, cloud, gold_star, leaf
from kit import *

GREY = Tone("#a9a3c2", "#7f789f")
RAIN_CLOUD = Tone("#c3c8e0", "#8e94bb")
FADED_CAP = Tone("#c98a94", "#9c6580")
# The stars of a cleared board: place, radius, tilt, and when each pops in.
STARS = ((-56, -6, 25, -16, 0.15), (0, -17, 32, 0, 0.35), (56, -6, 25, 16, 0.55))


def ribbon(stamp, tone, y):
    """An arched ribbon 232 wide. One half is stored, and mirrored."""
    tail = shaded("M78-2L115 4L105 16L113 30L76 23Z", tinted(tone, INK, 0.18), (0, 3), width=2)
    fold = outlined("M92 16L76 23V12Z", mix(tone.dark, INK, 0.5), 2)
    trim = stroke("M-92-7Q0-25 92-7M-92 11Q0-7 92 11", GOLD.light if tone == RED else IVORY, 1.3, 0.8)
    band = shaded("M-92-11Q0-29 92-11V16Q0-2-92 16Z", tone, (0, 3), trim, 2)
    half = place(tail + fold + band, -58, -5)
    return [stamp(half, (116, 54), 58, y + 5), stamp(half, (116, 54), -58, y + 5, flip_x=True)]


def cleared(stamp, t):
    """Three stars pop onto a ribbon."""
    parts = ribbon(stamp, RED, 18 + 14 * (1 - overshoot(during(t, 0, 0.15))))
    for x, y, radius, tilt, start in STARS:
        age = during(t, start, start + 0.2)
        if age > 0:
            size = 0.5 if age < 0.3 else 1.15 if age < 0.7 else 1
            parts.append(
                stamp(place(gold_star(radius), scale=size, rotate=tilt), 2 * round(radius * size) + 6, x, y)
            )
        spray = during(t, start + 0.08, start + 0.42)
        for angle in (-70, -25, 25, 70) if 0 < spray < 1 else ():
            dx, dy = polar(radius * (0.8 + 0.45 * spray), angle)
            parts.append(stamp.twinkle(x + dx, y + dy, 7 * pulse(spray)))
    return parts


def wilted(droop):
    """A sad mushroom standing on (0, 0), its cap slipping."""
    eyes = stroke("M-8-14q2.5 2.5 5 0M3-14q2.5 2.5 5 0M-2.5-6q2.5-2.5 5 0", width=1.4)
    stem = shaded("M-10-28C-12-16-16-5-12 0Q0 3 12 0C16-5 12-16 10-28Z", CREAM, (4, 0), eyes)
    spots = fill(circle(-12, -8, 4) + circle(3, -15, 3.2) + circle(14, -5, 3), CREAM.light)
    cap = shaded("M-26 6C-28-28 28-28 26 6Q21 1 15 3Q0-3-15 3Q-21 1-26 6Z", FADED_CAP, (4, 2.5), spots)
    return stem + place(cap, 3 * droop, -26 + droop, rotate=14 * droop)


def rain_cloud(stamp, x, y):
    """A small grey cloud."""
    balls = ((-21, 4, 8), (-10, -2, 11), (7, -3, 12), (21, 4, 8), (-6, 5, 8), (9, 5, 8))
    return stamp(cloud(balls, RAIN_CLOUD), (64, 34), x, y)


def drizzle(stamp, t, columns, top, fall):
    """Drops that fall over and over."""
    drop = outlined("M0-4Q2.5 0 2.2 1.5A2.2 2.2 0 0 1-2.2 1.5Q-2.5 0 0-4Z", WATER.light, 0.8)
    return [stamp(drop, (6, 10), x, top + fall * ((t + index * 0.37) % 1)) for index, x in enumerate(columns)]


def failed(stamp, t):
    """Clouds gather over a drooping mushroom."""
    arrived = ease_out(during(t, 0, 0.4))
    droop = round(during(t, 0.25, 0.75) * 3) / 3
    rain = drizzle(stamp, 2 * t, (-66, -52, -38, 38, 52, 66), -22, 28) if t > 0.3 else []
    clouds = [rain_cloud(stamp, side * lerp(86, 50, arrived), -32) for side in (-1, 1)]
    mushroom = stamp(place(wilted(droop), y=28, scale=1.25), (76, 66), y=-12)
    return rain + ribbon(stamp, GREY, 18) + clouds + [mushroom]


def cup():
    """The gold cup, around (0, 0)."""
    handle = "M24-30C50-36 46-2 17 2"
    handle = stroke(handle, INK, 9) + stroke(handle, GOLD.dark, 5)
    foot = shaded("M-6 8H6Q5 22 16 28H-16Q-5 22-6 8Z", GOLD, (4, 0), width=2)
    plinth = shaded(rect(-22, 27, 44, 13, 3), WOOD, 3, fill(rect(-10, 31, 20, 5, 1.5), GOLD.light), 2)
    crest = fill("M-12-13C-12-31 12-31 12-13Q0-10-12-13Z" + rect(-3.5, -13, 7, 11, 2.5), GOLD.dark)
    crest += fill(circle(-5, -18, 2.2) + circle(4, -21, 1.8), GOLD.light) + highlight(-19, -18, 8, -8)
    bowl = shaded("M-28-38H28C29-6 18 13 0 13C-18 13-29-6-28-38Z", GOLD, (6, 3), crest, 2)
    drawing = handle + mirrored(handle) + foot + plinth + bowl
    return drawing + shaded(rect(-32, -43, 64, 9, 4.5), GOLD, 2.5, width=2)


def laurel():
    """The right-hand branch of a wreath, around (0, 0)."""
    branch = stroke("M-26 36Q22 26 14-28", INK, 4.4) + stroke("M-26 36Q22 26 14-28", GREEN.dark, 1.8)
    for x, y, angle in ((14, -32, -95), (15, -12, -88), (10, 6, -68), (0, 21, -45), (-14, 31, -22)):
        for turn in (0,) if y < -30 else (-36, 36):
            branch += place(place(leaf(), 9), x, y + 2, 0.95, angle + turn)
    return branch


def dropping(t):
    """How far above its place something is that drops in and bounces."""
    return -keyframes(t, (0, 44), (0.45, -5), (0.7, 4), (1, 0))


def victory(stamp, arrival, t=0):
    """The cup between laurels."""
    spread = 50 * ease_out(during(arrival, 0.3, 1))
    wreath = [stamp(laurel(), (68, 102), side * spread, -8, flip_x=side < 0) for side in (-1, 1)]
    parts = (wreath if arrival > 0.4 else []) + ribbon(stamp, RED, 35)
    parts += [stamp(cup(), (92, 90), y=dropping(arrival) - 14)]
    glints = ((-24, -52), (88, -30), (20, -22), (-92, -18), (40, -54), (-48, -36))
    return parts + (stamp.glints(glints, t) if arrival == 1 else [])


def cracked_shield():
    """A shield split from the top, around (0, 0)."""
    rim = place(stroke(SHIELD, "#c9cde6", 1.2), scale=0.76)
    crack = fill("M1-18L-3-9L2-4L-2 2L1 10L0.5 2L5-4.5L1-9.5L6-17Z", INK)
    return place(
        shaded(SHIELD, Tone("#93a3cf", "#6875a8"), (3, 1.5), rim + crack, 0.9), scale=2.3, rotate=-10
    )


def defeat(stamp, arrival, t=0):
    """A cracked shield and a wilted mushroom in the drizzle."""
    rain = drizzle(stamp, t, (-94, -80, -66, 64, 78, 92), -34, 54) if arrival == 1 else []
    clouds = [rain_cloud(stamp, side * lerp(90, 78, arrival), -42) for side in (-1, 1)]
    shield = stamp(cracked_shield(), (78, 86), -20, dropping(arrival) - 12)
    mushroom = stamp(place(wilted(1), y=28, scale=1.25), (76, 66), 26, dropping(during(arrival, 0.15, 1)) + 3)
    return rain + clouds + ribbon(stamp, GREY, 35) + [shield, mushroom]


def declare(art):
    common = art.sprites("sprite_common")
    stamp = Stamps(common, "banner")
    common.animation("clear", lambda t: cleared(stamp, t), 30, loop=False)
    common.animation("failed", lambda t: failed(stamp, t), 18, loop=False)
    for name, scene in (("victory", victory), ("defeat", defeat)):
        common.animation(f"{name}_begin", lambda t: scene(stamp, t), 10, ticks=1.5, loop=False)
        common.animation(f"{name}_loop", lambda t: scene(stamp, 1, t), 18)
