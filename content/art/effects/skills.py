"""What each skill looks like as it lands. All are drawn around (0, 0), coming from the left."""

from board.tiles import DROP, FLAME, SHIELD
from effects._pieces import Stamps, around, cloud, cord, leaf, plus, ring
from kit import *

CANVAS = (100, 100)
LIFT = 18  # From the sprite's origin up to the fighter's middle.
FEET = 32
ACID = Tone("#b5e655", "#74b23e")
ASH = Tone("#b9b2c6", "#8a829f")
RAINBOW = (RED, ORANGE, GOLD, GREEN, WATER, VIOLET)


def impact(t, tone, radius=22):
    """A jagged flash that swells and shrinks, while 0 < t < 1."""
    size = radius * keyframes(t, (0, 0.6), (0.35, 1), (1, 0.15))
    flash = outlined(star(0, 0, size, size * 0.55, 8), tone.light, 1.2)
    flash += fill(star(0, 0, size * 0.6, size * 0.33, 8), IVORY)
    return flash if 0 < t < 1 else ""


def scatter(stamp, t, colour, count=6):
    """Sparks flying outward, while 0 < t < 1."""
    places = around(count, lerp(12, 33, ease_out(t)), 20) if 0 < t < 1 else ()
    return [stamp.twinkle(x, y, 7 * (1 - t) + 1, colour) for x, y in places]


def stream(stamp, t, drawing, size, paths):
    """The drawing travels each (from, to) path in turn, and shrinks at both ends of it."""
    parts = []
    for index, (start, end) in enumerate(paths):
        delay = 0.4 * index / len(paths)
        age = during(t, delay - 0.05, delay + 0.6)
        if 0 < age < 1:
            picture = place(drawing, scale=1 if 0.2 < age < 0.8 else 0.6)
            parts.append(stamp(picture, size, lerp(start[0], end[0], age), lerp(start[1], end[1], age)))
    return parts


def stat_arrows(stamp, t, tone, direction):
    """Arrows that rise (direction -1) or sink (1)."""
    arrow = shaded("M-3-7H3V0H7L0 8L-7 0H-3Z", tone, 1.5, width=1.2)
    paths = [((x, y - 14 * direction), (x, y + 14 * direction)) for x, y in ((-20, 0), (20, -4), (0, -12))]
    return stream(stamp, t, place(arrow, scale=(1, direction)), 20, paths)


def cap_bash(stamp, t):
    """A mushroom mallet winds up and slams."""
    spots = fill(circle(8, -41, 2.6) + circle(11, -33, 2), IVORY)
    head = shaded(rect(-11, -43, 16, 14, 4), CREAM, 2.5)
    head += shaded("M3-51C22-50 22-22 3-21Q0-36 3-51Z", RED, 2.5, spots)
    angle = keyframes(t, (0, 5), (0.15, -12), (0.42, 78), (0.6, 68))
    mallet = place(cord("M-2 0V-30", WOOD.light, 3.5) + head, -32, -16, 0.85, angle) if t < 0.7 else ""
    parts = [impact(during(t, 0.35, 0.85), GOLD), place(mallet, y=12)]
    return parts + scatter(stamp, during(t, 0.45, 1), GOLD.light)


def leaf_dart(stamp, t):
    """Leaves streak in, each with its own small hit."""
    dart = stroke("M-19-2H-11M-17 2H-11", "#e2ffc4", 1.4) + place(leaf(), 3, scale=1.3)
    parts = []
    for index, y in enumerate((-12, 12, 0)):
        age = during(t, index * 0.18 - 0.05, index * 0.18 + 0.62)
        if 0 < age < 0.55:
            parts.append(stamp(dart, (42, 16), lerp(-40, 4, age / 0.55), y))
        elif 0 < age < 1:
            parts.append(stamp(impact(0.3 if age < 0.8 else 0.7, GREEN, 14), 32, 8, y))
    return parts


def spore_bolt(stamp, t):
    """A violet comet bursts into spores."""
    if t < 0.4:
        tail = fill("M0-9Q-16-8-30 0Q-16 8 0 9Z", "#dcb0ff", 0.8)
        comet = tail + shaded(circle(0, 0, 9), VIOLET, 2.5, highlight(-2, -3, 3))
        return [stamp(place(comet, 10, rotate=18), (48, 32), lerp(-34, -6, t / 0.4), lerp(-10, 0, t / 0.4))]
    age = during(t, 0.35, 1)
    puffs = cloud([(x, y, 11 * (1 - age)) for x, y in around(7, lerp(8, 28, ease_out(age)))], VIOLET)
    return [puffs, impact(during(age, 0, 0.5), PINK, 16)] + scatter(stamp, age, "#e7c4ff", 5)


def ember_burst(stamp, t):
    """Three flames leap from the ground."""
    flame = shaded(
        FLAME,
        ORANGE,
        3,
        place(fill(FLAME, GOLD.light), y=7, scale=0.6) + fill(ellipse(0, 12, 4, 5), GLOW),
        1.2,
    )
    fire = ""
    for x, height, delay in ((-19, 1.05, -0.06), (19, 1.15, 0.08), (0, 1.75, 0)):
        size = height * pulse(during(t, delay, delay + 0.88)) ** 0.7
        fire += place(flame, x, FEET - 17, (size * 0.8 * (-1) ** round(t * 8), size), pivot=(0, 17))
    paths = [((x, 6), (x * 1.4, -34)) for x in (-16, 18, -5, 8)]
    return [fire] + stream(stamp, t, outlined(circle(0, 0, 2.2), GOLD.light, 0.8), 8, paths)


def moon_slash(stamp, t):
    """Two crescents cross."""
    parts = []
    for start, flip in ((-0.08, 1), (0.22, -1)):
        age = during(t, start, start + 0.62)
        belly = 26 * (1 - ease_in(age))
        blade = f"M0-34Q{8 + belly:g} 0 0 34Q8 0 0-34Z"
        cut = outlined(blade, TEAL.light, 1.1) + fill(f"M0-34Q{8 + belly / 2:g} 0 0 34Q8 0 0-34Z", WHITE)
        swept = clipped(cut, rect(-5, -36, 40, 72 * clamp(age * 2.6)))
        parts.append(place(place(swept, -7, rotate=-38), scale=(flip, 1)) if 0 < age < 1 else "")
    return parts + scatter(stamp, during(t, 0.5, 1), TEAL.light)


def star_fall(stamp, t):
    """Stars rain down and burst."""
    trail = stamp(fill("M-14-20L5-3L-4 4Z", GLOW, 0.75), (30, 42))
    parts = []
    for index, (x, y) in enumerate(((-10, 12), (20, 4), (-2, -6), (10, 18))):
        age = during(t, index * 0.14 - 0.05, index * 0.14 + 0.56)
        if 0 < age < 0.65:
            left = 1 - age / 0.65
            falling = stamp.star(x - 26 * left, y - 38 * left, 9)
            parts += [{**trail, "x": falling["x"], "y": falling["y"]}, falling]
        elif 0 < age < 1:
            parts.append(stamp(impact(0.3 if age < 0.85 else 0.7, GOLD, 14), 32, x, y))
    return parts


def prism_ray(stamp, t):
    """A rainbow fans out from a point of light."""
    width, end = 4.2 * pulse(during(t, -0.08, 0.9)) ** 0.6, lerp(-20, 14, ease_out(during(t, 0, 0.3)))
    beam = "".join(
        fill(
            polygon(
                (-42, 0),
                (end, (index - 3) * width),
                (end + 3, (index - 2.5) * width),
                (end, (index - 1.9) * width),
            ),
            tone.light,
        )
        for index, tone in enumerate(RAINBOW)
    )
    hit = place(impact(during(t, 0.2, 0.9), Tone(WHITE, WHITE), 19), 14)
    parts = [beam, hit, stamp.twinkle(-40, 0, width * 2.2, WHITE)]
    return parts + scatter(stamp, during(t, 0.45, 1), PINK.light)


def dew_mend(stamp, t):
    """Dew falls, ripples, and rises again as health."""
    drop = place(shaded(DROP, WATER, 4, highlight(-5, 2, 5), 3), scale=0.42)
    drops = stream(stamp, during(t, 0, 0.6), drop, 18, [((x, -34), (x, 16)) for x in (0, -17, 17)])
    spread = during(t, 0.25, 0.9)
    ripple = place(ring(lerp(8, 30, spread), 5 * pulse(spread), "#c9f2ff"), y=FEET - 4, scale=(1, 0.3))
    cross = shaded(plus(7), GREEN, 1.3, width=1.2)
    paths = [((x, y), (x, y - 34)) for x, y in ((-18, 16), (17, 20), (0, 4))]
    return [ripple] + drops + (stream(stamp, during(t, 0.3, 1), cross, 18, paths) if t > 0.3 else [])


def bark_skin(stamp, t):
    """Three planks close into a shield."""
    grain = stroke("M-5-16V16M5-16V16", INK, 0.7) + stroke("M-10-8V0M0-11V-6M0 6V12M9-6V3", WOOD.dark, 0.8)
    shield = place(
        shaded(SHIELD, WOOD, 2, grain, 1) + shaded(circle(0, 0, 3), GOLD, 0.8, width=0.8), scale=1.6
    )
    gap = 20 * (1 - ease_in(during(t, 0, 0.4)))
    planks = [
        stamp(
            place(clipped(shield, rect(16 * side - 8, -30, 16, 60)), -16 * side),
            (16, 58),
            side * (16 + gap),
            0 if side else -gap,
        )
        for side in (-1, 0, 1)
    ]
    return (planks if t < 0.85 else []) + scatter(stamp, during(t, 0.4, 1), GLOW)


def tendril(t, tone, width, leaves):
    """A winding, tapering stalk grown `t` of its way up from (0, 0)."""
    count = round(14 * t)
    points = [(7 * wave(step / 11) + step * 0.3, -3.8 * step) for step in range(count + 1)]
    pieces = [(polyline(*points[step : step + 2]), lerp(width, 1.2, step / count)) for step in range(count)]
    drawing = "".join(
        place(place(leaf(), 9), *points[step], 0.65, -30 - 120 * (step % 2))
        for step in leaves
        if step <= count
    )
    for colour, extra, x in ((INK, 2.6, 0), (tone.dark, 0, 0), (tone.light, -1, -0.5)):
        drawing += place("".join(stroke(line, colour, thickness + extra) for line, thickness in pieces), x)
    return drawing


def growth(t):
    """Up, held, and gone again, in few enough sizes to share their pictures."""
    return round(4 * keyframes(t, (0, 0.2), (0.4, 1), (0.7, 1), (1, 0))) / 4


def either_side(stamp, stalk, distance):
    """A stalk rooted on each side of the fighter's feet."""
    return [stamp(place(stalk, y=FEET), (44, 76), -side * distance, flip_x=side < 0) for side in (1, -1)]


def wild_growth(stamp, t):
    """Vines climb, and arrows with them."""
    parts = either_side(stamp, tendril(growth(t), GREEN, 4, (3, 6, 9, 14)), 24)
    return parts + stat_arrows(stamp, t, GOLD, -1)


def acid_mist(stamp, t):
    """A sour cloud boils up, and arrows sink."""
    size = pulse(during(t, -0.1, 1)) ** 0.6
    balls = [
        (x, y * 0.55 - 10, size * (11 + 2 * wave(t, 1, x / 20))) for x, y in around(7, 12 + 9 * t, 60 * t)
    ]
    bubbles = "".join(place(ring(2.6 * size, 1, IVORY), x, y * 0.6 - 12) for x, y in around(3, 13, -90 * t))
    mist = place(cloud(balls + [(0, -10, 14 * size)], ACID) + bubbles, opacity=0.9)
    return [mist] + stat_arrows(stamp, t, VIOLET, 1)


def root_snare(stamp, t):
    """Roots whip out of the earth and close in."""
    root = tendril(growth(t), WOOD, 7, ())
    mound = cloud([(x, 0, 6 - abs(x) / 9) for x in (-27, 27, -18, 18, -9, 9, 0)], SOIL)
    rootlet = place(tendril(growth(t), tinted(WOOD, INK, 0.15), 7, (8,)), scale=(-0.8, 0.65))
    grip = during(t, 0.3, 0.5)
    roots = either_side(stamp, rootlet, 24) + either_side(stamp, root, lerp(20, 5, grip))
    return roots + [stamp(mound, (66, 18), y=FEET)]


def wither(stamp, t):
    """Grey wisps rise and a dry leaf falls."""
    wisp = "M0 9Q-5 4 0 0T0-9"
    wisp = stroke(wisp, ASH.dark, 4) + stroke(wisp, ASH.light, 2.2)
    wisps = [stamp(wisp, (12, 24), x, y - 16 * t) for x, y in ((-18, 6), (0, -10), (18, 2))]
    dry = stamp(place(leaf(SOIL), rotate=lerp(-30, 60, t)), 24, 6 * wave(t), lerp(-14, 28, t))
    return wisps + [dry]


SKILLS = (
    cap_bash, leaf_dart, spore_bolt, ember_burst, moon_slash, star_fall,
    prism_ray, dew_mend, bark_skin, wild_growth, acid_mist, root_snare,
)  # fmt: skip


def lifted(layer):
    """A drawing or a part, moved up to the fighter's middle."""
    return place(layer, y=-LIFT) if isinstance(layer, str) else {**layer, "y": layer["y"] - LIFT}


def declare(art):
    common = art.sprites("sprite_common")
    stamp = Stamps(common, "skill")

    def add(skill, frames, ticks):
        def draw(t):
            return [lifted(layer) for layer in skill(stamp, t)] if t < 1 else []

        origin = (CANVAS[0] / 2, CANVAS[1] / 2 + LIFT)
        common.animation(f"fx_{skill.__name__}", draw, frames, CANVAS, origin, ticks, loop=False)

    for skill in SKILLS:
        add(skill, 10, 2)
    add(wither, 5, 1.6)
