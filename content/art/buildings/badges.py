"""The achievement icons that show a building."""

from buildings.halls import museum
from buildings.lorry import lorry
from buildings.machines import automat, sporemachine
from buildings.nurseries import breed
from buildings.woods import magicwood
from kit import *
from lands._stage import Speck, flattened

SIZE = (44, 44)

# Name: the building, its level, the scale that fills the icon, and where its foot goes.
BADGES = {
    "lorry": (lorry, 2, 0.9, 13),
    "breed": (breed, 1, 1, 14.5),
    "spore": (sporemachine, 2, 0.88, 15.5),
    "automat": (automat, 1, 1, 15.5),
    "wood": (magicwood, 3, 0.67, 17),
    "museum": (museum, 2, 0.76, 16),
}


def declare(art):
    for name, (draw, level, scale, foot) in BADGES.items():
        building = flattened(layer for layer in draw(level, 0) if not isinstance(layer, Speck))
        art.sheet().frame(f"achi_{name}", place(building, y=foot, scale=scale), SIZE)
