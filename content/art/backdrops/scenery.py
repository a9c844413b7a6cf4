"""The pictures behind the lands and the boards, each drawn from its top left corner."""

import random

from backdrops._sky import sky
from effects._pieces import around, leaf, twinkle
from emblems import mushroom
from kit import *

WIDTH, HEIGHT = 384, 832
DUSK = Tone("#6a4fa8", "#1f6478")
GLADE = Tone("#c8f0b4", "#4fa870")


def soft_cloud(x, y, scale, colour=WHITE, opacity=0.6):
    """A far cloud with a flat underside."""
    shape = "M-44 10A11 11 0 0 1-36-10A17 17 0 0 1-6-18A15 15 0 0 1 22-9A12 12 0 0 1 42 10Z"
    return place(fill(shape, colour, opacity), x, y, scale)


def hill(y, rise, colour, opacity=1):
    """Rolling ground from y down; `rise` may be negative, to roll the other way."""
    return fill(f"M0 {y}Q96 {y - rise} 192 {y}T384 {y}V{HEIGHT}H0Z", colour, opacity)


def firs(y, height, colour, seed):
    """A row of far trees in one colour."""
    chance = random.Random(seed)
    fir = "M0-50L11-30H6L16-13H10L21 4H-21L-10-13H-16L-6-30H-11Z"
    tree = fill(fir, colour) + stroke(fir, colour, 2)
    step = height // 2
    return "".join(
        place(tree, x + chance.uniform(-6, 6), y, height / 50 * chance.uniform(0.7, 1.15))
        for x in range(0, WIDTH + step, step)
    )


def wavelets(top, colour):
    """Small waves from `top` down."""
    chance = random.Random(3)
    marks = "".join(
        f"M{x + chance.uniform(-30, 30):.0f} {y + chance.uniform(-14, 14):.0f}q4-4 8 0t8 0t8 0"
        for y in range(top, HEIGHT, 52)
        for x in range(30 + y % 3 * 14, WIDTH, 104)
    )
    return stroke(marks, colour, 1.6, 0.28)


def stars(bottom, count):
    """Twinkles in the sky above `bottom`."""
    chance = random.Random(11)
    return "".join(
        place(
            twinkle(0, 0, chance.uniform(2, 4.5)),
            chance.uniform(8, WIDTH - 8),
            chance.uniform(8, bottom),
            opacity=0.7,
        )
        for _ in range(count)
    )


def moon(x, y):
    """A pale crescent in its halo."""
    drawing = glow(x, y, 60, GLOW, 0.25)
    return drawing + place(fill("M4-18A18 18 0 1 0 18 6A15 15 0 0 1 4-18Z", GLOW, 0.85), x, y)


def giant_cap(tone, x, y, scale, tilt):
    """A foreground mushroom whose outline stays as thin as that of everything else."""
    line = 2 / scale
    stem = shaded("M-4-15C-5-8-7-3-6 3H6C7-3 5-8 4-15Z", CREAM, (3, 0), width=line)
    spots = fill(
        circle(-8, -19, 2.6) + circle(1, -24, 2.1) + circle(8, -17.5, 2.2) + circle(-1, -16, 1.2), IVORY
    )
    cap = shaded("M-15-14C-15-33 15-33 15-14Q0-8-15-14Z", tone, (2.4, 2), spots, line)
    return place(stem + cap, x, y, scale, tilt)


def undergrowth(tone, left, right):
    """Big caps and leaves in the two lower corners."""
    fan = "".join(
        place(place(leaf(tone), 10), scale=2, rotate=angle) for angle in (-150, -30, -120, -60, -90)
    )
    caps = giant_cap(left, 22, 834, 4.2, 7) + giant_cap(right, 362, 836, 3.4, -8)
    small = place(mushroom(GOLD), 88, 828, 1.2, 6) + place(mushroom(VIOLET), 302, 829, 1, -6)
    return place(fan, 66, 838) + place(fan, 322, 842) + caps + small


def home():
    """Sky running down into the sea."""
    clouds = soft_cloud(66, 128, 1.1) + soft_cloud(318, 176, 0.9) + soft_cloud(226, 70, 0.6, opacity=0.45)
    drawing = sky(SKY, 45) + glow(330, 40, 170, GLOW, 0.45) + clouds + soft_cloud(20, 260, 0.7, opacity=0.3)
    return drawing + wavelets(430, WHITE)


def forest():
    """Dusk running down into the swamp."""
    mist = soft_cloud(70, 170, 1.2, PINK.light, 0.16) + soft_cloud(330, 220, 1, PINK.light, 0.14)
    return sky(DUSK) + stars(260, 16) + moon(300, 120) + mist + wavelets(470, TEAL.light)


def glade():
    """A clearing with sunbeams."""
    beams = "".join(
        fill(polygon((x, 0), (x + w, 0), (x + 2 * w + 150, 620), (x + 150, 620)), WHITE, 0.1)
        for x, w in ((-40, 34), (50, 18), (130, 40))
    )
    woods = firs(300, 130, "#9bd69c", 1) + hill(296, 10, "#9bd69c") + firs(400, 110, "#7cc486", 2)
    woods += hill(396, 10, "#7cc486")
    ground = hill(590, 44, "#6fbf62") + hill(690, -40, "#5cb05a") + hill(780, 30, "#489c52")
    canopy = "".join(
        fill(circle(x, y - 14 * (x // 48 % 2) + abs(x - 192) / 7, 40), colour)
        for y, colour in ((0, "#7cc96e"), (-24, "#56ad5c"))
        for x in range(0, WIDTH + 1, 48)
    )
    petals = "".join(fill(circle(x, y, 2.6), IVORY) for x, y in around(5, 3.4))
    petals += fill(circle(0, 0, 2), GOLD.light)
    flowers = "".join(
        place(petals, x, y, 0.9)
        for x, y in ((132, 806), (250, 792), (196, 818), (104, 736), (286, 716), (40, 664), (352, 676))
    )
    return sky(GLADE) + woods + beams + ground + canopy + flowers + undergrowth(GREEN, RED, BLUE)


def night():
    """The arena under the stars."""
    woods = firs(640, 100, "#3d2e6a", 4) + hill(636, 10, "#3d2e6a") + hill(730, 36, "#30245a")
    woods += hill(796, -24, "#271d49")
    lights = glow(30, 750, 110, BLUE.light, 0.3) + glow(360, 770, 90, RED.light, 0.22)
    return sky(NIGHT) + stars(380, 20) + woods + lights + undergrowth(PINE, BLUE, RED)


def declare(art):
    for name, scene in (("bg_map", home), ("bg_forest", forest), ("bg_board", glade), ("bg_duel", night)):
        art.image(name, scene(), (WIDTH, HEIGHT), origin=(0, 0))
