"""The eight tiles, and the goal and stat icons that share their shapes."""

from effects._pieces import Stamps, plus, twinkle
from kit import *

SHIELD = "M-14-13Q-6-13 0-17Q6-13 14-13C15 4 10 12 0 17C-10 12-15 4-14-13Z"
DROP = "M0-17C6-8 14-2 14 5A14 12.5 0 0 1-14 5C-14-2-6-8 0-17Z"
FLAME = "M2-18C3-10 14-7 14 4A14 13 0 0 1-14 4Q-14-4-9-9Q-8-4-5-4Q-7-13 2-18Z"
MOON = "M4-16.5A16.5 16.5 0 1 0 16.5 5A12.5 12.5 0 0 1 4-16.5Z"
HEART = "M0-8C6-21 22-11 15 2Q10 10 0 16Q-10 10-15 2C-22-11-6-21 0-8Z"
HEXAGON = "M0-17L15-8.5V8.5L0 17-15 8.5V-8.5Z"
LEAF = "M-14 15C-20-6-4-17 15-15C17 4 6 19-14 15Z"
STAR = "M0-17L5.8-6.8 17-4.5 9.4 4.2 10.5 15.5 0 11-10.5 15.5-9.4 4.2-17-4.5-5.8-6.8Z"

SHIELD_RIM = place(stroke(SHIELD, "#d3e2ff", 1.8, 0.7), scale=0.68)
DROP_SHINE = stroke("M8.5 6A9 8 0 0 1 2 13", "#e7c4ff", 1.5, 0.7)
FLAME_CORE = fill("M1 0C2 4 7 5 7 10A6.5 5.5 0 0 1-6 10C-6 6-1 5 1 0Z", "#ffd84a")
MOON_CRATERS = fill(circle(-4, 9, 2.2) + circle(-10, 5, 1.3), "#31a9c9", 0.6)
HEXAGON_FACET = place(fill(HEXAGON, WHITE, 0.8) + stroke(HEXAGON, "#cfc6ea", 2), scale=0.56)
LEAF_VEINS = stroke("M-13 14Q-3 1 8-8M-5 4.5L3 6M0-.5L7 0", "#3a8f45", 1.3, 0.8)

# Kind: stat, shape, tone, marking, where the highlight lies.
TILES = {
    "g1": ("def", SHIELD, Tone("#8fb0f4", "#5f7cd4"), SHIELD_RIM, (-4.5, -3)),
    "g2": ("int", DROP, Tone("#c983f2", "#9552cf"), DROP_SHINE, (-6, 0)),
    "g3": ("chs", FLAME, ORANGE, FLAME_CORE, (-8.5, 3)),
    "g4": ("spd", MOON, Tone("#5fe0e8", "#31a9c9"), MOON_CRATERS, (-9, -5)),
    "g5": ("str", HEART, RED, "", (-9, -5)),
    "g6": ("ord", HEXAGON, Tone("#eee9fd", "#bdb3dc"), HEXAGON_FACET, (-10, -5)),
    "g7": ("agi", LEAF, GREEN, LEAF_VEINS, (-7, -3)),
    "g8": ("con", STAR, Tone("#ffd84a", "#ec9e30"), "", (-3.5, -3)),
}


def tile(kind, outline=OUTLINE):
    """A tile around (0, 0), 36 across."""
    _, shape, tone, marking, gleam = TILES[kind]
    inside = fill(circle(-5, -6, 17.5), tone.light) + marking + highlight(*gleam, 4.2, opacity=0.7)
    return fill(shape, tone.dark) + clipped(inside, shape) + stroke(shape, width=outline)


def board_tile(kind):
    """A tile with its shadow on the board."""
    return place(fill(TILES[kind][1], "#241630", 0.4), y=2) + place(tile(kind), y=-0.5)


def hint_glow():
    """A soft rounded halo, built of faint layers."""
    return "".join(fill(rect(-r, -r, 2 * r, 2 * r, r * 0.5), "#ffe98a", 0.16) for r in range(14, 25))


def three_in_a_row():
    """A slip of board with a match on it."""
    board = shaded(rect(-20, -20, 40, 40, 8), WOOD, 1.5)
    board += outlined(rect(-16.5, -16.5, 33, 33, 5), "#554266", 1)
    rows = (("g7", "g1", "g8"), ("g5", "g5", "g5"), ("g8", "g7", "g4"))
    board += fill(rect(-16, -5.5, 32, 11, 4), GLOW)
    for row, kinds in enumerate(rows, start=-1):
        for column, kind in enumerate(kinds, start=-1):
            board += place(tile(kind, 2.6), column * 10.5, row * 10.5, 0.25 if row else 0.3)
    return board + twinkle(16, -8, 5.5)


def declare(art):
    common, sheet = art.sprites("sprite_common"), art.sheet()
    stamp = Stamps(common, "tile")
    for kind, (stat, *_) in TILES.items():
        common.still(kind, stamp(board_tile(kind), 40))
        sheet.frame(kind, place(tile(kind), scale=0.95), (36, 36))
        sheet.frame(f"icon_{stat}", place(tile(kind, 2.3), scale=0.51), (20, 20))
    health = shaded(circle(0, 0, 8.8), Tone("#ff86b0", PINK.dark), 1.5, fill(plus(5.4), WHITE), 1.2)
    sheet.frame("icon_hp", health, (20, 20))
    sheet.frame("glow", hint_glow(), (48, 48))
    sheet.frame("explosion_particle", glow(0, 0, 7, GOLD.light) + twinkle(0, 0, 8), (16, 16))
    sheet.frame("achi_board", three_in_a_row(), (44, 44))
