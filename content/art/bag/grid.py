"""The bag's cells: open, locked and for sale."""

from emblems import gem
from items._props import cord, resized
from kit import *
from ui.controls import button
from ui.panels import slot

CELL = 70
GAP = 4
COLUMNS, ROWS = 4, 3
SIDE = CELL - GAP


def grid():
    """A page of hollows, from the top left corner."""
    return "".join(
        place(slot(SIDE), column * CELL + GAP / 2, row * CELL + GAP / 2)
        for column in range(COLUMNS)
        for row in range(ROWS)
    )


def locked():
    """Darkens a cell that the bag does not have yet."""
    shackle = cord("M-6 0V-5A6 6 0 0 1 6-5V0", STONE.light, 2.4)
    keyhole = fill(circle(0, 4.5, 2.2) + rect(-1, 5, 2, 5, 1), INK)
    padlock = shackle + shaded(rect(-10, -2, 20, 16, 4), STONE, 2) + keyhole
    shade = fill(rect(1 - SIDE / 2, 1 - SIDE / 2, SIDE - 2, SIDE - 2, 10), "#000000", 0.3)
    return shade + place(padlock, opacity=0.6)


def plus():
    """The sign of one more slot."""
    return cord("M-10 0H10M0-10V10", IVORY, 5.5)


def declare(art):
    art.image("bag/grid", grid(), (COLUMNS * CELL, ROWS * CELL), origin=(0, 0))
    art.image("bag/locked", locked(), (CELL, CELL))
    faces = {"add": plus(), "add_gem": place(plus(), -5, -5) + resized(gem(), 0.7, 13, 12)}
    for name, face in faces.items():
        for suffix, pressed in (("", False), ("_over", True)):
            art.image(f"bag/{name}{suffix}", button(60, 60, GREEN, pressed, face), (60, 60))
