"""The puffs, motes and bees that all map sprites share."""

from lands._stage import MAP_SPRITES, SPECK_STAGES, SPECKS, speck_picture


def declare(art):
    for kind in SPECKS:
        for stage in range(SPECK_STAGES):
            art.sprites(MAP_SPRITES).module(f"{kind}_{stage}", speck_picture(kind, stage), (14, 14))
