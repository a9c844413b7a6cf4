"""The bitmap fonts: gold for numbers that matter, white for captions, a small one for amounts on icons."""

from kit import INK, IVORY


def declare(art):
    art.font("gold", "#ffd84a", outline=INK)
    art.font("white", IVORY, outline=INK)
    art.font("amount", IVORY, outline=INK, size=14)
