"""The puffs, motes and bees that all map sprites share."""

from kit import place
from lands._stage import MAP_SCALE, MAP_SPRITES, SPECK_STAGES, SPECKS, speck_picture


def declare(art):
    for kind in SPECKS:
        for stage in range(SPECK_STAGES):
            picture = place(speck_picture(kind, stage), scale=MAP_SCALE)
            art.sprites(MAP_SPRITES).module(f"{kind}_{stage}", picture, (18, 18))
