"""What the controls lie on. Each nine-slice has borders of a third of its size, so layouts need no insets."""

from kit import *
from ui.controls import button

BOARD = "#4a3358"
CARD = mix(CREAM.light, CREAM.dark, 0.45)
RIBBON_SIZES = {"": (200, 46), "_wide": (260, 46)}
TAIL_SIZE = (18, 12)
BADGE_SIZE = (22, 22)


def framed(side, colour):
    """A colour in a wooden frame."""
    frame = shaded(rect(1, 1, side - 2, side - 2, 20), WOOD, depth=(0, 6))
    return frame + outlined(rect(11, 12, side - 22, side - 27, 13), colour)


def slot(side):
    """A hollow, shaded under its upper edge."""
    shape = rect(1, 1, side - 2, side - 2, 10)
    shade = mix(CREAM.dark, WOOD.light, 0.35)
    floor = clipped(place(fill(shape, CREAM.dark), y=3), shape)
    return fill(shape, shade) + floor + stroke(shape, mix(CREAM.dark, WOOD.light, 0.6), 1.2)


def bubble_tail():
    """Hangs from a bubble, over whose lower outline its top 3 units lie."""
    return fill("M1 0H17V2L9 10L1 2Z", IVORY) + stroke("M1 2L9 10L17 2")


def declare(art):
    for name, side, drawing in (
        ("panel", 96, framed(96, CREAM.light)),
        ("panel_dark", 96, framed(96, BOARD)),
        ("card", 42, fill(rect(0, 0, 42, 42, 12), CARD)),
        ("slot", 42, slot(42)),
        ("pill", 39, fill(rect(0, 0, 39, 39, 13), INK, 0.68)),
        ("bubble", 42, outlined(rect(1, 1, 40, 40, 11), IVORY)),
    ):
        art.image(f"ui/{name}", drawing, (side, side), origin=(0, 0))
    art.image("ui/bubble_tail", bubble_tail(), TAIL_SIZE, origin=(0, 0))
    for suffix, size in RIBBON_SIZES.items():
        art.image(f"ui/ribbon{suffix}", button(*size, RED), size)
    art.image("ui/badge", shaded(circle(0, 0, 10), RED, depth=1.5), BADGE_SIZE)
