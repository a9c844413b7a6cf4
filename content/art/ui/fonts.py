"""The bitmap fonts: gold for numbers that matter, white for captions."""

from kit import INK, IVORY


def declare(art):
    art.font("gold", "#ffd84a", outline=INK)
    art.font("white", IVORY, outline=INK)
