"""Quiet wallpapers that repeat without a seam."""

from kit import *

SIDE = 200


def toadstool(ink, paper):
    """A mushroom in one colour."""
    cap = fill("M-20 0C-20-26 20-26 20 0Q0 6-20 0Z", ink)
    spots = fill(circle(-9, -7, 3.6) + circle(3, -13, 2.8) + circle(10, -4, 2.8), paper)
    return cap + spots + fill("M-6 5Q0 6 6 5Q10 20 0 20Q-10 20-6 5Z", ink)


def sprig(ink, paper):
    """A leaf in one colour."""
    return fill("M-12 12C-16-4-3-13 12-12C13 3 4 15-12 12Z", ink) + stroke("M-11 11L5-5", paper, 1.5)


def framed(ink, paper):
    """A small picture of a mushroom."""
    return stroke(rect(-20, -23, 40, 46, 5), ink, 4) + place(toadstool(ink, paper), scale=0.62)


def wallpaper(paper, ink, large, small):
    """Two motifs in a chequer, with dots between. Nothing crosses the edge."""
    drawing = fill(rect(0, 0, SIDE, SIDE), paper)
    for column in range(4):
        for row in range(4):
            x, y = 25 + 50 * column, 25 + 50 * row
            if column % 2 != row % 2:
                drawing += fill(star(x, y, 5, 2, 4) if row % 2 else circle(x, y, 2.5), ink)
            else:
                motif, tilt = small if row % 2 else large, 12 if (column + row) % 4 else -12
                drawing += place(motif(ink, paper), x, y, 0.85, tilt)
    return drawing


def declare(art):
    art.image("bg_loop", wallpaper("#f8c965", "#f0b650", toadstool, sprig), (SIDE, SIDE), origin=(0, 0))
    art.image("bg_loop2", wallpaper("#7457ae", "#8468bd", framed, sprig), (SIDE, SIDE), origin=(0, 0))
