"""Coins, gems and mushrooms as money: alone, and in pouches, chests and baskets."""

from emblems import coin, gem, mushroom
from items._props import *
from kit import *

PACK = (56, 56)
FLYER = (26, 26)
GLOWING = Tone("#c67dff", "#8a4fc4")


def heap(drawing, scale, *spots):
    """Copies of a drawing at (x, y, turn) spots, the last one in front."""
    return "".join(resized(drawing, scale, x, y, turn, line=0.85) for x, y, turn in spots)


def sack(tone, tie, contents="", front=""):
    """An open sack standing on y = 18, its contents rising from the mouth."""
    belly = shaded(
        "M-8-5C-20 3-19 18 0 18S20 3 8-5Z",
        tone,
        (4, 2.5),
        stroke("M-4-2L-6 3M4-2L6 3", tone.dark, 1.2) + front,
    )
    mouth = outlined(ellipse(0, -11, 11.5, 3.5), tone.dark)
    lip = shaded("M-12-11Q-7-7-4-8.5Q0-6 4-8.5Q7-7 12-11L8-3H-8Z", tone, (3, 0))
    return (
        ground_shadow(15, y=16.5)
        + belly
        + mouth
        + contents
        + lip
        + outlined(rect(-9, -4.5, 18, 3.8, 1.9), tie, 1.3)
    )


def chest(tone, bands, contents, lid_trim="", front=""):
    """An open chest standing on y = 18."""
    lining = fill(rect(-13, -14, 26, 14, 3), mix(tone.dark, INK, 0.5))
    lid = shaded("M-16 1L-18-12Q-18-19-10-19H10Q18-19 18-12L16 1Z", tone, (2, 0), lining)
    planks = stroke("M-17 8H17M-17 13H17", tone.dark, 1)
    straps = outlined(rect(-19, 0, 6, 20) + rect(13, 0, 6, 20), bands.light, FINE)
    box = shaded(rect(-17.5, 2, 35, 16, 2.5), tone, (0, 2.5), planks + straps + front)
    lock = shaded(rect(-3.8, 2, 7.6, 9, 2.5), bands, 1.2, width=1.3) + stroke("M0 6V8")
    rim = outlined(rect(-18.5, 0, 37, 3.6, 1.6), bands.light, 1.3)
    return ground_shadow(19, y=15.5) + lid + lid_trim + contents + box + rim + lock


def basket(wicker, tone):
    """A basket with three mushrooms."""
    weave = "".join(
        f"M{x + 3.5 * (row % 2)} {9.5 + row * 3.3}h3.5" for row in range(3) for x in range(-16, 16, 7)
    )
    caps = heap(mushroom(tone), 0.6, (0, 3, 0), (-5.5, 10, -20), (5.5, 10, 20))
    bowl = shaded("M-17 5Q-16 19-8 19H8Q16 19 17 5Z", wicker, (3, 1.5), stroke(weave, wicker.dark, 1.4))
    handle = cord("M-16 5C-19-26 19-26 16 5", wicker.light)
    return handle + caps + bowl + shaded(rect(-19, 3, 38, 4.5, 2.2), wicker, (0, 1.4))


def bunch(tone):
    """Three mushrooms from one root."""
    cap = mushroom(tone)
    return heap(cap, 1.08, (-1, 13, -9)) + heap(cap, 0.7, (7, 17.5, 16)) + heap(cap, 0.56, (-9, 18.5, -14))


def radiant(drawing):
    """The light around rare mushrooms."""
    return glow(0, 0, 22, "#e9b8ff") + drawing + twinkle(-16.5, -15, 4) + twinkle(17, -13, 3)


def coin_pouch():
    """A sack spilling coins."""
    coins = heap(coin(), 0.55, (-5, -12, -20), (4.5, -13.5, 15))
    return sack(SOIL, RED.light, coins) + heap(coin(), 0.55, (14.5, 13.5, 20), (6, 14.5, -10))


def gem_sack(tone):
    """A sack of gems, with one sewn on its front."""
    gems = heap(gem(), 0.62, (-5.5, -12.5, -25), (5, -13.5, 20))
    return sack(tone, GOLD.light, gems, place(fill("M-11-3L-6-9H6L11-3 0 10Z", TEAL.light), 0, 9, 0.55))


def goblin_chest():
    """A patched chest with teeth in its lid."""
    teeth = outlined("".join(f"M{x - 2.8} -15l2.8 6 2.8-6Z" for x in (-10, -3.4, 3.4, 10)), WHITE, FINE)
    patch = place(
        outlined(rect(-3, -3, 6, 6, 1), ORANGE.light, 0.9) + stroke("M-4-1h2M-4 1.5h2M2 0h2", width=0.7),
        -8,
        12,
        rotate=12,
    )
    loot = heap(coin(), 0.52, (-9, -1, -20), (-1, -2, 10)) + heap(gem(), 0.6, (8.5, -2.5, 20))
    return chest(Tone("#7dbd4a", "#4c8a45"), STONE, loot, teeth, patch)


def gem_packs():
    """The shop's four offers, each plainly bigger than the last."""
    three = heap(gem(), 1.05, (-11, 0, -22), (11, 0, 22)) + heap(gem(), 1.3, (0, 7, 0))
    rows = (
        (0, -12, 0),
        (-9, -2, -20),
        (9, -2, 18),
        (-16, 10, -25),
        (16, 10, 25),
        (-6.5, 12, -8),
        (6, 13, 10),
    )
    spilt = heap(gem(), 0.72, (-17.5, 18, -20), (17.5, 18.5, 20))
    hoard = heap(gem(), 0.62, (-4, -9, -10), (5, -9, 15), (-10, -2.5, -25), (10, -2.5, 25), (0, -2, 0))
    return (
        ground_shadow(17, y=18) + three + twinkle(15, -15, 4),
        ground_shadow(22, y=19) + heap(gem(), 0.92, *rows) + twinkle(17, -15, 4) + twinkle(-17, -11),
        resized(gem_sack(RED), 1.25) + spilt + twinkle(20, -16, 4) + twinkle(-20, -10),
        glow(0, 0, 28)
        + resized(chest(ROYAL, GOLD, hoard), 1.3)
        + spilt
        + twinkle(20, -20, 5)
        + twinkle(-15, -14, 4),
    )


def declare(art):
    coins = heap(coin(), 0.52, (-4, -7.5, -10), (5, -7, 15), (-10, -1.5, -25), (10, -1.5, 25), (0, -2, 0))
    icons = {
        "icon_coin": resized(coin(), 1.8, line=1.25),
        "icon_gem": resized(gem(), 1.75, line=1.25),
        "icon_mushroom": bunch(RED),
        "icon_rare_mushroom": radiant(bunch(GLOWING)),
        "coin_pouch": coin_pouch(),
        "coin_chest": chest(WOOD, STEEL, coins) + twinkle(11, -11, 3.5),
        "gem_pouch": gem_sack(VIOLET),
        "goblin_chest": goblin_chest(),
        "mushroom_basket": basket(SOIL, RED),
        "rare_basket": radiant(basket(CHARCOAL, GLOWING)),
    }
    sheet = art.sheet()
    for name, drawing in icons.items():
        sheet.frame(name, drawing, ICON)
    for number, drawing in enumerate(gem_packs(), start=1):
        sheet.frame(f"gem_pack_{number}", drawing, PACK)
    sheet.frame("coin", resized(coin(), 1.1), FLYER)
    sheet.frame("gem", gem(), FLYER)
    sheet.frame("collect_mushroom", resized(mushroom(), 0.75, y=10, line=0.9), FLYER)
