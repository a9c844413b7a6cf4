"""What the hero wears, and the outlines of the slots that it goes into."""

from items._props import *
from kit import *

SHADOW = "#6a5080"
SLOT_SIDE = 52


def felt_hat():
    """A pointed hat with a feather."""
    band = outlined(rect(-16, 2, 32, 6), GOLD.light, FINE)
    cone = shaded("M-12 9Q-9-8 3-19Q5-12 12 9Q0 13-12 9Z", PINE, (3, 0), band)
    return shaded(ellipse(0, 11, 20, 6.5), PINE, 2) + cone + leaf(7, 5, 19, 32, RED)


def moss_tunic():
    """A belted green shirt."""
    shape = "M-6-16Q0-10 6-16L13-14L20-3L13 1L11-3L13 17Q0 20-13 17L-11-3L-13 1L-20-3L-13-14Z"
    belt = outlined(rect(-15, 5, 30, 5), WOOD.light, FINE) + outlined(
        rect(-3, 4, 6, 7, 1.5), GOLD.light, FINE
    )
    return shaded(shape, GREEN, 2.5, belt + stroke("M0-12V-3M-2.5-9H2.5M-2.5-5.5H2.5", width=FINE))


def bark_pauldron():
    """Three overlapping plates of bark."""
    plate = shaded("M-17 5C-16-14 16-14 17 5Q0-1-17 5Z", WOOD, (3, 2))
    studs = "".join(bead(x, y, 1.8, GOLD.light) for x, y in ((-8, -7), (0, -10), (8, -7)))
    plates = resized(plate, 0.76, y=13) + resized(plate, 0.94, y=5) + resized(plate, 1.12, y=-4)
    return place(plates + studs, rotate=14)


def trail_boots():
    """A pair of cuffed boots."""
    sole = fill(rect(-12, 11, 32, 5), WOOD.dark)
    boot = shaded("M-8-11H4V1Q16 2 16 11V14H-9Z", BRONZE, (2, 0), sole + highlight(8, 6, 2.5, 70))
    boot += shaded(rect(-10, -15, 16, 7, 3), CREAM, 1.5)
    return place(boot, 4, -3) + place(boot, -7, 4)


def amber_pendant():
    """A drop of amber on a string."""
    string = cord("M0 2C-22-8-12-18 0-18S22-8 0 2", WOOD.light, 1.4)
    return string + resized(drop(ORANGE), 0.92, y=9.5) + bead(0, 0.5, 2.6, GOLD.light)


def ring(metal, stone):
    """A band with something set on top."""
    gleam = stroke("M-11 4A11 11 0 0 1-7-4", WHITE, 1.4, 0.7)
    return (
        cord(circle(0, 5, 11), metal.light, 4)
        + stroke("M11 5A11 11 0 0 1 0 16", metal.dark, 3)
        + gleam
        + stone
    )


def ruby():
    """A cut red stone."""
    facets = stroke("M-9-12H9M-3-12L0-2L3-12", width=0.9) + fill("M-5-17H0L-3-12H-9Z", WHITE, 0.55)
    return shaded("M-5-17H5L9-12L0-2L-9-12Z", CRIMSON, 2, facets) + twinkle(14, -13)


def wool_mitten():
    """A knitted mitten."""
    shape = "M-7 11Q-19 2-16-3Q-13-6-8-1C-11-23 14-23 13-4Q13 5 10 11Z"
    knit = stroke("M-9-5l3.5-3 3.5 3 3.5-3 3.5 3 3.5-3 3.5 3 3.5-3", IVORY, 1.8)
    return place(shaded(shape, RED, 2.5, knit) + shaded(rect(-9, 9, 21, 9, 3.5), CREAM, 2), rotate=10)


def lantern():
    """A lit lantern."""
    light = glow(0, 3, 12, WHITE) + resized(flame(), 0.55, y=4, line=0.6)
    glass = shaded("M-8-7Q-15 4-8 14H8Q15 4 8-7Z", BUTTER, 2.5, light)
    fittings = shaded("M-11-6Q-8-14 0-14T11-6Z", BRONZE, 1.5) + shaded(rect(-11, 13, 22, 6, 2.5), BRONZE, 1.5)
    return glow(0, 2, 21, GOLD.light) + cord("M-5-12C-6-21 6-21 5-12", STEEL.light, 1.3) + glass + fittings


def wooden_sword():
    """A practice sword."""
    blade = shaded("M-4.5 8V-18L0-25L4.5-18V8Z", SOIL, (3.5, 0), stroke("M0-18V6", WOOD.light, 1))
    hilt = cord("M0 10V19", RED.light, 3) + shaded(rect(-10, 6, 20, 5, 2.5), WOOD, 1.5)
    return place(blade + hilt + bead(0, 21.5, 3.2, GOLD.light), rotate=42)


def twig_bow():
    """A bow with its arrow, still in leaf."""
    bow = stroke("M-21 2L0 11L21 2", width=1.2) + cord("M-21 2Q0-20 21 2", WOOD.light, 2.8)
    arrow = cord("M0 15V-14", CREAM.light, 1.2) + shaded("M-4.5-13L0-22L4.5-13Z", STEEL, 1.5, width=1.3)
    flights = outlined("M0 12L4 16V21L0 18L-4 21V16Z", RED.light, FINE)
    return place(leaf(-12, -6, 10, -40) + bow + arrow + flights, rotate=45)


def glow_wand():
    """A stick with a shining crystal."""
    tip = glow(0, -12, 14, VIOLET.light) + resized(crystal(VIOLET), 0.95, y=-12)
    wand = cord("M0 22V-2", WOOD.light, 2.8) + tip + outlined(rect(-4.5, -4, 9, 4, 2), GOLD.light, FINE)
    return place(wand, rotate=40) + twinkle(-7, -14) + twinkle(16, 4, 2.5)


def silhouette(drawing):
    """The drawing's solid shapes in one flat colour."""
    steps = (
        '<feComponentTransfer in="SourceAlpha" result="solid">'
        '<feFuncA type="table" tableValues="0 0 0 0.4 1"/></feComponentTransfer>'
        f'<feFlood flood-color="{SHADOW}"/><feComposite in2="solid" operator="in"/>'
    )
    return f'<filter id="silhouette">{steps}</filter><g filter="url(#silhouette)">{drawing}</g>'


def declare(art):
    by_style = {
        "head": ("felt_hat", felt_hat()),
        "body": ("moss_tunic", moss_tunic()),
        "shoulder": ("bark_pauldron", bark_pauldron()),
        "shoes": ("trail_boots", trail_boots()),
        "neck": ("amber_pendant", amber_pendant()),
        "ring": ("copper_ring", ring(BRONZE, bead(0, -8, 6, TEAL.light))),
        "gloves": ("wool_mitten", wool_mitten()),
        "shield": ("lantern", lantern()),
        "melee": ("wooden_sword", wooden_sword()),
        "ranged": ("twig_bow", twig_bow()),
        "magic": ("glow_wand", glow_wand()),
    }
    for style, (name, drawing) in by_style.items():
        art.sheet().frame(name, drawing, ICON)
        art.image(f"bag/bare_{style}", place(silhouette(drawing), scale=0.85), ICON)
    art.sheet().frame("ruby_ring", ring(GOLD, ruby()), ICON)
    hollow = rect(1 - SLOT_SIDE / 2, 1 - SLOT_SIDE / 2, SLOT_SIDE - 2, SLOT_SIDE - 2, 10)
    art.image("bag/hollow", fill(hollow, INK) + stroke(hollow, SHADOW, 1.2), (SLOT_SIDE, SLOT_SIDE))
