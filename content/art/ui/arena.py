"""The marks on the arena's challenge tiles."""

from items.equipment import wooden_sword
from kit import *


def crossed_swords():
    """Two practice swords crossed: the challenge to fight next."""
    sword = place(wooden_sword(), scale=0.8, rotate=-42)
    return ground_shadow(14, y=16) + place(sword, rotate=-40) + place(mirrored(sword), rotate=40)


def padlock():
    """A shut padlock: a challenge still out of reach."""
    shackle = stroke("M-7-2V-8A7 7 0 0 1 7-8V-2", INK, 5.4) + stroke("M-7-2V-8A7 7 0 0 1 7-8V-2", STONE.light, 2.4)
    body = shaded(rect(-11, -3, 22, 18, 4), GOLD, 2.5, highlight(-6, 1, 2.5))
    keyhole = fill(circle(0, 4, 2.6), INK) + fill("M-1.4 5H1.4L2 10H-2Z", INK)
    return shackle + body + keyhole


def declare(art):
    art.image("ui/duel_swords", crossed_swords(), (44, 44))
    art.image("ui/lock", padlock(), (28, 34))
