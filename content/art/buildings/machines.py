"""Buildings with moving parts: the spore machine, the automat and the windmill."""

from emblems import coin
from kit import *
from lands._props import *
from lands._stage import *


def globe(x, y, radius, tone):
    """A glass ball, half full of spores, on a brass collar at (x, y)."""
    centre = y - radius - 1
    dust = fill(f"M{x - 12} {centre + 1}q6-3 12 0t12 0v14h-24Z", tone.light)
    dust += highlight(x - radius * 0.45, centre - radius * 0.4, radius * 0.32, 35, 0.95)
    ball = shaded(circle(x, centre, radius), Tone("#e4f8ff", "#b4dcf0"), 1.5, dust, line_for(radius + 2))
    return ball + box(x, y + 1, radius * 1.3, 3.2, GOLD, line=THIN)


def boiler(level, half, height):
    """The copper boiler with its funnel and pipes."""
    drawing = ground_shadow(half + 12) + rod(f"M{half - 2} {-height * 0.6}h5q2 0 2-3v-6", COPPER.light, 2.6)
    funnel = shaded("M-2 0L-6-7H6L2 0Z", GOLD, (2.5, 0), width=1.3)
    funnel += outlined(ellipse(0, -7, 6, 1.8), IRON.dark, 1.2)
    drawing += place(funnel, half + 5, -height * 0.6 - 7)
    if level >= 3:
        drawing += rod(f"M{-half + 2} {-height + 8}h-5q-2 0-2-3v-3", COPPER.light, 2.2)
        drawing += globe(-half - 5, -height + 1, 2.2 + level * 0.8, CYAN)
    drawing += "".join(box(side * (half - 4), 1.5, 5, 6, IRON, line=1.2) for side in (-1, 1))
    band = stroke(f"M-20 {-height + 4}h40", GOLD.light if level >= 2 else COPPER.dark, 2.6)
    band += dots(WOOD.dark, *((x, -height + 4, 0.6) for x in range(-12, 13, 4)))
    band += highlight(-half + 3.5, -height * 0.5, 3, 0, 0.45)
    drawing += box(0, -2, 2 * half, height - 2, COPPER, 7, band, OUTLINE)
    if level >= 2:
        drawing += outlined(circle(3.5, -height + 8, 3.3), IVORY, THIN)
        drawing += stroke(f"M3.5 {-height + 8}l1.5-1.6", RED.dark, 1)
        drawing += box(half + 5, 3, 7, 9, (VIOLET, GOLD, TEAL)[level - 2], 2.5, line=1.2)
        drawing += box(half + 5, -5, 5, 2.6, PLANK, line=1)
    return drawing


def bellows(x, gape):
    """Bellows that blow to the right, into (x, -5)."""
    folds = stroke(f"M0 0L-11 {-gape / 3}M0 0L-11 {gape / 3}", RED.dark, 0.9)
    leather = shaded(f"M0-1L-11 {-gape}Q-8 0-11 {gape}L0 1Z", RED, 0, folds, THIN)
    return place(leather + rod(f"M-12.5 {-gape - 0.6}L0-1.2V1.2L-12.5 {gape + 0.6}", PLANK.light, 1), x, -5)


def sporemachine(level, t, working=False):
    """A boiler that distils spores into a glass globe."""
    half, height, radius = 8.5 + level * 1.2, 16.5 + level * 2.8, 5.8 + level * 1.1
    body = boiler(level, half, height) + globe(0, -height, radius, (PLANK, GOLD, PINK, VIOLET)[level - 1])
    centre = -height - radius - 1
    if level == 4:
        body += shaded(star(0, centre - radius - 2.5, 4.6, 2.2), GOLD, 1, width=THIN)
    fire = outlined(arch(-1, -4, 8, 7), (GOLD, ORANGE)[sway(t, 2) > 0].light if working else IRON.dark, THIN)
    fire += stroke("M-2.3-4v-6M.3-4v-6", width=0.7)
    layers = [body, fire, bellows(1 - half, 3.6 + (1.6 * sway(t, 2) if working else 0))]
    for phase in (0, 1 / 3, 2 / 3) if working else (0,):
        x, y = polar(radius * 0.5, 360 * (t + phase))
        layers.append(speck("spore", t + phase, x, centre + y))
    return layers + (smoke(t, half + 5, -height * 0.6 - 17, 2) if working else [])


def awning(half, y, tone):
    """A striped, scalloped awning whose hem is at y."""
    count = 2 * round(half / 6) + 1
    step = 2 * half / count
    shape = f"M{-half} {y}l3.5-8H{half - 3.5}l3.5 8" + f"a{step / 2} 2.6 0 0 1 {-step} 0" * count + "Z"
    shade = fill(rect(-half, y, 2 * half, 4), INK, 0.14)
    return shaded(shape, tone, 0, stripes(-half, half, count, IVORY) + shade, 1.4)


def cabinet(level, half, height):
    """The vending machine, with a shelf of wares behind glass for each row."""
    drawing = box(0, 0.5, 2 * half, height, Tone("#45cfc4", "#2a9aab"), 2.5, line=OUTLINE)
    rows, columns = (2 if level < 3 else 3), (2 if level < 2 else 3)
    left, top, width, depth = -half + 2.5, -height + 6, 2 * half - 11, height - 13
    drawing += outlined(rect(left, top, width, depth, 1.5), GLASS, THIN)
    for row in range(rows):
        y = top + depth * (row + 1) / rows
        drawing += stroke(f"M{left} {y}h{width}", width=0.7)
        for column in range(columns):
            tone = (RED, GOLD, VIOLET, BLUE)[(row * 2 + column) % 4]
            ware = fill(rect(-0.9, -3, 1.8, 2.6), PLANK.dark)
            ware += fill("M-2.3-2.6c0-3.8 4.6-3.8 4.6 0Z", tone.light)
            drawing += place(ware, left + width * (column + 0.5) / columns, y)
    drawing += outlined(rect(left + 1, -4.8, width - 2, 3, 1), IRON.dark, 0.9)
    drawing += outlined(rect(half - 6.3, top + 1, 3.8, 6, 1), GOLD.light, 0.9)
    drawing += stroke(f"M{half - 4.4} {top + 2.8}v2.4", width=0.8)
    return drawing + outlined(circle(half - 4.4, top + 10.5, 1.5), RED.light, 0.8)


def automat(level, t, working=False):
    """A vending machine under an awning, whose lights chase while it sells."""
    half, height = 10 + level * 1.6, 24.5 + level * 2.8
    body = ground_shadow(half + 8)
    if level >= 3:
        body += box(-half - 4.5, 0.5, 8, 11, RED, 2, line=1.3) + globe(-half - 4.5, -11, 5, PINK)
    if level >= 2:
        body += toadstool(half + 5, -6, 3.8, RED) + crate(half + 5, 1, 8)
    if level == 4:
        body += "".join(pennant(x, -height - 4, 9, RED) for x in (-half + 1, half - 1))
    body += cabinet(level, half, height)
    body += place(coin(), 0, -height - 7 - level * 0.5, 0.2 + level * 0.12) if level >= 2 else ""
    body += awning(half + 3.5, -height + 2, GOLD if level == 4 else RED)
    count, beat = level + 3, round(t * STEPS)
    bulbs = ""
    for index in range(count):
        lit = (index - beat // 2) % 3 == 0 if working else index % 2 == beat // 6
        x = lerp(-half + 1, half - 1, index / (count - 1))
        bulbs += glow(x, -height - 6, 4.5) if lit and working else ""
        bulbs += outlined(circle(x, -height - 6, 1.5), GLOW if lit else ORANGE.dark, 0.8)
    return [body, bulbs, *(twinkles(t, (-3, -5), (half - 4, -height + 9)) if working else [])]


def mill_sail(length):
    """Half a leaf on a spar, pointing up from the hub."""
    shape = f"M0-5Q7-5 7.5 {-length * 0.7}Q7 {-length} 0 {-length}Z"
    veins = stroke("".join(f"M0 {-length * share}l8-3" for share in (0.38, 0.56, 0.74)), GREEN.dark, 0.8)
    blade = shaded(shape, Tone("#b4ec78", GREEN.light), 1.2, veins, 1.2)
    return blade + rod(f"M0 0V{-length}", PLANK.dark, 0.9)


def windmill(level, t):
    """A mill with leaves for sails."""
    half, height, sail = 9 + level * 1.5, 21 + level * 5.5, 15.5 + level * 2.5
    footing = fill(rect(-20, -2 - level * 3, 40, 20), STONE.light) if level >= 2 else ""
    footing += stroke("M-11-3h4M7-5h4M6-1h3", STONE.dark, 1) if level >= 2 else ""
    wall = f"M{-half} 0L{-half * 0.6} {-height}H{half * 0.6}L{half} 0Q0 4 {-half} 0Z"
    body = ground_shadow(half + 8) + shaded(wall, CREAM, (4.5, 0), footing) + door(0, 1.8, 7.5, 10.5)
    if level == 3:
        body += box(0, -13, 29, 4.5, PLANK, inside=stripes(-14, 14, 13, BARK.dark), line=1.2)
    body += dome(0, -height + 1, half + 2, (ORANGE, RED, BLUE)[level - 1], 14)
    body += sack(half + 3, 3, 0.8) if level >= 2 else ""
    body += sack(-half - 3, 3, 0.9) + sack(half + 8, 5, 0.65) if level == 3 else ""
    # Two sails pass in a loop, so the second half of it repeats the first.
    turn = round(t * STEPS) % (STEPS // 2) / (STEPS // 2)
    blade = mill_sail(sail)
    sails = "".join(place(blade, rotate=(index + turn + 0.5) * 90) for index in range(4))
    return [body, place(sails + outlined(circle(0, 0, 2.6), GOLD.light, 1.2), y=-height - 1)]


def declare(art):
    add_building(art, sporemachine, 4, works=True)
    add_building(art, automat, 4, works=True)
    add_building(art, windmill, 3)
