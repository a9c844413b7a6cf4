"""What each mushroom gives a sporeling, in the order of `items.mushrooms.KINDS`."""

from typing import NamedTuple

from items._caps import CHESTNUT, HONEY, IRON, MOSS, PEACH, PEARL, ROSE, TAWNY, YOLK
from items._props import *
from kit import *
from sporeling._clothes import *
from sporeling._faces import *
from sporeling._weapons import *

TAN = Tone("#f7d5a8", "#dfac7c")
BLUSH = Tone("#ffe6dc", "#f3bfb4")
PALE = Tone("#f6f0ff", "#d2c6ea")
CHILL = Tone("#eefaff", "#bcdcf2")
GOBLIN = Tone("#cdec8c", "#9cc766")


class Outfit(NamedTuple):
    """The drawings of the six parts below the hat."""

    head: str
    body: str
    arm: str
    shoulder: str
    leg: str
    cape: str


def outfit(*, face, body, sleeve, weapon, pad, leg, cape, glove=CREAM, held=""):
    """Dresses both arms alike."""
    return Outfit(face, body, arm(sleeve, glove, weapon), shoulder(sleeve, glove, pad, held), leg, cape)


FIGHTER = outfit(
    face=head(round_eyes() + SMILE),
    body=tunic(CREAM, belt(RED.light)),
    sleeve=CREAM,
    weapon=stick(),
    pad=plate_pad(RED),
    leg=boot(WOOD),
    cape=cloak(BLUE),
)
APPRENTICE = outfit(
    face=head(round_eyes(BLUE.light) + GLASSES + OH),
    body=robe(BLUE, IVORY, placket(IVORY, BLUE.dark)),
    sleeve=BLUE,
    weapon=wand(orb(WATER), 0.55),
    pad=puff_pad(CREAM),
    leg=boot(MIDNIGHT, IVORY),
    cape=cloak(ICE, "scalloped"),
)
SCOUT = outfit(
    face=head(wink() + FRECKLES + LAUGH),
    body=tunic(BUTTER, belt(WOOD.light), neckerchief(GREEN)),
    sleeve=BUTTER,
    weapon=spear(leaf(0, -16, 16, 0)),
    pad=leaf_pad(GREEN),
    leg=boot(SOIL, GREEN.light),
    cape=streamers(GREEN),
)
WOODSMAN = outfit(
    face=head(happy_eyes() + moustache(CHESTNUT.light), TAN),
    body=place(tunic(SOIL, placket(CREAM.light, WOOD.dark) + belt(WOOD.dark)), scale=(1.12, 1)),
    sleeve=SOIL,
    glove=TAN,
    weapon=mallet(WOOD),
    pad=plate_pad(CHESTNUT, SOIL.light),
    leg=boot(CHESTNUT, SOIL.light),
    cape=knapsack(SOIL),
)
NURSE = outfit(
    face=head(happy_eyes() + CAT, BLUSH),
    body=robe(WATER, WHITE, apron()),
    sleeve=WATER,
    glove=SNOW,
    weapon=dandelion(),
    pad=puff_pad(SNOW),
    leg=boot(SNOW, WATER.light),
    cape=cloak(SNOW, "scalloped"),
)
IMP = outfit(
    face=head(fierce_eyes(ORANGE.light) + FANG, TAN, pointed_ears(TAN)),
    body=tunic(ORANGE, stripes("#8f3040")),
    sleeve=ORANGE,
    glove=TAN,
    weapon=wand(trident(), 0.7, CHARCOAL.light, GOLD.light),
    pad=spiked_pad(CHARCOAL, ORANGE),
    leg=slipper(CHARCOAL, ORANGE.light, GOLD.light),
    cape=tail(RED.light, resized(flame(), 0.6)),
)
HERALD = outfit(
    face=head(round_eyes(YOLK.dark) + LAUGH, behind=curls(CHESTNUT)),
    body=tunic(GOLD, sash(RED.light) + dots(IVORY, (6, -5, 1.3))),
    sleeve=RED,
    glove=SNOW,
    weapon=horn(),
    pad=puff_pad(GOLD),
    leg=slipper(YOLK, WHITE, RED.light),
    cape=cloak(RED, trim=GOLD.light),
)
WITCH = outfit(
    face=head(lashed_eyes(VIOLET.light) + SMIRK, PALE, bunches(ORANGE)),
    body=robe(ROYAL, "#e3c4ff", belt(CHARCOAL.dark)),
    sleeve=ROYAL,
    glove=PALE,
    weapon=wand(drop(VIOLET), 0.65, WOOD.dark, PINK.light),
    pad=spiked_pad(CHARCOAL, VIOLET),
    leg=slipper(CHARCOAL, VIOLET.light, ACID.light),
    cape=cloak(VIOLET, "ragged"),
)
RANGER = outfit(
    face=head(round_eyes(GREEN.light) + war_paint(MOSS.dark) + SMILE, behind=pointed_ears(CREAM)),
    body=tunic(PINE, sash(SOIL.light) + belt(WOOD.dark)),
    sleeve=PINE,
    glove=SOIL,
    weapon=bow(),
    pad=leaf_pad(MOSS),
    leg=boot(WOOD, MOSS.light, tall=True),
    cape=feathers(MOSS, PINE),
)
FENCER = outfit(
    face=head(calm_eyes(TEAL.dark) + moustache(PEARL.dark)),
    body=tunic(PEARL, placket(WHITE, TEAL.dark) + belt(TEAL.dark, WHITE)),
    sleeve=SNOW,
    glove=PEARL,
    weapon=rapier(),
    pad=plate_pad(PEARL, WHITE),
    leg=boot(CHARCOAL, PEARL.light, tall=True),
    cape=cloak(TEAL, "scalloped"),
)
ROGUE = outfit(
    face=head(eye_mask(CHARCOAL.light) + round_eyes() + SMIRK, PALE),
    body=tunic(SNOW, stripes(CHARCOAL.dark)),
    sleeve=CHARCOAL,
    glove=STONE,
    weapon=sword(guard=CHARCOAL, half=2.8, length=21),
    pad=plate_pad(CHARCOAL, STONE.light),
    leg=boot(CHARCOAL, STONE.light),
    cape=cloak(CHARCOAL, "ragged", STONE.light),
)
DANCER = outfit(
    face=head(lashed_eyes(PINK.dark) + LAUGH, BLUSH, curls(PEACH)),
    body=tutu(PEACH, Tone("#ffe0d0", "#ffb0a4")),
    sleeve=PEACH,
    glove=BLUSH,
    weapon=wand(blossom(PINK), 0.6, GREEN.light),
    pad=emblem_pad(blossom(PEACH), 0.45),
    leg=slipper(PEACH, WHITE, WHITE),
    cape=streamers(PINK),
)
BRAWLER = outfit(
    face=head(fierce_eyes() + GRIN + PLASTER, TAN),
    body=tunic(HONEY, stripes("#7a4430") + belt(RED.dark)),
    sleeve=TAN,
    glove=RED,
    weapon=club(CHESTNUT),
    pad=spiked_pad(HONEY, CREAM),
    leg=boot(HONEY, WOOD.dark),
    cape=cloak(CHESTNUT, "ragged"),
)
FIRE_MAGE = outfit(
    face=head(fierce_eyes(GOLD.light) + LAUGH + war_paint(RED.light)),
    body=robe(RED, GOLD.light, badge(flame())),
    sleeve=RED,
    weapon=wand(flame(), 0.68, WOOD.dark, GOLD.light),
    pad=emblem_pad(flame()),
    leg=slipper(RED, GOLD.light, BUTTER.light),
    cape=feathers(ORANGE, BUTTER),
)
NIGHT_BLADE = outfit(
    face=head(fierce_eyes(CYAN.light) + scarf_mask(MIDNIGHT.light), CHILL),
    body=tunic(MIDNIGHT, sash(CYAN.light) + belt(MIDNIGHT.dark, GLOW)),
    sleeve=MIDNIGHT,
    glove=CHILL,
    weapon=sabre(CYAN),
    pad=emblem_pad(crescent()),
    leg=boot(MIDNIGHT, CYAN.light),
    cape=streamers(CYAN),
)
KNIGHT = outfit(
    face=head(fierce_eyes(BLUE.light) + SMILE, over=cheek_guards(IRON)),
    body=tunic(STEEL, breastplate() + belt(WOOD.dark)),
    sleeve=IRON,
    glove=STEEL,
    weapon=sword(),
    pad=plate_pad(STEEL, IRON.dark),
    held=buckler(BLUE, WHITE),
    leg=boot(STEEL, IRON.light),
    cape=cloak(RED),
)
FROST_MAGE = outfit(
    face=head(calm_eyes(WATER.light) + SMILE, CHILL, bunches(SNOW)),
    body=robe(WATER, WHITE, badge(snowflake())),
    sleeve=ICE,
    glove=SNOW,
    weapon=wand(snowflake(), 0.65, WATER.light, WHITE),
    pad=spiked_pad(ICE, SNOW),
    leg=boot(WATER, WHITE),
    cape=cloak(ICE, "ragged", WHITE),
)
WILD_WARRIOR = outfit(
    face=head(fierce_eyes(GOLD.light) + war_paint(RED.dark) + FANG, TAN, curls(TAWNY)),
    body=tunic(
        TAN,
        outlined("M-14-13H-4L15 3V14H-14Z", TAWNY.light, FINE)
        + dots(WOOD.dark, (-5, 0, 1.5), (1, 5, 1.7), (7, 4, 1.1), (-6, 7, 1.2)),
    ),
    sleeve=TAN,
    glove=TAN,
    weapon=axe(),
    pad=puff_pad(CREAM),
    leg=paw(TAWNY),
    cape=tail(TAWNY.light, resized(drop(CHESTNUT), 0.6)),
)
DRAGON_KNIGHT = outfit(
    face=head(fierce_eyes(RED.light) + FANG, over=cheek_guards(GOLD)),
    body=tunic(CRIMSON, scale_mail("#ff8a7a") + belt(GOLD.light, TEAL.light)),
    sleeve=CRIMSON,
    glove=GOLD,
    weapon=sword(Tone("#ffe9a0", ORANGE.light), CRIMSON, 4.4, 32),
    pad=spiked_pad(CRIMSON, GOLD),
    leg=boot(CRIMSON, GOLD.light),
    cape=bat_wing(CRIMSON, GOLD.light),
)
ASTRONOMER = outfit(
    face=head(round_eyes(BLUE.light) + GLASSES, over=place(beard(WHITE), GAZE)),
    body=robe(MIDNIGHT, GOLD.light, scatter_stars(BUTTER.light)),
    sleeve=MIDNIGHT,
    weapon=wand(gold_star(), 0.75, BLUE.light),
    pad=emblem_pad(gold_star()),
    leg=slipper(MIDNIGHT, IVORY, GOLD.light),
    cape=starred_cloak(),
)
SAGE = outfit(
    face=head(calm_eyes(VIOLET.light) + beauty_star(WATER.light) + CAT, PALE, bunches(tone_of(RAINBOW[5]))),
    body=robe(
        SNOW,
        RAINBOW[5],
        "".join(stroke(f"M-16 {y}q16 5.5 32 0", colour, 2.1) for y, colour in zip((-2, 0, 2, 4, 6), RAINBOW)),
    ),
    sleeve=SNOW,
    glove=PALE,
    weapon=wand(crystal(tone_of(RAINBOW[4])), 0.72, WHITE, RAINBOW[0]),
    pad=emblem_pad(crystal(tone_of(RAINBOW[0]))),
    leg=boot(SNOW, RAINBOW[5]),
    cape=shards(),
)
KING = outfit(
    face=head(round_eyes(VIOLET.light), behind=curls(SNOW), over=place(moustache(WHITE), GAZE)),
    body=robe(ROYAL, GOLD.light, placket(WHITE, INK) + belt(GOLD.light, RED.light)),
    sleeve=ROYAL,
    glove=SNOW,
    weapon=sceptre(),
    pad=plate_pad(GOLD, RED.light),
    leg=slipper(GOLD, WHITE, RED.light),
    cape=ermine(),
)
FAIRY = outfit(
    face=head(lashed_eyes(TEAL.light) + beauty_star(GOLD.light) + CAT, BLUSH, bunches(BUTTER)),
    body=tutu(ROSE, SNOW),
    sleeve=BLUSH,
    glove=BLUSH,
    weapon=wand(heart(ROSE), 0.62, WHITE),
    pad=leaf_pad(PINK),
    leg=slipper(ROSE, BLUSH.light, BUTTER.light),
    cape=fairy_wings(ICE),
)
TRICKSTER = outfit(
    face=head(wink(ORANGE.light) + GRIN, GOBLIN, pointed_ears(GOBLIN)),
    body=tunic(ROYAL, fill(rect(1, -14, 16, 28), ORANGE.light) + belt(CHARCOAL.dark, ACID.light)),
    sleeve=ORANGE,
    glove=GOBLIN,
    weapon=hanging_lantern(),
    pad=spiked_pad(ACID, ORANGE),
    leg=slipper(ACID, ROYAL.light, ORANGE.light),
    cape=bat_wing(CHARCOAL, ACID.light),
)

OUTFITS = (
    *(FIGHTER, APPRENTICE, SCOUT, WOODSMAN, NURSE, IMP),
    *(HERALD, WITCH, RANGER, FENCER, ROGUE, DANCER),
    *(BRAWLER, FIRE_MAGE, NIGHT_BLADE, KNIGHT, FROST_MAGE, WILD_WARRIOR),
    *(DRAGON_KNIGHT, ASTRONOMER, SAGE, KING, FAIRY, TRICKSTER),
)
