"""The panel and the buttons."""

from kit import *

PANEL_SIZE = (96, 96)  # Nine-slice, with insets of 32.
BUTTON_SIZE = (120, 44)
CLOSE_SIZE = (40, 40)
PRESS_DEPTH = 2


def panel(width, height):
    """Cream in a wooden frame, from the top left corner."""
    frame = shaded(rect(1, 1, width - 2, height - 2, 20), WOOD, depth=(0, 6))
    return frame + outlined(rect(11, 12, width - 22, height - 27, 13), CREAM.light)


def button(width, height, tone, pressed=False, face=""):
    """A glossy button around (0, 0) with `face` on it. Pressed, it sinks onto its lip and darkens."""
    sink = PRESS_DEPTH if pressed else 0
    left, top = 1 - width / 2, 1 - height / 2 + sink
    if pressed:
        tone = Tone(mix(tone.light, tone.dark, 0.4), mix(tone.dark, INK, 0.15))
    gloss = fill(rect(left + 9, top + 3.5, width - 20, 3, 1.5), WHITE, 0.2 if pressed else 0.4)
    body = shaded(rect(left, top, width - 2, height - 2 - sink, 14), tone, depth=(0, 5 - sink), inside=gloss)
    return body + place(face, y=sink - 1.5)


def declare(art):
    art.image("ui/panel", panel(*PANEL_SIZE), PANEL_SIZE, origin=(0, 0))
    cross = stroke("M-6-6L6 6M6-6L-6 6", IVORY, 3.4)
    for name, size, tone, face in (
        ("green", BUTTON_SIZE, GREEN, ""),
        ("red", BUTTON_SIZE, RED, ""),
        ("close", CLOSE_SIZE, RED, cross),
    ):
        art.image(f"ui/button_{name}", button(*size, tone, face=face), size)
        art.image(f"ui/button_{name}_over", button(*size, tone, pressed=True, face=face), size)
