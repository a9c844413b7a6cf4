"""Two little films that teach matching and bombs."""

from board.frames import CELLS, frame
from board.specials import bomb, fuse_spark
from board.tiles import board_tile
from effects._pieces import Stamps
from effects.bursts import clear_pop, explosion
from kit import *

CELL = 42
COLUMNS, ROWS = 4, 3
PANEL = (COLUMNS * CELL + 28, ROWS * CELL + 28)
# Digits are tile kinds. In both, the tile at DRAGGED is pulled down into the middle row.
THREE = ("7158", "5527", "8716")
FOUR = ("1783", "8818", "5275")
DRAGGED, TARGET = (2, 0), (2, 1)


def centre(column, row):
    """The middle of a cell."""
    return (column - (COLUMNS - 1) / 2) * CELL, (row - (ROWS - 1) / 2) * CELL


def panel():
    """The small board, around (0, 0)."""
    cells = "".join(
        fill(rect(column * CELL + 1, row * CELL + 1, CELL - 2, CELL - 2, 7), CELLS[(column + row) % 2])
        for column in range(COLUMNS)
        for row in range(ROWS)
    )
    return place(frame(COLUMNS * CELL, ROWS * CELL) + cells, -COLUMNS * CELL / 2, -ROWS * CELL / 2)


def glove():
    """A gloved hand that points up at (0, 0)."""
    shape = (
        "M-4 3A4 4 0 0 1 4 3V12Q8 9 10 14Q14 11 16 16Q22 14 22 21Q23 30 18 35H2Q-6 30-11 21"
        "Q-12 15-7 17L-4 20Z"
    )
    drawing = shaded(shape, Tone(WHITE, "#d9d0ea"), 2.5, stroke("M4 12V18M10 14V19M16 16V20", width=1.1))
    return drawing + shaded(rect(0, 33, 20, 7, 2.5), RED, 1.5)


def hand(stamp, x, y, pressed):
    """The glove with its fingertip at (x, y)."""
    return stamp(place(glove(), -10, -18, 0.88 if pressed else 1, -14), (44, 44), x + 10, y + 18)


def tiles(stamp, rows, swap, gone=()):
    """The board with the two tiles `swap` of the way to each other's cell, less those that end in `gone`."""
    parts = [stamp(panel(), PANEL)]
    for row in reversed(range(ROWS)):
        for column, kind in enumerate(rows[row]):
            end = {DRAGGED: TARGET, TARGET: DRAGGED}.get((column, row), (column, row))
            if end not in gone:
                parts.append(stamp(board_tile(f"g{kind}"), 40, *centre(column, lerp(row, end[1], swap))))
    return parts


def drag(stamp, t):
    """The hand comes, pulls the tile down and leaves; t is 0 to 1 over all of that."""
    x, y = centre(2, ease_in_out(during(t, 0.4, 0.75)))
    away = 1 - ease_out(during(t, 0, 0.3)) + during(t, 0.85, 1)
    return [hand(stamp, x + 30 * away, y + 22 * away, 0.3 < t < 0.85)] if t < 1 else []


def bursts(stamp, effect, size, cells, t):
    """An effect on each of the cells, while 0 < t < 1."""
    return [stamp(effect(int(t * 4) / 4), size, *centre(*cell)) for cell in cells] if 0 < t < 1 else []


def matching(stamp, t):
    """Three line up and pop."""
    line = [(column, 1) for column in range(3)]
    parts = tiles(stamp, THREE, ease_in_out(during(t, 0.24, 0.45)), line if t > 0.65 else ())
    return parts + bursts(stamp, clear_pop, 60, line, during(t, 0.65, 0.8)) + drag(stamp, during(t, 0, 0.6))


def bombing(stamp, t):
    """Four line up into a bomb; new tiles fill the row, and a tap clears it."""
    line = [(column, 1) for column in range(COLUMNS)]
    parts = tiles(stamp, FOUR, ease_in_out(during(t, 0.16, 0.3)), line if t > 0.4 else ())
    x, y = centre(*TARGET)
    if 0.5 < t < 0.76:
        parts += [
            stamp(board_tile(kind), 40, *centre(column, 1))
            for column, kind in ((0, "g4"), (1, "g5"), (3, "g2"))
        ]
    if 0.4 < t < 0.76:
        parts += [stamp(bomb("b1"), 40, x, y), stamp(fuse_spark(round(t * 45) % 3 / 3), 14, x + 13.5, y - 14)]
    parts += bursts(stamp, clear_pop, 60, line, during(t, 0.4, 0.5))
    parts += bursts(stamp, explosion, 76, line, during(t, 0.75, 0.92))
    if 0.55 < t < 0.76:
        away = 1 - ease_out(during(t, 0.55, 0.68))
        parts.append(hand(stamp, x + 30 * away, y + 4 + 22 * away, t > 0.7))
    return parts + drag(stamp, during(t, 0, 0.4))


def declare(art):
    common = art.sprites("sprite_common")
    stamp = Stamps(common, "tutorial")
    common.animation("tour_ani", lambda t: matching(stamp, t), 38)
    common.animation("tour_ani_2", lambda t: bombing(stamp, t), 45, ticks=2.4)
