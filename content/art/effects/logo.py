"""The game's name, lettered stroke by stroke in both scripts."""

from effects._pieces import Stamps, cord, leaf, twinkle
from emblems import mushroom
from kit import *

HONEY = Tone("#ffdf6e", "#f5a238")

# "Velmora" on the baseline y = 0; the mushroom stands in for the "o".
LETTERS = (
    "M-143-60Q-130-34-120 0Q-110-34-100-62",
    "M-99-18L-70-21C-70-42-99-42-99-18C-99 0-81 3-71-4",
    "M-52-62V-10Q-52 0-45 0",
    "M-28 0V-35M-28-22C-26-39-7-40-7-22V0M-7-22C-5-39 14-40 14-22V0",
    "M86 0V-35M86-19Q89-36 103-35",
    "M145-35V-6Q145 0 149 0M145-18C145-41 115-41 115-18C115 6 145 6 145-18",
)
MUSHROOM_X = 50
ICON_SIZE = 128  # Units, which the bake doubles into pixels.
ICON_SCALE = 1.15  # The badge, 110 units across, with a little margin inside the icon.
LATIN_GLINTS = ((-143, -38), (88, -14), (-54, -40), (146, -12))
CHINESE_GLINTS = ((-116, -44), (34, -14), (-30, 2), (114, -40))

GRASS_RADICAL = "M-33-29H33M-15-37V-22M15-37V-22"
GRAIN = "M13-4Q2-1-13-1M-17 9H17M0-1V29M-1 10Q-7 20-18 25M1 10Q7 20 18 25"
WOMAN = "M-21-12Q-24 4-30 17Q-17 24-8 34M-10 0Q-12 26-33 37M-36 0H-6"
OLD = "M5 0H37M21-12V16" + rect(8, 17, 26, 20, 4)
VALLEY_TOP = "M-13-37Q-20-28-31-24M13-37Q20-28 31-24"


def lettering(*strokes):
    """Plump raised letters from (line, width) pairs."""

    def layer(colour, extra, x=0, y=0):
        return place("".join(stroke(line, colour, width + extra) for line, width in strokes), x, y)

    edge = layer(INK, 6, y=4) + layer(INK, 6) + layer(WOOD.dark, 1.5, y=3.5)
    shine = "".join(stroke(line, IVORY, width * 0.2, 0.8) for line, width in strokes)
    offset = -0.16 * min(width for _, width in strokes)
    return edge + layer(HONEY.dark, 0.5) + layer(HONEY.light, -2, -0.6, -0.9) + place(shine, offset, offset)


def face():
    """Two eyes, a smile and pink cheeks around (0, 0)."""
    eyes = fill(ellipse(-6.5, -1, 2, 2.8) + ellipse(6.5, -1, 2, 2.8), INK)
    eyes += fill(circle(-7, -2, 0.8) + circle(6, -2, 0.8), WHITE)
    cheeks = fill(ellipse(-11.5, 4, 3, 1.9) + ellipse(11.5, 4, 3, 1.9), PINK.light)
    return eyes + cheeks + stroke("M-3 4Q0 7.5 3 4")


def spotted_cap(shape):
    """A red cap about 66 wide, its rim at y = 0."""
    spots = fill(
        circle(-16, -12, 5.5) + circle(4, -23, 4.6) + circle(18, -8, 4.6) + circle(0, -6, 2.6), IVORY
    )
    return shaded(shape, RED, (5, 3.5), spots + highlight(-12, -24, 4, 55, 0.5), 3)


def mascot():
    """The round-faced mushroom, standing on (0, 0)."""
    head = fill(circle(0, -16, 23), INK) + shaded(circle(0, -19, 21.5), CREAM, 3, place(face(), y=-15), 3)
    return head + place(spotted_cap("M-32-2C-34-43 34-43 32-2Q32 4 0 4Q-32 4-32-2Z"), 1, -37, rotate=7)


def word():
    """The Latin name, 314 wide, on the baseline y = 0."""
    return lettering(*((letter, 12) for letter in LETTERS)) + place(mascot(), MUSHROOM_X, 6)


def valley():
    """The last character: its roof is a cap, its mouth a face."""
    roof = spotted_cap("M-38 1Q-42-3-35-7Q-18-15-5-31Q0-36 5-31Q18-15 35-7Q42-3 38 1Q16 2 0-11Q-16 2-38 1Z")
    mouth = lettering((rect(-19, 13, 38, 24, 5), 7.5))
    inside = fill(rect(-14, 18, 28, 14, 2), CREAM.light) + place(face(), y=24, scale=0.75)
    return lettering((VALLEY_TOP, 7.5)) + mouth + inside + place(roof, y=8)


def foliage(half_width):
    """A leafy vine that curls out to both sides of (0, 0)."""
    stem = f"M0 4Q{half_width * 0.3:g} 10 {half_width * 0.55:g} 3T{half_width:g} 2"
    side = cord(stem, GREEN.dark, 2.4)
    for share, y, angle in ((0.14, 12, 35), (0.34, 12, 25), (0.55, 9, 35), (0.76, 5, 40), (1.03, 4, 20)):
        side += place(leaf(), half_width * share, y, 0.95, angle)
    return side + mirrored(side)


def latin_title():
    """The name over a vine."""
    sprout = place(leaf(), -90, -72, 1.15, -30) + place(leaf(), -105, -75, 0.8, -115)
    little = place(mushroom(BLUE), -24, -39, 0.62, -8) + place(mushroom(VIOLET), -8, -39, 0.45, 12)
    return place(foliage(138), y=37) + place(sprout + little + word(), y=24)


def chinese_title():
    """The three characters over a plank with the Latin name."""
    fungus = fill(rect(-30, -13, 60, 51, 6), INK)
    fungus += lettering((GRASS_RADICAL, 7.5), (rect(-30, -13, 60, 51, 6), 7), (GRAIN, 5.2))
    cap = lettering((GRASS_RADICAL, 7.5), (WOMAN, 7), (OLD, 7))
    characters = place(fungus, -86, 1, rotate=-3) + cap + place(valley(), 86, 1, rotate=3)
    plank = shaded(rect(-50, -10, 100, 21, 9), WOOD, 2.5, width=2.2) + text("Velmora", y=5.5, size=16)
    return place(foliage(108), y=37) + place(characters, y=-15, scale=0.98) + place(plank, y=46)


def badge():
    """The mascot on a hill, in a gold ring."""
    disc = circle(0, 0, 46)
    hill = shaded(ellipse(0, 56, 62, 30), GREEN, (0, -5))
    scene = gradient(disc, SKY.light, "#fff3c4") + hill + twinkle(-33, -14, 5, WHITE)
    scene += twinkle(36, 8, 4, WHITE)
    rim = shaded(circle(0, 0, 53), GOLD, 3, width=2.5)
    return rim + clipped(scene, disc) + stroke(disc, width=2) + place(mascot(), -1, 33, 1.02)


def declare(art):
    common = art.sprites("sprite_common")
    stamp = Stamps(common, "logo")
    chinese, latin = stamp(chinese_title(), (270, 120)), stamp(latin_title(), (330, 120))
    common.animation("title", lambda t: [chinese, *stamp.glints(CHINESE_GLINTS, t)], 36, ticks=2.5)
    common.animation("title_en", lambda t: [latin, *stamp.glints(LATIN_GLINTS, t)], 36, ticks=2.5)
    art.image("logo_icon", badge(), (110, 110))
    art.image("logo_text", place(word(), y=18.5, scale=0.66), (220, 56))
    # The desktop's icon for the installed game, at 256 pixels a side; the game itself never shows it.
    art.image("velmora", place(badge(), scale=ICON_SCALE), (ICON_SIZE, ICON_SIZE), folder="icons")
