"""Buildings that keep things: the museum, the goblin's hut, the storehouse and the library."""

from emblems import coin, gem
from kit import *
from lands._props import *
from lands._stage import *

MARBLE = Tone("#fffaf0", "#e3d2bc")
HIDE = Tone("#8fae5a", "#62844a")


def portico(half, height, columns):
    """Steps, columns and the beam that they carry."""
    drawing = box(0, -3, 2 * half - 2, height - 3, Tone("#c9a888", "#b08e78"))
    drawing += outlined(arch(0, -4, 6, min(12, height - 9)), LAMP, 1)
    for index in range(columns):
        x = lerp(2.5 - half, half - 2.5, index / (columns - 1))
        drawing += box(x, -3, 4, height - 4, MARBLE, 0.5, line=THIN)
    drawing += box(0, -height + 3, 2 * half + 3, 4, MARBLE, line=1.3)
    drawing += box(0, -1, 2 * half + 3, 3, MARBLE, line=1.2)
    return drawing + box(0, 2, 2 * half + 8, 3, STONE, line=1.2)


def museum_wing(x, height, roof):
    """A side hall with a dome of its own."""
    hall = box(x, 0, 13, height, CREAM) + outlined(arch(x * 1.08, -4, 4.4, height - 8), "#9cc4e4", 1)
    return hall + dome(x, -height, 7.2, roof, 6.5, None)


def museum(level, t):
    """Columns under a cap-shaped dome."""
    half, height = (12, 15, 15, 16)[level - 1], 18 + level * 2.4
    roof = GOLD if level == 4 else Tone("#58c0e0", "#3b8cc4")
    drum, rise = (0, 0, 3, 6)[level - 1], 12 + level
    body = ground_shadow(half + 7 + level)
    if level >= 3:
        body += "".join(museum_wing(x, 7 + level * 3, roof) for x in (-20.5, 20.5))
    body += box(0, -height, 2 * half - 6, drum + 2, CREAM)
    body += dome(0, -height - drum - 1, half + 1, roof, rise)
    if level >= 2:
        gable = polygon((-half + 2, -height), (0, -height - 8), (half - 2, -height))
        body += shaded(gable, MARBLE, 0, dots(RED.light, (0, -height - 3.3, 1.7)), 1.3)
    body += portico(half, height, 2 if level == 1 else 4)
    if level == 2:
        for x in (-22, 22):
            body += shaded(circle(x, -8, 4), GREEN, 1.2, width=1.3) + box(x, 1, 5, 5, COPPER, line=1)
    top = -height - drum - rise - 1
    if level == 1:
        return [body + outlined(circle(0, top - 1, 1.8), GOLD.light, 1), *twinkles(t, (-7, top + 4))]
    flags = [(0, top)] + ([(-21, -25), (20, -25)] if level == 4 else [])
    return [body, *(pennant(x, y, 8, RED, sway(t)) for x, y in flags)]


def tent(half, height):
    """A crooked tent."""
    w, h = half, height
    poles = rod(f"M1 {-h + 3}l5-7M4 {-h + 3}l-4-7", BARK.light, 1.1)
    shape = f"M{-w} 0Q{-w * 0.3} {-h * 0.45} 2.5 {-h}Q{w * 0.45} {-h * 0.45} {w} 0Q0 3.5 {-w} 0Z"
    patches = patch(-w * 0.52, -5, ORANGE.light, -14) + patch(3, -h * 0.64, VIOLET.light, 12)
    flap = outlined(f"M-6 1.5Q-2-6 0 {-h * 0.52}Q2-6 7 1.5Z", NIGHT.dark, 1.2)
    return poles + shaded(shape, HIDE, (5, 0), patches) + flap


def shack(half, height, attic):
    """A leaning plank hut under a roof like a goblin's hood."""
    w, h = half, height
    planks = stroke("".join(f"M{x} 3l1.5-40" for x in range(-15, 16, 5)), WOOD.dark, 0.8)
    drawing = rod(f"M{-w + 5} {-h - 4}v-7l-3-3v-4", STONE.dark, 2.6)
    drawing += shaded(f"M{-w + 2} 0L{-w} {-h}H{w}L{w - 2} 0Q0 3 {-w + 2} 0Z", BARK, (4, 0), planks)
    drawing += outlined(arch(0, 1.4, 11, 14), NIGHT.dark, 1.3)
    tip = -h - attic
    roof = f"M{-w - 5} {-h + 3}Q-6 {-h - 6}-2 {tip + 3}Q3 {tip - 3} 13 {tip + 4}Q7 {tip + 3} 6 {tip + 7}"
    roof += f"Q9 {-h - 5} {w + 5} {-h + 1}l-6 2-4-1.5-5 2.5-5-2-6 2.5-4-2Z"
    patches = patch(-7, -h - 2, ORANGE.light, -20) + patch(9, -h - 2, VIOLET.light, 20)
    return drawing + shaded(roof, HIDE, (3.5, 1), patches) + window(1.5, -h - attic * 0.42, 2.6)


def loot(level):
    """A heap of coins that grows with the level."""
    w, h = 3 + level * 1.8, 2 + level * 2.8
    glints = stroke(f"M-4-2h2M1-3.5h2M-1 {2.5 - h}h2", GLOW, 1)
    heap = shaded(f"M{-w} 0Q0 {-2 * h} {w} 0Q0 3 {-w} 0Z", GOLD, (2, 1), glints, 1.2)
    heap += place(coin(), -w + 1, -0.5, 0.3) + (place(gem(), 3, -3, 0.36, 15) if level >= 3 else "")
    return heap + (crown(0, 2 - h, 0.6) if level == 4 else "")


def goblinhut(level, t):
    """A tent, then a shack; eyes blink in the dark of its door."""
    home = (tent(17, 27), tent(21, 34), shack(14, 20, 22), shack(17, 25, 25))[level - 1]
    body = ground_shadow(19 + level * 2) + home + place(loot(level), 14 + level * 0.8, 3)
    body += sack(-19, 3, 0.9, PLANK) if level >= 2 else ""
    body += barrel(-13, 5, 9) if level == 4 else ""
    lid = 0.3 if 0.7 < t < 0.8 else 1.5
    eyes = fill(ellipse(-1.5, -5, 1.1, lid) + ellipse(2.2, -5, 1.1, lid), "#e4ff7a")
    lamp = lantern(-21, -22, 7 * sway(t), "#c8f56a") if level == 4 else ""
    return [body, eyes, lamp, *twinkles(t, (16 + level, -level * 2.5))]


def lean_to(level):
    """Crates under a roof on posts."""
    half, height = 12 + level * 3, 16 + level * 3
    back_wall = box(0, -2, 2 * half - 4, height, BARK, inside=courses(-30, 0, 4, WOOD.dark))
    drawing = back_wall if level == 2 else ""
    drawing += "".join(box(x, 0, 3.4, height + 2, BARK, line=1.3) for x in (2 - half, half - 2))
    drawing += crate(-5, 1.5, 11) + sack(6.5, 2, 0.95)
    if level == 2:
        drawing += crate(-4, -9.5, 8) + barrel(19, 4, 12) + crate(-18, 4, 9)
    roof = f"M{-half - 3} {-height}l6-9H{half - 3}l6 9Z"
    return drawing + shaded(roof, RED, (4, 0), courses(-height - 9, -height - 1, 3, RED.dark))


def silo(x, height, roof):
    """A hooped grain tower."""
    body = box(x, -1, 13, height, Tone("#dcd6e8", "#aaa2c0"), inside=courses(-height, 0, 6, STONE.dark))
    return body + dome(x, -height, 7.5, roof, 8, None)


def barn(half, height):
    """A red barn with a hay loft."""
    w, eave = half, -height * 0.56
    ridge = ((-w - 1.5, eave + 1), (-w * 0.66, -height * 0.85), (0, -height), (w * 0.66, -height * 0.85))
    ridge += ((w + 1.5, eave + 1),)
    boards = stroke("".join(f"M{x} 2v-60" for x in range(-16, 17, 4)), RED.dark, 0.6)
    drawing = shaded(polygon((-w, 1), (-w, eave), *ridge[1:4], (w, eave), (w, 1)), RED, (4, 0), boards)
    gate, top = w * 0.5, eave + 4
    drawing += outlined(rect(-gate - 1, top - 1, 2 * gate + 2, 2 - top), RED.dark, THIN)
    brace = rect(-gate + 0.3, top + 0.3, 2 * gate - 0.6, -top - 0.6)
    brace += f"M{-gate + 1} {top + 1}L{gate - 1} -1M{gate - 1} {top + 1}L{-gate + 1} -1"
    drawing += stroke(brace, IVORY, 1.3)
    return drawing + window(0, -height * 0.71, 3.2) + rod(polyline(*ridge), IVORY, 2.4)


def storehouse(level, t):
    """Crates under a roof, then a barn with silos."""
    body = ground_shadow(18 + level * 2)
    if level <= 2:
        return [body + lean_to(level), lantern(7 + level * 2, -16 - level * 3, 8 * sway(t), cord=1.5)]
    half, height = 17 - (level > 3), 23 + level * 4
    x = -5 if level == 4 else 0
    body += silo(18.5, 34, BLUE) if level == 4 else ""
    body += silo(-20, 33, GOLD) + silo(20, 39, GOLD) if level == 5 else ""
    body += place(barn(half, height), x) + crate(-18, 5, 9) + barrel(17, 5, 11)
    body += sack(23, 6, 0.75) if level >= 4 else ""
    return [pennant(x, -height, 8, GOLD, sway(t)), body]


def book(x, y, width, height, tone, spine=True):
    """A giant book lying flat, showing its spine or its pages."""
    if spine:
        marks = stroke(f"M{x - width / 2 + 4} {y}v-12M{x + width / 2 - 5} {y}v-12", GOLD.light, 1.5)
    else:
        marks = outlined(rect(x - width / 2 + 3, y - height + 2, width, height - 4, 2), IVORY, 0.7)
        marks += stroke(f"M{x - width / 2 + 6} {y - height / 2}h{width}", CREAM.dark, 0.8)
    return box(x, y, width, height, tone, 2.5, marks, 1.5)


def lib(level, t):
    """A tower of giant books under an open one."""
    body = ground_shadow(24) + book(0, 1, 40, 10, BLUE) + book(-1.5, -9, 35, 8.5, GREEN, spine=False)
    body += book(1.5, -17.5, 32, 9, VIOLET) + book(0, -26.5, 27, 7.5, ORANGE, spine=False)
    body += door(0, 1.5, 10, 14, LAMP) + window(1, -22, 2.8)
    body += shaded("M0-47L19-35 16.5-31.5Q7-33 0-39Q-7-33-16.5-31.5L-19-35Z", CREAM, (0, 1.5), width=1.2)
    body = fill("M-12-33L0-43 12-33Z", WOOD.dark) + body + rod("M-21-35L0-47.5 21-35", RED.light, 2.6)
    bookmark = place(outlined("M-1.6 0H1.6V10L0 8-1.6 10Z", GOLD.light, 0.9), 18, -33, rotate=8 * sway(t))
    return [bookmark, body, *rising("spore", t, [(-20, -16)], 12)]


def declare(art):
    add_building(art, museum, 4)
    add_building(art, goblinhut, 4)
    add_building(art, storehouse, 5)
    add_building(art, lib, 1)
