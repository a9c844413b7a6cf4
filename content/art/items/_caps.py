"""The 24 caps. Each has the middle of its rim at (0, 0), and is a mushroom's top and a sporeling's hat."""

from items._props import *
from kit import *

CHESTNUT = Tone("#b8703f", "#86482f")
YOLK = Tone("#ffb52e", "#e8832a")
MOSS = Tone("#86bf4a", "#4f8f45")
PEARL = Tone("#b4d6d2", "#76a3ad")
PEACH = Tone("#ffb59a", "#f0837f")
HONEY = Tone("#f0b04e", "#c97f34")
IRON = Tone("#93a7c9", "#63739e")
TAWNY = Tone("#eeb060", "#c9803f")
ROSE = Tone("#ff7fae", "#d9528f")

DOME = "M-18 0C-19-25 19-25 18 0Q0 5-18 0Z"
SHADE = (3.5, 2.5)


def button():
    """Ruby Button: a spotted dome."""
    spots = dots(IVORY, (-9, -7, 3.5), (1, -13.5, 2.8), (10, -5, 2.9), (0.5, -3.5, 1.7))
    return shaded(DOME, RED, SHADE, spots)


def bluebell():
    """Bluebell Cone."""
    shape = "M-15.5 0C-10-6-7-24 0-24S10-6 15.5 0Q0 5-15.5 0Z"
    return shaded(shape, BLUE, SHADE, highlight(-4.5, -12, 4.5, 18))


def parasol():
    """Butter Parasol: flat, with a boss."""
    shape = "M-20-1Q-16-9-4.5-11Q0-17 4.5-11Q16-9 20-1Q0 6-20-1Z"
    spots = dots(IVORY, (-11, -3.5, 2), (-4, -7, 1.8), (3, -2.5, 2.1), (7.5, -7, 1.4), (12.5, -2.5, 1.6))
    return shaded(shape, BUTTER, (3, 2), spots)


def bun():
    """Penny Bun: a loaf with a pale lip."""
    shape = "M-15 1.5C-24-1-18-18 0-18S24-1 15 1.5Q0 4-15 1.5Z"
    lip = stroke("M-19-1.5Q0 5 19-1.5", "#f3d49a", 3.4)
    return shaded(shape, CHESTNUT, (3.5, 4.5), lip + highlight(-8, -11, 4.5, 55, 0.45))


def puff():
    """Dewdrop Puff: a ball wearing a drop."""
    warts = dots(
        "#c9c4e6", (-9, -8, 1.1), (-4, -3, 1.2), (-3, -12, 1), (3, -7, 1.2), (-8, -16, 1), (8, -3, 1)
    )
    ball = shaded("M-10 1.5C-23-6-16-24 0-24S23-6 10 1.5Q0 4-10 1.5Z", SNOW, SHADE, warts)
    return ball + resized(drop(), 0.55, 8.5, -20, 12, line=0.85)


def nubs():
    """Ember Nub: twin cones with burnt tips."""

    def nub(scale, x, y, lean):
        tip = fill("M-9-24H9V-14L3-12 0-14.5-3-12-9-14Z", "#8f3040")
        cone = shaded(
            "M-11 0C-12-9-4-15 0-22C4-15 12-9 11 0Q0 4-11 0Z", ORANGE, 2.5, tip + highlight(-5.5, -6, 2.6)
        )
        return resized(cone, scale, x, y, lean)

    return nub(0.8, 8.5, 0, 14) + nub(1, -5, 0.3, -7)


def chanterelle():
    """Golden Chanterelle: a wavy funnel over its gills."""
    flare = "M-8 1.5Q-10-7-19-13H19Q10-7 8 1.5Q0 4-8 1.5Z"
    gills = stroke("M-5 2Q-6-5-12-11M-1.5 2L-4-10M2 2L4-10M5.5 2Q7-5 13-11", "#d9742a", 1)
    top = blob(
        (-22, -13),
        (-17, -20),
        (-10, -18),
        (-3, -23),
        (5, -19),
        (14, -22),
        (22, -14),
        (14, -8),
        (7, -11),
        (0, -6),
        (-7, -11),
        (-14, -8),
    )
    hollow = fill(ellipse(0, -15, 9, 2.2), GOLD.dark) + highlight(-13, -15, 2.4, 65)
    return shaded(flare, YOLK, (3, 0), gills) + shaded(top, GOLD, 1.5, hollow)


def bonnet():
    """Violet Bonnet: a ribbed bell."""
    shape = "M-17 0C-10-5-14-22 0-22S10-5 17 0" + scallops(-17, 17, 0, 5, 1.5, 0.75) + "Z"
    ribs = "".join(
        fill(f"M0-23Q{x * 0.8 - 1} -14 {x - 2} 4h4Q{x * 0.8 + 1} -14 0-23Z", "#e3c4ff")
        for x in (-13, -4.5, 4.5, 13)
    )
    return shaded(shape, VIOLET, SHADE, ribs)


def moss():
    """Moss Cap: a low dome with a sprout."""
    shape = "M-19-1C-18-20 18-20 19-1" + scallops(-19, 19, -1, 7, 2) + "Z"
    tufts = dots(
        "#bfe56e", (-10, -7, 2.6), (-7, -9, 2.2), (-6.5, -6, 2), (5, -5, 2), (8, -6.5, 2.3), (0, -12, 1.3)
    )
    sprout = stroke("M0-15Q0-18 1-19") + leaf(1, -18, 9, 60) + leaf(0.5, -18, 8, -55)
    return shaded(shape, MOSS, SHADE, tufts) + sprout


def oyster():
    """Oyster Fan: three stacked fans."""

    def fan(scale, x, y, lean):
        shape = "M-8 1.5Q-13-2-18-5C-17-12-10-13-7-12Q0-16 7-12C10-13 17-12 18-5Q13-2 8 1.5Q0 4-8 1.5Z"
        under = fill("M-19-5Q-11-9-6-6Q0-9 6-6Q11-9 19-5V5H-19Z", "#f1f5ea")
        gills = stroke("M-5 2L-11-5M-2 2L-4-5M2 2L4-5M5 2L11-5", PEARL.dark, 0.9)
        return resized(shaded(shape, Tone(PEARL.dark, "#5b8799"), (3, 0), under + gills), scale, x, y, lean)

    return fan(0.62, -5, -15.5, -12) + fan(0.78, 5, -8.5, 10) + fan(1, -1, 0, -2)


def inky():
    """Inky Cap: a long egg that melts into ink."""
    drips = "V2a1.8 1.8 0 0 1-3.6 0Q9-1 6.5 1V2.5a1.7 1.7 0 0 1-3.4 0Q0-1-3 1.5Q-6 3-8.5 0.5V5a2 2 0 0 1-4 0Z"
    shape = "M-12.5 0C-13-16-8-27 0-27S13-16 12.5 0" + drips
    grey = fill("M-14-11" + "q2.3-4 4.6 0t4.6 0" * 3 + "V9H-14Z", "#a79fc4")
    ink = fill("M-14-6" + "q2.3 4 4.6 0t4.6 0" * 3 + "V9H-14Z", CHARCOAL.dark)
    flakes = stroke("M-6-18q1.5 2 3 0M1-21q1.5 2 3 0M3-15.5q1.5 2 3 0", "#a79fc4", 1)
    return shaded(shape, SNOW, (3, 0), grey + ink + flakes + highlight(-8.5, -1.5, 1.8, 0, 0.45))


def ruffle():
    """Peach Ruffle: a netted dome over a frill."""
    frill = "M-19.5-1L-14-9H14L19.5-1" + scallops(-19.5, 19.5, -1, 7, 2.2) + "Z"
    net = "".join(f"M{x} -22l16 20M{x + 16} -22l-16 20" for x in range(-29, 14, 7))
    dome = "M-15-6C-15-25 15-25 15-6" + scallops(-15, 15, -6, 5, 2, 0.7) + "Z"
    return shaded(frill, Tone("#ffe0d0", "#ffb0a4"), 1.5) + shaded(
        dome, PEACH, SHADE, stroke(net, "#fff0e0", 1)
    )


def morel():
    """Honeycomb Morel: a pitted cone."""
    shape = "M-10 1.5C-18-2-13-13-9-19Q-4-27 0-27T9-19C13-13 18-2 10 1.5Q0 4-10 1.5Z"
    pits = ""
    for row in range(5):
        for column in range(-2, 3):
            x, y = column * 6.6 + 3.3 * (row % 2), -2.5 - row * 5.7
            pits += fill(star(x, y, 2.8, 2.8, 3), "#96522f") + fill(circle(x + 0.5, y + 0.8, 1.3), HONEY.dark)
    return shaded(shape, HONEY, (3, 1), pits)


def coral():
    """Flame Coral: forked boughs, hottest at their tips."""

    def bough(angle, length):
        """A limb that forks at its end, as a chain of shrinking discs."""
        fork_x, fork_y = polar(length, angle)
        discs = [circle(fork_x * i / 20, fork_y * i / 20 - 1, 3 - i * 0.035) for i in range(21)]
        for turn in (-34, 34):
            dx, dy = polar(6.5, angle * 0.6 + turn)
            discs += [circle(fork_x + dx * i / 9, fork_y + dy * i / 9 - 1, 2.3 - i * 0.07) for i in range(10)]
        return "".join(discs)

    heat = gradient(rect(-22, -26, 44, 23), BUTTER.light, RED.light)
    base = "M-11 1.5Q-14-8 0-8Q14-8 11 1.5Q0 4-11 1.5Z"
    shape = base + bough(-59, 12.8) + bough(0, 13) + bough(59, 12.8)
    behind = merged(bough(-27, 19.5) + bough(27, 19.5), RED, 0, heat)
    return behind + merged(
        shape, RED, 0, heat + dots(GOLD.light, (-6, -2.5, 1.1), (0, -4.5, 1.3), (6, -2, 1.1))
    )


def moonglow():
    """Moonglow: a shining dome tipped with a crescent."""
    dome = "M-17.5 0C-17-11-6-13 0-17C6-13 17-11 17.5 0Q0 5-17.5 0Z"
    lights = glow(-3, -6, 12, WHITE, 0.7) + dots(
        WHITE, (-10, -3, 1.7), (-3, -8, 2), (4, -2.5, 1.4), (10, -5, 1.5)
    )
    moon = resized(crescent(Tone(GLOW, BUTTER.light)), 0.58, 0.5, -20, -15, line=0.9)
    return shaded(dome, CYAN, SHADE, lights) + moon


def bracket():
    """Iron Bracket: shelves stacked into a helm."""

    def shelf(half, y, height, tone):
        shape = f"M{-half} {y}C{-half} {y - height} {half} {y - height} {half} {y}Q0 {y + 5} {-half} {y}Z"
        return shaded(
            shape, tone, (4, 0), stroke(f"M{-half} {y - 1}Q0 {y + 4} {half} {y - 1}", "#e6eefa", 2.4)
        )

    rivets = dots(INK, *((x, -2.2 - x * x / 110, 0.8) for x in (-13, -6.5, 0, 6.5, 13)))
    spike = shaded("M-2.5-18L0-25 2.5-18Z", STEEL, 1)
    tiers = shelf(19.5, 0, 17, IRON) + rivets + shelf(14.5, -8, 13, tinted(IRON, INK, 0.15))
    return tiers + spike + shelf(9, -14.5, 8, STEEL)


def frost():
    """Frost Bell: snow on top, icicles below."""
    icicles = "".join(
        shaded(f"M{x - 2.4} -1L{x} {length} {x + 2.4} -1Z", SNOW, (1.5, 0), width=FINE)
        for x, length in ((-14.5, 8), (-9.5, 6), (-3, 4.8), (4, 4.5), (9.8, 6), (14.5, 9))
    )
    snow = fill("M-14-25H14V-14" + scallops(-14, 14, -14, 5) + "Z", WHITE)
    flake = stroke("".join(polyline((0, -5.5), (x, y - 5.5)) for x, y in ring_of(6, 3.6)), WHITE, 1.1)
    bell = "M-17.5-1C-11-6-14-22 0-22S11-6 17.5-1Q0 3-17.5-1Z"
    return icicles + shaded(bell, Tone("#93d6fa", "#62a2e6"), SHADE, snow + flake)


def mane():
    """Lion's Mane: three tiers of shaggy locks."""

    def tier(half, y, height, count, tone):
        """A mop that ends in pointed locks."""
        step = 2 * half / count
        shape = f"M{-half} {y}C{-half - 2} {y - height} {half + 2} {y - height} {half} {y}"
        for index in range(count):
            x = half - step * index
            tip = x - step / 2
            shape += f"Q{x + 0.5:g} {y + 2} {tip * 1.1:g} {y + 5}"
            shape += f"Q{x - step - 0.5:g} {y + 2} {x - step:g} {y - 0.5}"
        return shaded(shape + "Z", tone, (2.5, 2), width=1.4)

    sandy = Tone("#fbd796", TAWNY.light)
    quiff = shaded("M-3-21Q-4-26 3-27Q1-25 3.5-21Z", CREAM, 1, width=1.4)
    return (
        tier(18.5, -2.5, 22, 7, TAWNY)
        + tier(15.5, -9.5, 16, 6, sandy)
        + quiff
        + tier(10.5, -16, 10, 4, CREAM)
    )


def dragon():
    """Dragon Cap: a scaled dome with horns."""
    horn = shaded("M8-14Q15-16 15-25C22-18 20-10 14-7Z", GOLD, (2, 1))
    crest = shaded("M-4-16L0-24 4-16Z", GOLD, 1.5)
    scales = "".join(
        f"M{x + 3 * (row % 2)} {-3 - row * 4.4}a3 3 0 0 0 6 0" for row in range(4) for x in range(-21, 20, 6)
    )
    inside = stroke(scales, "#ff8a7a", 0.9) + stroke("M-18-0.5Q0 4.5 18-0.5", GOLD.light, 2.8)
    return horn + mirrored(horn) + crest + shaded(DOME, CRIMSON, SHADE, inside)


def starry():
    """Starry Parasol: an umbrella of night sky."""
    shape = "M-20 0C-18-22 18-22 20 0Q15-1 11 2Q5.5 0 0 3Q-5.5 0-11 2Q-15-1-20 0Z"
    ribs = stroke("M0-17Q-10-12-11 2M0-17V3M0-17Q10-12 11 2", "#7580e0", 0.8)
    stars = "".join(
        star(x, y, r, r * 0.48) for x, y, r in ((-5.5, -7, 3.6), (6, -5, 2.8), (-14, -4, 2), (14.5, -4, 1.8))
    )
    sky = ribs + fill(stars, BUTTER.light) + dots(WHITE, (3.5, -12, 0.8), (-10, -11, 0.7), (10, -10.5, 0.7))
    return shaded(shape, MIDNIGHT, SHADE, sky) + resized(gold_star(), 0.5, 0, -19.5, line=0.85)


def prism():
    """Prism Crystal: rainbow facets."""
    rim = [(-19, -2), (-10, 2), (0, 3), (10, 2), (19, -2)]
    girdle = [(-14, -13), (-5, -10), (5, -10), (14, -13)]
    top = (0, -23)
    facets = ""
    for index, corner in enumerate(girdle):
        facets += fill(polygon(rim[index], corner, rim[index + 1]), RAINBOW[(0, 1, 3, 5)[index]])
    for index, (upper, lower) in enumerate(
        ((WHITE, "#ffe3f0"), ("#eefaff", RAINBOW[2]), ("#cfc8f5", RAINBOW[4]))
    ):
        edge = girdle[index : index + 2]
        facets += fill(polygon(top, *edge), upper) + fill(polygon(rim[index + 1], *edge), lower)
    shape = polygon(*rim, girdle[-1], top, girdle[0])
    edges = stroke(polyline(*girdle) + polyline(girdle[1], top, girdle[2]), "#9d8fd0", 0.7)
    return fill(shape, WHITE) + facets + edges + stroke(shape) + twinkle(-8, -17, 3.6, WHITE)


def royal():
    """King's Crown: a velvet dome rising into a crown."""
    trim = stroke("M-18-1Q0 4 18-1", GOLD.light, 4.5) + dots(
        RED.light, (-10, 0, 1.1), (0, 0.9, 1.2), (10, 0, 1.1)
    )
    dome = shaded(
        "M-18 0C-19-20 19-20 18 0Q0 5-18 0Z", ROYAL, SHADE, trim + highlight(-11.5, -7, 2.8, 45, 0.45)
    )
    return dome + resized(crown(), 0.9, 0, -12)


def veil():
    """Fairy Veil: a small cap over a lace skirt."""
    skirt = "M-19.5 0Q-16-9-8-13H8Q16-9 19.5 0" + scallops(-19.5, 19.5, 0, 8, 1.5) + "Z"
    holes = [(x * 4.8, -0.5 - x * x * 0.08, 1.25) for x in (-3.5, -2.5, -1.5, -0.5, 0.5, 1.5, 2.5, 3.5)]
    holes += [(x * 4.3, -4.4 - x * x * 0.12, 1.1) for x in range(-3, 4)]
    cap = shaded("M-11.5-10C-11-27 11-27 11.5-10Q0-5.5-11.5-10Z", ROSE, 2.5, highlight(-5, -16, 3, 35))
    petals = "".join(circle(8 + x, -17 + y, 1.9) for x, y in ring_of(5, 2.5))
    flower = stroke(petals, width=2) + fill(petals, WHITE) + dots(GOLD.light, (8, -17, 1.6))
    return shaded(skirt, Tone(WHITE, "#f3d9ee"), 2, dots("#f59cc4", *holes)) + cap + flower


def lantern():
    """Goblin Lantern: a carved gourd, lit from within."""
    shape = "M-12 1.5C-23-2-20-20-7-19Q0-21.5 7-19C20-20 23-2 12 1.5Q0 4-12 1.5Z"
    ribs = stroke("M-7-19Q-15-10-10 2M7-19Q15-10 10 2M0-20V-15", "#5a9a38", 1.1)
    cuts = "M-10-9L-6.5-15-3-9ZM3-9L6.5-15 10-9ZM-10-5.5L-5-4-3-6 0-3.5 3-6 5-4 10-5.5Q7 0.5 0 0.5T-10-5.5Z"
    light = glow(0, -7, 15, GLOW, 0.7) + gradient(cuts, "#ffe95c", "#ff7a2c") + stroke(cuts, width=FINE)
    stalk = shaded("M-2.5-19Q-3-24 2-26L4.5-23.5Q2-22 2.5-19Z", WOOD, 1)
    return stalk + shaded(shape, ACID, SHADE, ribs + light)
