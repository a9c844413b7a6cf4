"""Spores, board items, curios and the small pictures of the production cards."""

from emblems import mushroom
from items._props import *
from kit import *

GLASS = Tone("#e6f8ff", "#b0d4ec")
MUD = Tone("#b98a5e", "#8a5f45")
CARD_ICON = (28, 28)
QUESTION = "M-4.5-4C-5-10 5-10 5-4.5C5-1 0-1 0 3"


def motes(colour, *spots):
    """Glowing (x, y, radius) specks."""
    return "".join(glow(x, y, radius * 2.4, WHITE, 0.6) for x, y, radius in spots) + dots(colour, *spots)


def cork(y, half):
    """A stopper in a bottle's lip at the height y."""
    return shaded(rect(1 - half, y - 5, 2 * half - 2, 6, 1.5), SOIL, 1.5) + outlined(
        rect(-half - 1, y, 2 * half + 2, 3.4, 1.7), GLASS.light
    )


def sachet():
    """The commonest spores: brown dust in cloth."""
    dust = shaded("M-9-9Q-4-17 0-17T9-9Z", WOOD, 2, dots(SOIL.light, (-2, -13, 0.9), (2, -14, 0.7)))
    stamp = fill("M-6.5 6C-6.5-3 6.5-3 6.5 6Z" + rect(-2, 5, 4, 6.5, 1.5), WOOD.light)
    seam = stroke("".join(f"M{x} 15h2" for x in range(-11, 11, 4)), WOOD.dark, 0.9)
    cloth = shaded("M-11-8Q-15 6-15 18Q0 20 15 18Q15 6 11-8Z", CREAM, (3.5, 1.5), stamp + seam)
    puffs = "".join(bead(*spot, SOIL.light) for spot in ((-12, -16, 1.8), (11, -17, 2.1), (16, -11, 1.4)))
    return dust + cloth + shaded(rect(-13, -10.5, 26, 6, 3), SOIL, 1.5) + puffs


def jar():
    """Amber spores in a round jar."""
    amber = shaded("M-18-1Q-8-5 0-1T18-2V22H-18Z", Tone("#ffb340", "#ec8430"), (6, 5), width=0)
    inside = (
        amber
        + motes(GLOW, (-5, 7, 2), (4, 3, 1.5), (5, 11, 1.8), (-3, 14, 1.1), (10, 6, 1))
        + highlight(-9.5, -2, 4, opacity=0.85)
    )
    return shaded("M-7-12C-22-5-19 19 0 19S22-5 7-12Z", GLASS, 2.5, inside) + cork(-14, 8)


def flask():
    """Moonlit spores in a slim flask."""
    light = gradient(rect(-14, -5, 28, 26), CYAN.light, WATER.dark) + motes(
        WHITE, (1, -2, 1.1), (6, 14, 1.2), (-7, 15, 1)
    )
    moon = resized(crescent(Tone(GLOW, BUTTER.light)), 0.5, 0, 8.5, line=0.7)
    shape = "M-3.5-14V-6C-7 1-12 8-12 14Q-12 19.5 0 19.5T12 14C12 8 7 1 3.5-6V-14Z"
    return (
        glow(0, 4, 18, CYAN.light) + shaded(shape, GLASS, 2, light + moon) + cork(-15, 4.5) + twinkle(13, -5)
    )


def star_bottle():
    """The rarest spores, in a star."""
    shape = blob(
        *((x, y + 3) for index in range(10) for x, y in [polar(9.5 if index % 2 else 25, 36 * index)])
    )
    sparks = "".join(
        fill(star(x, y, r, r * 0.4, 4), GOLD.light)
        for x, y, r in ((0, 4, 6), (-9, 0, 2.5), (9, 0, 2.5), (-6, 12, 2), (6, 12, 2))
    )
    bottle = shaded(shape, VIOLET, 2.5, glow(0, 4, 11) + sparks + highlight(-2, -7, 2.5))
    return glow(0, 2, 20, GOLD.light) + bottle + cork(-15, 4) + twinkle(14, -13, 3.5) + twinkle(-14, -11, 2.5)


def magnifier():
    """A magnifying glass."""
    lens = shaded(circle(-4.5, -4.5, 10), ICE, 2.5, stroke("M-11-5A6.5 6.5 0 0 1-5-11", WHITE, 2), width=1.3)
    return cord("M6 6L16 16", WOOD.light, 4.5) + shaded(circle(-4.5, -4.5, 14), GOLD, 1.5) + lens


def bomb():
    """A round bomb with a lit fuse."""
    fuse = cord("M6-9Q8-17 13-14", CREAM.dark, 1.6) + place(
        shaded(rect(-4, -3, 8, 6, 1.5), STONE, 1.5), 4.5, -7.5, rotate=30
    )
    spark = outlined(star(14.5, -14, 6, 3, 7), ORANGE.light, FINE) + dots(GLOW, (14.5, -14, 2.2))
    return fuse + shaded(circle(-2.5, 5, 14), CHARCOAL, 3.5, highlight(-9, -1, 4.2, 40)) + spark


def alarm_clock():
    """A red clock with two bells."""
    side = cord("M8 13L12 18.5", GOLD.light) + place(
        shaded("M-6.5 2C-6.5-7 6.5-7 6.5 2Z", GOLD, 1.5), 10.5, -12.5, rotate=36
    )
    marks = dots(WOOD.light, *((x, y + 3, 0.9) for x, y in ring_of(4, 8.3)))
    dial = outlined(circle(0, 3, 10.8), IVORY, 1.2) + marks + stroke("M0-3.5V3L4.5 5.5", width=1.9)
    return (
        side
        + mirrored(side)
        + cord("M0-12V-16M-2-16H2", STONE.light, 1.3)
        + shaded(circle(0, 3, 15), RED, 2)
        + dial
    )


def key(tone, teeth, bow):
    """A key lying aslant, its bow drawn around (0, 0)."""
    bits = "".join(rect(0, 17.5 - 5 * index, 8 - index % 2 * 1.5, 3, 0.8) for index in range(teeth))
    shank = merged(rect(-1.8, -6, 3.6, 27.5, 1.5) + bits, tone, 1.2)
    collar = outlined(rect(-4, -2, 8, 3.2, 1.6), tone.light, 1.3)
    return place(shank + place(bow, y=-11) + collar, rotate=-42)


def keys():
    """The three keys by name; the finer the metal, the more teeth."""
    ring = cord(circle(0, 0, 6.8), BRONZE.light, 3.4) + stroke("M-5.5-4A6.8 6.8 0 0 1 0-6.8", "#ffd9ae", 1.3)
    leaves = "".join(circle(x, y + 1, 4.8) for x, y in ring_of(3, 5.6))
    clover = merged(leaves + circle(0, 1, 5), STEEL, 1.5) + bead(0, 1, 2.8, WATER.light)
    return {
        "bronze_key": key(BRONZE, 1, ring),
        "silver_key": key(STEEL, 2, clover),
        "golden_key": key(GOLD, 3, resized(crown(), 1.05, y=8)) + twinkle(12, -10, 4),
    }


def mystery_cap():
    """A mushroom under mud and leaves, its vine curled into a question."""
    splats = dots(MUD.dark, (-8, -3, 2.2), (-3, -8, 1.4), (4, -3, 1.8), (10, -2, 1.2))
    stalk = shaded("M-5 0L-7 11Q0 14 7 11L5 0Z", SOIL, (3, 0), fill("M-9 8Q-3 4 0 8T9 7V15H-9Z", MUD.light))
    shape = "M-17 0C-18-19 18-19 17 0Q15 1 13 1.5C13 7 8 7 8 2.5Q0 4-7 2.5C-7 6-12 6-12 1.5Z"
    whole = stalk + shaded(shape, MUD, 3, splats) + leaf(-9, -9, 12, -50) + leaf(9, -9, 11, 55, ORANGE)
    return (
        place(whole, y=7)
        + place(cord(QUESTION, GREEN.light, 2.2), 0, -10, 0.95)
        + bead(0, -1.8, 2.2, GREEN.light)
    )


def acorn(nut=Tone("#e09a4c", "#b86c38"), cup=Tone("#96613f", "#6b4234")):
    """An acorn, leaning."""
    body = shaded("M-11-4C-13 8-6 14 0 18C6 14 13 8 11-4Z", nut, (3.5, 1.5), highlight(-6, 5, 4, -15))
    hatch = stroke("".join(f"M{x} -15l12 15M{x + 12} -15l-12 15" for x in range(-24, 14, 6)), cup.dark, 0.9)
    return place(
        cord("M0-12Q0-16 3-18", cup.light)
        + body
        + shaded("M-14-3C-15-17 15-17 14-3Q0 2-14-3Z", cup, 2, hatch),
        rotate=18,
    )


def feather():
    """A jay's barred feather."""
    vane = "M0 14C-9 10-10 3-9-2L-5 0-9-6C-8-14-4-20 0-24C6-18 10-10 9 0L5 2 8.5 4Q7 11 0 14Z"
    bars = stroke("".join(f"M-10 {y - 5}L0 {y}L10 {y - 5}" for y in (-7, 0, 7)), MIDNIGHT.dark, 2.2)
    tip = fill("M-10-26H10V-18L0-13-10-18Z", WHITE)
    return place(
        shaded(vane, BLUE, (5, 0), bars + tip)
        + cord("M0 22V12", IVORY, 1.1)
        + stroke("M0 13V-16", IVORY, 1.2),
        rotate=40,
    )


def snail_shell():
    """A striped spiral shell."""
    coil = polyline(*(polar(1 + step * 0.15, step * 10 + 230) for step in range(96)))
    bands = stroke(
        "".join(polyline(polar(4, angle), polar(18, angle + 22)) for angle in range(0, 360, 40)),
        BRONZE.light,
        2.8,
    )
    mouth = shaded("M0 15.5H15Q21 8 14 0L5 0Z", CREAM, 2) + outlined(ellipse(16, 8, 3.4, 7.4), WOOD.dark)
    return place(
        mouth
        + shaded(circle(0, 0, 15.5), CREAM, 3, bands + stroke(coil, width=1.4) + highlight(-9, -8, 3, 45)),
        -2,
        1,
    )


def pebble():
    """A pink pebble with a glint."""
    shape = blob((-20, 3), (-11, -13), (8, -14), (21, 0), (16, 15), (-14, 16))
    veins = stroke("M-18 9Q0 9 14-9", "#ffd6e8", 2) + highlight(-8, -4, 4.5, 55, 0.8)
    return (
        ground_shadow(16, y=14)
        + shaded(shape, PINK, 3.5, veins)
        + twinkle(11, -10, 7, WHITE)
        + twinkle(-15, -13)
    )


def lorry():
    """A small loaded lorry."""
    load = resized(mushroom(), 0.38, -5, 1.5, line=0.75)
    cab = shaded("M2-6H8L12 0V7H2Z", WATER, 1.2, width=1.3) + outlined("M4.5-3.5H7L9.3 0.5H4.5Z", WHITE, 0.9)
    wheels = "".join(
        outlined(circle(x, 8, 3), CHARCOAL.light, 1.3) + dots(IVORY, (x, 8, 1.1)) for x in (-6.5, 6.5)
    )
    return (
        load + shaded(rect(-12, -2, 14, 9, 1.2), SOIL, 1.5, stroke("M-12 2H2", width=0.8), 1.3) + cab + wheels
    )


def sprouting():
    """A mushroom coming out of the earth."""
    earth = shaded("M-10 11.5Q0 2 10 11.5Z", WOOD, 1.2, width=1.3)
    return resized(mushroom(VIOLET), 0.68, y=8, line=0.85) + leaf(-3, 9, 10, -62) + leaf(3, 9, 10, 62) + earth


def no_sign():
    """A red ring, struck through."""
    shape = circle(0, 0, 15) + "M-10-10L10 10"
    return (
        fill(circle(0, 0, 15), IVORY)
        + cord(shape, RED.light, 5.5)
        + stroke("M-15-3A15 15 0 0 1-12-9", WHITE, 1.5, 0.6)
    )


def parcel():
    """A box tied with a bow."""
    ribbon = outlined(rect(-3, -12, 6, 32), RED.light, FINE)
    loop = shaded("M0-9C4-22 16-19 11-11Q8-8 0-9Z", RED, 1.5)
    box = shaded(rect(-15, -4, 30, 22, 2.5), SOIL, (3.5, 2), fill(rect(-15, -4, 30, 5.5), SOIL.dark) + ribbon)
    lid = shaded(rect(-17.5, -9, 35, 8, 2.5), Tone("#eec78a", SOIL.light), 2, ribbon)
    return box + lid + loop + mirrored(loop) + bead(0, -10, 2.8, RED.light)


def unknown():
    """Stands for a mushroom not yet found."""
    shape = "M-19 4C-20-25 20-25 19 4Q12 7 6 7Q9 15 7 18Q0 20-7 18Q-9 15-6 7Q-12 7-19 4Z"
    return shaded(shape, STONE, 3) + place(cord(QUESTION, IVORY, 2.6) + bead(0, 8.7, 2.2, IVORY), y=-4.5)


def declare(art):
    icons = {
        "spore_1": sachet(),
        "spore_2": jar(),
        "spore_3": flask(),
        "spore_4": star_bottle(),
        "magnifier": magnifier(),
        "bomb_button": bomb(),
        "clock": alarm_clock(),
        **keys(),
        "mystery_cap": mystery_cap(),
        "acorn": acorn(),
        "feather": feather(),
        "snail_shell": snail_shell(),
        "shiny_pebble": pebble(),
        "icon_deny": no_sign(),
        "icon_parcel": parcel(),
        "unknow": unknown(),
    }
    sheet = art.sheet()
    for name, drawing in icons.items():
        sheet.frame(name, drawing, ICON)
    sheet.frame("icon_deliver", lorry(), CARD_ICON)
    sheet.frame("icon_breed", sprouting(), CARD_ICON)
