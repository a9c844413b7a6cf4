"""The boards' backgrounds: a wooden frame round plum cells, with mossy blocks where no tile goes."""

from effects._pieces import leaf
from emblems import mushroom
from kit import *

MARGIN = 14
GRID_WIDTH = 336
WELL = "#453152"
CELLS = ("#554266", "#5f4c73")


def corners(side):
    """The four corner cells of a square board."""
    return [(column, row) for column in (1, side) for row in (1, side)]


def block_of(columns, rows):
    """Every cell of these columns in these rows."""
    return [(column, row) for column in columns for row in rows]


# Name: columns, rows, blocked cells counted from 1.
BOARDS = {
    "board_6": (6, 6, []),
    "board_6_corners": (6, 6, corners(6)),
    "board_7": (7, 7, []),
    "board_7_corners": (7, 7, corners(7)),
    "board_7_well": (7, 7, corners(7) + [(4, 4)]),
    "board_7_waist": (7, 7, block_of((1, 7), (3, 4, 5))),
    "board_8": (8, 8, []),
    "board_8_well": (8, 8, block_of((4, 5), (4, 5))),
    "board_8_pillars": (8, 8, corners(8) + block_of((3, 6), (3, 6))),
    "board_8_round": (8, 8, block_of((1, 2, 7, 8), (1, 8)) + block_of((1, 8), (2, 7))),
    "board_duel": (8, 7, []),
}


def frame(width, height):
    """The wood round a grid of this size, whose top left corner is (0, 0)."""
    grain = ""
    for start, end in ((0.12, 0.26), (0.29, 0.32), (0.62, 0.8)):
        grain += f"M{width * start:g} -8H{width * end:g}M-8 {height * start:g}V{height * end:g}"
        grain += f"M{width * (1 - start):g} {height + 6.5}H{width * (1 - end):g}"
        grain += f"M{width + 7.5} {height * (1 - start):g}V{height * (1 - end):g}"
    inside = stroke(grain, WOOD.dark, 1, 0.55) + stroke("M-10.5 20V4Q-10.5-10.5 4-10.5H28", WHITE, 1.4, 0.4)
    wood = shaded(rect(-13, -13, width + 26, height + 26, 17), WOOD, (1.5, 3.5), inside)
    well = shaded(rect(-3, -3, width + 6, height + 6, 10), Tone(WELL, "#33223f"), (0, -2.5))
    nail = shaded(circle(0, 0, 2.4), GOLD, 0.8, width=1)
    return wood + well + "".join(place(nail, x, y) for x in (-4.5, width + 4.5) for y in (-4.5, height + 4.5))


def block(variant):
    """A raised wooden block, 42 across, with moss on its top edge."""
    moss = "M-22-22H22V-13Q16-8 11-13Q6-5-1-12Q-6-9-10-13Q-16-6-22-12Z"
    grain = stroke("M-14-2H2M8-2h5M-8 5H13M-14 11h9", WOOD.dark, 1.1, 0.6)
    moss = place(
        shaded(moss, Tone("#74b85a", "#4f9150"), (0, 1.8), width=1), scale=(-1 if variant % 2 else 1, 1)
    )
    body = shaded(rect(-19.5, -19.5, 39, 39, 6), WOOD, (2, 4.5), grain + moss)
    return body + (place(mushroom(), 9, -9, 0.32) if variant % 3 == 0 else "")


def board(columns, rows, blocked):
    """A whole background."""
    cell = GRID_WIDTH / columns
    drawing = frame(GRID_WIDTH, cell * rows)
    for column, row in block_of(range(1, columns + 1), range(1, rows + 1)):
        x, y = (column - 1) * cell, (row - 1) * cell
        if (column, row) in blocked:
            drawing += place(block(column * 2 + row), x + cell / 2, y + cell / 2, cell / 42)
        else:
            drawing += fill(rect(x + 1, y + 1, cell - 2, cell - 2, 7), CELLS[(column + row) % 2])
    sprig = place(leaf(), -6, 0, 0.6, 195) + place(leaf(), 6, 0, 0.6, -15)
    return drawing + place(sprig, 150, -7) + place(sprig, 70, cell * rows + 8)


def declare(art):
    for name, (columns, rows, blocked) in BOARDS.items():
        size = (GRID_WIDTH + 2 * MARGIN, GRID_WIDTH // columns * rows + 2 * MARGIN)
        art.image(name, board(columns, rows, blocked), size, origin=(MARGIN, MARGIN))
