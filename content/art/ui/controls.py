"""The buttons and tabs."""

from kit import *

PRESS_DEPTH = 2  # How far the game moves a held button down.
LIP = 5

TONES = {"green": GREEN, "red": RED, "gold": GOLD, "cream": CREAM, "blue": WATER}
SIZES = {"_small": (72, 40), "": (120, 44), "_large": (180, 52)}
SQUARE_TONES = ("cream", "gold", "blue")
SQUARE_SIDES = (44, 56)
ICON_SIZE = (40, 40)
TAB_SIZE = (96, 40)


def button(width, height, tone, pressed=False, face="", radius=14):
    """A glossy button around (0, 0) with `face` on it. Pressed, it darkens and most of its lip is gone."""
    sink = PRESS_DEPTH if pressed else 0
    left, top = 1 - width / 2, 1 - height / 2
    if pressed:
        tone = Tone(mix(tone.light, tone.dark, 0.4), mix(tone.dark, INK, 0.15))
    margin = radius * 0.65
    streak = rect(left + margin, top + 3.5, width - 2 - 2 * margin, 3, 1.5)
    gloss = fill(streak, WHITE, 0.2 if pressed else 0.4)
    shape = rect(left, top, width - 2, height - 2 - sink, radius)
    return shaded(shape, tone, depth=(0, LIP - sink), inside=gloss) + place(face, y=-1.5)


def sign(path):
    """A light symbol with the outline, for the face of a button."""
    return stroke(path, INK, 6.2) + stroke(path, IVORY, 3.4)


def tab(chosen):
    """A tab around (0, 0); the chosen one is taller and bright."""
    width, height = TAB_SIZE
    if chosen:
        return button(width, height, GOLD, radius=11)
    return place(button(width, height - 4, tinted(CREAM, WOOD.light, 0.3), radius=11), y=2)


def declare_button(art, name, size, tone, **look):
    """The button's two pictures."""
    art.image(f"ui/button_{name}", button(*size, tone, **look), size)
    art.image(f"ui/button_{name}_over", button(*size, tone, pressed=True, **look), size)


def declare(art):
    for colour, tone in TONES.items():
        for suffix, size in SIZES.items():
            declare_button(art, colour + suffix, size, tone, radius=round(size[1] / 3))
    for colour in SQUARE_TONES:
        for side in SQUARE_SIDES:
            declare_button(art, f"{colour}_{side}", (side, side), TONES[colour], radius=side / 4)

    declare_button(art, "close", ICON_SIZE, RED, face=stroke("M-6-6L6 6M6-6L-6 6", IVORY, 3.4))
    declare_button(art, "back", (44, 44), RED, face=sign("M9 0H-8M-1-8L-9 0L-1 8"))
    declare_button(art, "left", ICON_SIZE, GOLD, face=sign("M3-7L-4 0L3 7"))
    declare_button(art, "right", ICON_SIZE, GOLD, face=sign("M-3-7L4 0L-3 7"))
    # Drawn smaller than its canvas, which is what the finger gets.
    for suffix, pressed in (("", False), ("_over", True)):
        plus = button(30, 30, GREEN, pressed, face=sign("M-5 0H5M0-5V5"))
        art.image(f"ui/button_plus{suffix}", plus, ICON_SIZE)

    art.image("ui/tab_on", tab(chosen=True), TAB_SIZE)
    art.image("ui/tab_off", tab(chosen=False), TAB_SIZE)
