"""The ad bar, which is too low for the usual frame and buttons."""

from kit import *
from ui.controls import TONES, declare_button

PANEL_SIDE = 60  # Nine-slice.
LINK_SIZE = (68, 26)


def declare(art):
    frame = shaded(rect(1, 1, PANEL_SIDE - 2, PANEL_SIDE - 2, 16), WOOD, depth=(0, 4))
    paper = outlined(rect(6, 6, PANEL_SIDE - 12, PANEL_SIDE - 15, 11), CREAM.light)
    art.image("ui/adbar_panel", frame + paper, (PANEL_SIDE, PANEL_SIDE), origin=(0, 0))
    for colour in ("blue", "gold"):
        declare_button(art, f"{colour}_link", LINK_SIZE, TONES[colour], radius=9)
