"""Mossy, Madam Hoot and Grub, standing on (0, 0)."""

from typing import NamedTuple

from emblems import coin, gem
from kit import *
from lands._props import *

LINE = 1.35
BEARD = Tone("#a5dc78", "#6cb05c")
FEATHERS = Tone("#c8925c", "#9a6644")
SKIN = Tone("#9bdc5c", "#66b048")
HOOD = Tone("#a8704e", "#7c4c3c")


class Pose(NamedTuple):
    """One moment: how far the head has sunk, the free arm's angle from hanging down, and the eyes."""

    nod: float = 0
    arm: float = 14
    blink: bool = False


def cheeks(x, y):
    """A blush on both sides."""
    return fill(ellipse(-x, y, 2, 1.3) + ellipse(x, y, 2, 1.3), PINK.light, 0.85)


def eyes(x, y, radius, closed):
    """Two bright eyes, or two happy arcs."""
    if closed:
        arc = f"q{radius * 1.2} {-radius * 1.6} {radius * 2.4} 0"
        return stroke("".join(f"M{at - radius * 1.2} {y + 0.5}{arc}" for at in (-x, x)), width=1)
    pupils = fill("".join(ellipse(at, y, radius, radius * 1.2) for at in (-x, x)), INK)
    return pupils + dots(WHITE, *((at - radius * 0.3, y - radius * 0.45, radius * 0.4) for at in (-x, x)))


def arm(x, y, angle, sleeve, hand):
    """An arm from the shoulder (x, y); a positive angle lifts it to the left."""
    limb = rod("M0 0V7", sleeve, 3.2) + outlined(circle(0, 8.6, 2.3), hand, THIN)
    return place(limb, x, y, rotate=angle)


def feet(tone):
    """Two round feet on their shadow."""
    pair = (shaded(ellipse(x, -1.4, 3.8, 2.2), tone, 0.8, width=THIN) for x in (-4.4, 4.4))
    return ground_shadow(13) + "".join(pair)


def guide(pose):
    """Mossy: a kindly old mushroom man with a beard of moss."""
    hem = stroke("M-12-5Q0-2 12-5", GOLD.light, 1.3)
    robe = shaded("M-6.5-21Q-11-11-10-3.5Q0-.5 10-3.5Q11-11 6.5-21Z", BLUE, (3.5, 0), hem, LINE)
    staff = rod("M16 0L16.5-23c0-5 5.5-4 3.5-.5", BARK.light, 1.5) + leaf(17, -26, 5.5, GREEN, 20)
    head = shaded(rect(-9.5, -35, 19, 17, 7), CREAM, (2.2, 0), width=LINE)
    beard = ((-6.5, -20, 3.4), (6.5, -20, 3.4), (-3.6, -16.5, 3.8), (3.6, -16.5, 3.8), (0, -13, 3.6))
    head += cheeks(6.4, -24.6) + clump(beard, BEARD, 1.4, blossom(-3, -15, 1.7, IVORY, 0), 1.2)
    head += outlined("M-2.4-20.5Q0-16 2.4-20.5Z", RED.dark, 0.7)
    whisker = outlined("M0-23Q4-24.5 7.5-20.5Q3-18.5 0-21Z", "#d2f2a8", 0.8)
    head += whisker + mirrored(whisker) + outlined(ellipse(0, -23.6, 2, 1.6), "#ffc9a8", 0.8)
    head += eyes(3.9, -26.8, 1.25, pose.blink) + dome(0, -33.5, 16.5, RED, 13.5)
    brow = outlined("M1.8-30Q5-32.5 8-28.6Q5-29 1.8-30Z", "#d2f2a8", 0.6)
    holding = arm(8, -17, -62, BLUE.light, CREAM.light)
    body = feet(BARK) + robe + staff + holding + place(head + brow + mirrored(brow), y=pose.nod)
    return body + arm(-9.5, -17, pose.arm, BLUE.light, CREAM.light)


def owl_head(blink):
    """Madam Hoot's head, monocle and all."""
    tuft_of_ear = shaded("M4-39Q9-41 13-46Q14.5-39 11-34Z", FEATHERS, 1.2, width=LINE)
    mask = dots(CREAM.light, (-5.4, -30.5, 6.2), (5.4, -30.5, 6.2)) + cheeks(9, -25.8)
    head = tuft_of_ear + mirrored(tuft_of_ear) + shaded(ellipse(0, -31, 13.5, 10.5), FEATHERS, 2, mask, LINE)
    if not blink:
        head += outlined(circle(-5.4, -31, 3.7) + circle(5.4, -31, 3.7), GOLD.light, 0.7)
    head += eyes(5.4, -31, 2.1, blink) + stroke("M-8.5-33.2l-1.8-1.2M-7.2-34.4l-1.2-1.5", width=0.7)
    monocle = circle(5.4, -31, 5.1)
    head += fill(monocle, GLASS, 0.12) + stroke(monocle, width=2.1) + stroke(monocle, GOLD.light, 0.9)
    head += stroke("M10-28.5Q14-22 9-18.5", GOLD.light, 0.8)
    return head + shaded("M-2.2-28Q0-30 2.2-28L0-23.5Z", ORANGE, (0.8, 0), width=0.9)


def appraiser(pose):
    """Madam Hoot: a plump owl in a violet shawl."""
    down = stroke("M-5-9q1.5 2 3 0M2-9q1.5 2 3 0M-1.5-6q1.5 2 3 0", FEATHERS.light, 0.9)
    belly = fill(ellipse(0, -10, 8.5, 8), CREAM.light) + down
    body = shaded(ellipse(0, -14, 13.5, 12), FEATHERS, 2.5, belly, LINE)
    wing = shaded("M-2.5-1C-6 4-4 10 0 13.5C4 10 5 4 2.5-1Z", tinted(FEATHERS, INK, 0.12), 1.2, width=1.2)
    wings = place(wing, -11, -19, rotate=pose.arm) + place(wing, 11, -19, rotate=-14)
    lace = dots("#ecd4ff", *((x, -13.2 - abs(x) * 0.42, 0.7) for x in (-11, -8, -5, 5, 8, 11)))
    shawl = shaded("M-11-25H11L14.5-17.5Q8-13 0-10.5Q-8-13-14.5-17.5Z", VIOLET, (2.5, 0.8), lace, LINE)
    brooch = place(gem(), 0, -16, 0.3)
    return feet(GOLD) + body + wings + shawl + brooch + place(owl_head(pose.blink), y=pose.nod)


def goblin_head(blink, laughing):
    """Grub's head in its patched hood."""
    hood = "M-12.5-26C-14-38-6-44 3-45Q10-46 13-41Q9-41.5 8.5-39.5Q13.5-34 12.5-26Q11-18 0-17.5T-12.5-26Z"
    head = shaded(hood, HOOD, 2, patch(-2.5, -40, ORANGE.light, -18), LINE)
    inner_ear = fill("M10-29Q14-32 18-32.5Q16-27 10-27Z", "#f0a8a0")
    ear = shaded("M8-31Q14-35 21-35Q19-25 8-24.5Z", SKIN, 1, inner_ear, 1.2)
    head += ear + mirrored(ear) + outlined(circle(-14, -25.5, 1.4), GOLD.light, 0.7)
    head += shaded(ellipse(0, -27.5, 10.3, 8.3), SKIN, 1.5, width=LINE)
    if blink or laughing:
        head += eyes(4.4, -30, 1.8, True)
    else:
        eye = outlined("M1.8-29.8L7.6-31.6Q7.8-27.2 4.6-27.4Q2.2-27.5 1.8-29.8Z", "#fff3a0", 0.7)
        head += eye + mirrored(eye) + dots(INK, (-3.9, -29.1, 1.2), (5.3, -29.3, 1.2))
        head += stroke("M-7.5-33l5 1.2M2.5-32.4q2.5-2 5-1.4", width=0.9)
    mouth = "M-6.2-25.5Q0-24.5 6.2-25.5C5-18-5-18-6.2-25.5Z"
    if not laughing:
        mouth = "M-5.5-24.6Q1-23.6 6.6-26C5-20-3-20-5.5-24.6Z"
    teeth = fill("M-4.4-26h3l-1.5 3.8ZM1.6-26h3l-1.5 3.6Z", WHITE) + dots(RED.light, (0, -19.4, 2.8))
    head += shaded(mouth, Tone("#6a2440", "#6a2440"), 0, teeth, 0.8)
    return head + outlined(ellipse(0.3, -26.6, 1.9, 1.4), SKIN.dark, 0.7)


def goblin(pose, laughing=False):
    """Grub: all ears and grin, with a sack on his back."""
    belt = stroke("M-10-9H10", IRON.dark, 2.4) + outlined(rect(-1.7, -10.6, 3.4, 3.2, 0.6), GOLD.light, 0.7)
    rags = "M-6-20Q-9-12-9-3.5l3.5-1.5 3 2 3-2 3.5 2 2.5-2 2.5 1.5Q9-12 6-20Z"
    tunic = shaded(rags, HOOD, (3, 0), belt, LINE)
    body = feet(SKIN) + sack(11.5, -2, 1.25, PLANK) + tunic + arm(7, -17, -28, HOOD.light, SKIN.light)
    head = place(goblin_head(pose.blink, laughing), y=pose.nod, rotate=-8 * laughing, pivot=(0, -20))
    return body + head + arm(-8.5, -16, pose.arm, HOOD.light, SKIN.light)


def loot_sack():
    """An open sack, brimming with coins."""
    coins = "".join(place(coin(), x, y, 0.42) for x, y in ((-8, -13), (8, -13), (-3, -16), (3, -13)))
    mend = patch(-5, -2, VIOLET.light, 10)
    cloth = shaded("M-12-10C-19-2-16 4-10 4H10C16 4 19-2 12-10Z", PLANK, (4, 1), mend)
    return coins + place(gem(), 6, -17, 0.45, 20) + cloth + rod("M-13-10.5Q0-7.5 13-10.5", PLANK.light, 2.6)
