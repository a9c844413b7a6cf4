"""Small pictures and masks that screens load by their file names."""

from effects._pieces import around, cord, leaf
from emblems import coin, gem
from kit import *

CRACK = ((2, -24), (-4, -14), (4, -6), (-4, 3), (4, 12), (-2, 24))


def tombstone():
    """A cap-shaped stone with a flower, standing on (0, 0)."""
    carving = stroke("M-7-20H7M-5-14H5", STONE.dark, 2)
    stem = shaded("M-13-34H13L16 0H-16Z", STONE, (5, 0), carving)
    spots = fill(circle(-12, -42, 4) + circle(3, -51, 3.2) + circle(13, -39, 3), "#d9d4e6")
    cap = shaded(
        "M-25-33C-25-66 25-66 25-33Q0-25-25-33Z", STONE, (5, 3), spots + stroke("M-5-58L-3-52L-6-48", width=1)
    )
    turf = shaded("M-24 3Q-22-5-12-3Q0-7 12-3Q22-5 24 3Q0 8-24 3Z", GREEN, (0, 2.5))
    petals = "".join(outlined(circle(x, y, 3), PINK.light, 1) for x, y in around(5, 3.8))
    flower = cord("M0 0Q1 7-2 14", GREEN.dark, 0.8) + petals + outlined(circle(0, 0, 2.2), GOLD.light, 1)
    drawing = ground_shadow(27, y=1) + stem + cap + place(flower, 19, -16) + turf
    return drawing + place(leaf(), -19, -7, 0.55, -125)


def half_mask(side):
    """White to one side of the crack: 1 the right, -1 the left."""
    drawing = fill(rect(-24, -24, 48, 48), "#000000")
    return drawing + fill(polygon(*CRACK, (24 * side, 24), (24 * side, -24)), WHITE)


def declare(art):
    art.image("icon_coin2", place(coin(), scale=0.9), (20, 20))
    art.image("icon_gem2", place(gem(), y=-0.3, scale=0.83), (20, 20))
    tick = "M-7.5 0.5L-2.5 6L7.5-6"
    art.image(
        "icon_right", cord(tick, GREEN.dark, 4.4) + place(stroke(tick, GREEN.light, 3), -0.3, -0.6), (24, 24)
    )
    art.image("tombstone", tombstone(), (60, 70), origin=(30, 60))
    art.image(
        "shadow",
        place(glow(0, 0, 20, INK, 0.4) + fill(circle(0, 0, 15), INK, 0.12), scale=(1, 0.35)),
        (40, 14),
    )
    art.image("item_broken_mask_1", half_mask(1), (48, 48))
    art.image("item_broken_mask_2", half_mask(-1), (48, 48))
