"""The arena's medals and the achievements' icons."""

from items import _caps as caps
from items._props import *
from items.goods import acorn
from kit import *
from sporeling._faces import LAUGH, head, round_eyes

MEDAL = (56, 56)


def ribbons(tone, rank):
    """Tails that lengthen, and at the higher ranks double."""

    def tail(length, angle):
        band = shaded(
            f"M-5.5 0V{length}L0 {length - 4} 5.5 {length}V0Z",
            tone,
            (2, 0),
            stroke(f"M0 0V{length}", IVORY, 2),
        )
        return place(band, rotate=angle) + place(band, rotate=-angle)

    return (tail(24 + rank, 52) if rank > 2 else "") + tail(26 + rank * 0.8, 19)


def medal(rank, metal, ribbon, field, emblem):
    """A disc whose edge gets more ornate with its rank."""
    edges = (
        circle(0, 0, 16.5),
        circle(0, 0, 15) + "".join(circle(x, y, 3.6) for x, y in ring_of(14, 14)),
        star(0, 0, 19.5, 16, 14),
        star(0, 0, 21, 15.5, 8),
    )
    disc = merged(edges[rank - 1], metal, 2) + outlined(circle(0, 0, 12.8), field, 1.2)
    glints = "".join(twinkle(*spot) for spot in ((17, -14, 4.5), (-19, -13, 3.5))[: max(rank - 2, 0)])
    return place(ribbons(ribbon, rank) + disc + emblem + glints, y=-4)


def medals():
    """The four medals, lowest first."""
    toadstool = shaded(rect(-6, -2, 12, 17, 4), GOLD, 3) + shaded(
        caps.DOME, BUTTER, 3, dots(WHITE, (-8, -7, 3.4), (3, -12, 2.8), (9, -4, 2.6))
    )
    return (
        medal(
            1,
            BRONZE,
            GREEN,
            BRONZE.dark,
            resized(acorn(Tone("#ffcf9a", BRONZE.light), BRONZE), 0.56, line=0.75),
        ),
        medal(
            2,
            STEEL,
            BLUE,
            STEEL.dark,
            stroke("M-8 8.5L-5 5")
            + leaf(-6, 6.5, 20, 43, SNOW)
            + stroke("M-6 6.5L3-3M-2 2V-2M-2 2H2.5", width=0.9),
        ),
        medal(3, GOLD, RED, "#d9782a", resized(toadstool, 0.54, y=0.5, line=0.8)),
        medal(4, CYAN, VIOLET, ROYAL.dark, resized(crown(Tone(WHITE, ICE.dark)), 0.8, y=6, line=0.8)),
    )


def hammer():
    """A builder's hammer."""
    handle = shaded(
        rect(-3, -8, 6, 29, 2.5),
        SOIL,
        (2, 0),
        fill(rect(-4, 11, 8, 11), RED.light) + stroke("M-3 11H3", width=FINE),
    )
    return place(
        handle + shaded(rect(-13, -18, 26, 13, 3.5), STONE, 2.5, stroke("M-9-14.5H3", WHITE, 1.6, 0.6)),
        -1,
        1,
        rotate=38,
    )


def watering_can():
    """A can with a spray of drops."""
    handle = cord("M10-2C21-6 21 12 10 12", WATER.dark)
    spout = cord("M-5 11L-14-3", WATER.light, 3.2) + place(
        shaded("M-2 3L-5-2H5L2 3Z", GOLD, 1), -15, -5, rotate=-32
    )
    can = shaded(
        "M-5-6H11L13 15Q3 19-7 15Z",
        WATER,
        (3.5, 1.5),
        highlight(-2, 2, 3.5, 5) + stroke("M-7 11Q3 15 13 11", IVORY, 1.8),
    )
    spray = "".join(
        resized(drop(), 0.28, x, y, 150, 0.6) for x, y in ((-18, -12.5), (-10.5, -14), (-15, -17.5))
    )
    return (
        handle
        + spout
        + cord("M-3-6C-3-17 9-17 9-6", WATER.dark, 1.8)
        + can
        + outlined(ellipse(3, -6, 8, 2.2), MIDNIGHT.light)
        + spray
    )


def cup():
    """The winner's cup."""
    handle = cord("M10-13C21-15 20-1 7 0", GOLD.light, 1.8)
    bowl = shaded(
        "M-12-17H12C13-2 8 3 3 5V12H-3V5C-8 3-13-2-12-17Z",
        GOLD,
        (3.5, 0),
        fill(star(0, -7.5, 5.5, 2.7), IVORY) + highlight(-8, -10, 3.5, -5),
    )
    foot = shaded(rect(-10, 12, 20, 7, 2), WOOD, 2, fill(rect(-5, 14.3, 10, 2.4, 1), GOLD.light))
    return handle + mirrored(handle) + bowl + foot + outlined(rect(-13.5, -19, 27, 3.6, 1.8), BUTTER.light)


def mended_heart():
    """A heart with a plaster."""
    pad = fill(rect(-3.5, -4, 7, 8), SOIL.light) + dots(
        SOIL.dark, (-7, -1, 0.6), (-7, 1.4, 0.6), (7, -1, 0.6), (7, 1.4, 0.6)
    )
    return resized(heart(), 1.9, y=-0.5) + place(
        shaded(rect(-11, -4, 22, 8, 3.5), CREAM, 1, pad, 1.3), 3, 0, rotate=-35
    )


def sporeling_face():
    """The first sporeling, laughing."""
    return resized(head(round_eyes() + LAUGH), 0.8, y=9) + resized(caps.button(), 1.08, y=0)


def advert():
    """A little screen with a play sign."""
    play = shaded("M-4-3L7 3.5-4 10Z", Tone(WHITE, CREAM.light), 1)
    aerial = stroke("M-7-18L0-10 8-18") + bead(-7, -18, 2, RED.light) + bead(8, -18, 2, RED.light)
    screen = shaded(rect(-14.5, -7, 29, 21, 4), WATER, 2, width=1.3)
    return (
        aerial
        + cord("M-11 16V18.5M11 16V18.5", WOOD.dark)
        + shaded(rect(-18.5, -11, 37, 28.5, 6), WOOD, 2)
        + screen
        + play
    )


def declare(art):
    sheet = art.sheet()
    for rank, drawing in enumerate(medals(), start=1):
        sheet.frame(f"medal_{rank}", drawing, MEDAL)
    achievements = {
        "build": hammer(),
        "water": watering_can(),
        "victory": cup(),
        "retry": mended_heart(),
        "sporeling": sporeling_face(),
        "advert": advert(),
    }
    for name, drawing in achievements.items():
        sheet.frame(f"achi_{name}", drawing, ICON)
