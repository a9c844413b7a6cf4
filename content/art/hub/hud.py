"""The hub's buttons, and on one sheet, so that they draw in few calls, its counters and state bubbles."""

from emblems import coin, gem, mushroom
from items._props import CYAN, drop, merged, resized
from items.awards import cup, hammer
from items.goods import magnifier, parcel
from kit import *
from ui.bars import TROUGH, bar, capsule
from ui.controls import button, sign

SHEET = "hub_"
SMALL, LARGE = (44, 44), (56, 56)
KEY = (40, 44)
PALE_BLUE = Tone("#d4f4ff", "#9fd4ec")
AMBER = Tone("#ffb93c", "#e0862c")

# Clockwise from straight up.
DIRECTIONS = {"righttop": 30, "right": 90, "rightbottom": 150, "leftbottom": 210, "left": 270, "lefttop": 330}


def bag():
    """A sack, tied shut."""
    folds = stroke("M-4-2L-6 4M4-2L6 4", SOIL.dark, 1.2) + highlight(-9, 6, 3.5)
    belly = shaded("M-6-7C-20 2-19 17 0 17S20 2 6-7Z", SOIL, (4, 2.5), folds)
    tuft = shaded("M-6-7L-11-15Q-6-18-3-15Q0-18.5 3-15Q6-18 11-15L6-7Z", SOIL, (3, 0))
    return belly + tuft + outlined(rect(-8, -9, 16, 4.4, 2.2), RED.light, 1.3)


def cog():
    """A cog wheel."""
    teeth = "".join(
        polygon(polar(9, angle - 20), polar(14, angle - 11), polar(14, angle + 11), polar(9, angle + 20))
        for angle in range(0, 360, 45)
    )
    return merged(circle(0, 0, 10.5) + teeth, STONE, 2) + outlined(circle(0, 0, 4.2), CREAM.light)


def stopwatch():
    """Goes before a remaining time."""
    face = shaded(circle(0, 1.5, 8.5), Tone(IVORY, CREAM.dark), 1.5) + stroke("M0-3.5V1.5L3.5 3.5")
    return outlined(rect(-2.5, -10, 5, 4, 1.2), GOLD.light, 1.3) + face


def tick():
    """The sign that confirms."""
    return sign("M-8 0L-2.5 6L8-6")


def pad_key(tone, face, pressed):
    """A hex key of the pad, shaped like the cells that it steps over."""
    corners = [polar(20.2, angle) for angle in range(0, 360, 60)]
    near = [
        tuple(lerp(a, b, share) for a, b in zip(corner, corners[(index + 1) % 6]))
        for index, corner in enumerate(corners)
        for share in (0, 0.35, 0.65)
    ]
    if pressed:
        tone = tinted(tone, INK, 0.15)
    gloss = stroke("M-12-8L0-15", WHITE, 2, 0.5)
    return shaded(blob(*near), tone, (0, 2 if pressed else 4), gloss) + place(face, y=-1.5)


def bubble(width):
    """A speech bubble around (0, 0), with its tail below."""
    shape = rect(1 - width / 2, -12.5, width - 2, 25, 10) + "M-5 11H5L0 18Z"
    return stroke(shape, width=2 * OUTLINE) + fill(shape, IVORY)


def declare_buttons(art):
    """Each with its icon, and a twin that is pressed."""
    small_gem = place(gem(), -19, scale=0.8)
    buttons = {
        "bag": (LARGE, CREAM, bag()),
        "build": (LARGE, AMBER, resized(hammer(), 0.88)),
        "cancel": (LARGE, RED, sign("M-9-9L9 9M9-9L-9 9")),
        "ok": (LARGE, GREEN, resized(tick(), 1.3)),
        "water": ((68, 68), PALE_BLUE, resized(drop(), 1.7, y=-5)),
        "achievement": (SMALL, CREAM, resized(cup(), 0.7, y=1)),
        "settings": (SMALL, CREAM, resized(cog(), 0.88, y=1)),
        "finish": ((76, 40), GOLD, small_gem),
    }
    # Drawn smaller than their canvas, which is what the finger gets.
    knobs = {
        "plus": (28, GREEN, sign("M-4.5 0H4.5M0-4.5V4.5")),
        "upgrade": (30, GREEN, sign("M0 5.5V-4.5M-5 0L0-5L5 0")),
        "detail": (36, WATER, sign("M0-1V7M0-7.4V-7.5")),
    }
    arrow = outlined("M0-9.5L7-1H2.8V8.5H-2.8V-1H-7Z", GOLD.light, 1.4)
    lens = resized(magnifier(), 0.58, line=0.8)
    for suffix, pressed in (("", False), ("_over", True)):
        for name, (size, tone, face) in buttons.items():
            art.image(f"hub/{name}{suffix}", button(*size, tone, pressed, face, min(size) / 3.6), size)
        for name, (side, tone, face) in knobs.items():
            art.image(f"hub/{name}{suffix}", button(side, side, tone, pressed, face, side / 2), (40, 40))
        for name, angle in DIRECTIONS.items():
            art.image(f"hub/{name}{suffix}", pad_key(CREAM, place(arrow, rotate=angle), pressed), KEY)
        art.image(f"hub/search{suffix}", pad_key(PALE_BLUE, lens, pressed), KEY)


def declare_counters(sheet):
    """Their icons, and the bars that fill their pills."""
    sheet.frame("coin", resized(coin(), 1.25), (28, 28))
    sheet.frame("gem", resized(gem(), 1.2), (30, 28))
    for name, cap, level in (("mushroom", RED, PINE), ("rare_mushroom", VIOLET, NIGHT)):
        halo = glow(0, 0, 16, CYAN.light, 0.7) if cap is VIOLET else ""
        sheet.frame(name, halo + resized(mushroom(cap), 0.88, y=12), (32, 32))
        sheet.frame(f"{name}_bar", fill(rect(-49, -10, 98, 20, 10), level.light), (98, 20))
    sheet.frame("stopwatch", stopwatch(), (20, 24))
    sheet.frame("burst", shaded(star(0, 0, 22, 14, 10), ORANGE, 2), (48, 48))


def declare_states(sheet):
    """What floats over a building."""
    for name, width in (("narrow", 32), ("medium", 52), ("wide", 62)):
        sheet.frame(f"bubble_{name}", bubble(width), (width + 2, 42))
    sheet.frame("state_coin", resized(coin(), 0.7, line=0.8), (17, 18))
    sheet.frame("state_mushroom", resized(mushroom(), 0.56, y=7.5, line=0.8), (20, 20))
    sheet.frame("state_item", resized(parcel(), 0.48, line=0.8), (22, 22))
    sheet.frame("state_finished", stroke("M-6 0L-2 4.5L6-4.5", GREEN.dark, 3.8), (20, 20))
    sheet.frame("trough", outlined(capsule(46, 9), TROUGH), (48, 12))
    sheet.frame("bar", bar(44, 7, GREEN), (44, 8))


def declare(art):
    sheet = art.sheet(SHEET)
    declare_buttons(art)
    declare_counters(sheet)
    declare_states(sheet)
