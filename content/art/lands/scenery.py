"""What grows and lies about on the lands. Each function gives the layers at time t."""

from emblems import coin
from kit import *
from lands._props import *
from lands._stage import *

LEAVES = Tone("#63c257", "#3c9650")


def fir(t, tone, height):
    """Three tiers of boughs that lean in the wind."""
    boughs = ""
    for tier, half in enumerate((17, 13.5, 9.5)):
        y = -9 - tier * (height - 28) / 2
        rise = 19 if tier == 2 else 24
        hem = f"Q{half * 0.66} {y + 4} {half / 3} {y + 1.8}Q0 {y + 5} {-half / 3} {y + 1.8}"
        shape = f"M{-half} {y}Q{-half * 0.4} {y - 8} 0 {y - rise}Q{half * 0.4} {y - 8} {half} {y}{hem}"
        shade = fill(f"M0 {y - rise}L3 {y + 6}H20V{y - rise}Z", tone.dark)
        gleam = stroke(f"M{-half * 0.55} {y - 1.5}l2.4-3", WHITE, 1.2, 0.35)
        boughs += shaded(f"{shape}Q{-half * 0.66} {y + 4} {-half} {y}Z", tone, 0, shade + gleam)
    trunk = ground_shadow(14) + box(0, 0.5, 6.5, 12, BARK, 2, line=OUTLINE)
    return [trunk + place(boughs, rotate=1.3 * sway(t), pivot=(0, -8))]


def tree_pine(t):
    """The home land's fir."""
    return fir(t, PINE, 51)


def tree_dark(t):
    """The forest's fir."""
    return fir(t, Tone("#6670cc", "#464598"), 55)


def forked_trunk(tone):
    """The trunk of a leafy tree."""
    shape = "M-6 0Q-2.5-4-3-14L-8-24H8L3-14Q2.5-4 6 0Q0 2-6 0Z"
    return ground_shadow(15) + shaded(shape, tone, (2.5, 0))


def tree_round(t):
    """An apple tree."""
    marks = stroke("M-12-33q2-4 6-4M-3-22q3 2 6 0M4-33q3 1 5-1", "#a5e67c", 1.3)
    marks += "".join(outlined(circle(x, y, 2), RED.light, 0.8) for x, y in ((-9, -24), (1, -38), (10, -26)))
    circles = ((0, -34, 11), (-10, -28, 9), (10, -28, 9), (-5, -21, 7.5), (6, -21, 7.5))
    crown_of_leaves = clump(circles, LEAVES, 3.5, marks)
    return [forked_trunk(BARK) + place(crown_of_leaves, rotate=1.6 * sway(t), pivot=(0, -10))]


def tree_willow(t):
    """A willow among fireflies."""
    tone, swing = Tone("#74d6b4", "#3fa39c"), sway(t)
    fronds = "".join(
        leaf(x, y, length, tone, 180 - x * 0.35 + 3 * swing, 0.24)
        for x, y, length in ((-15, -36, 27), (15, -36, 27), (-8, -36, 22), (8, -36, 23), (0, -36, 17))
    )
    gleam = stroke("M-11-41q2-4 7-4", WHITE, 1.3, 0.5)
    top = clump(((0, -40, 9), (-9, -37, 8), (9, -37, 8)), tone, 2.5, gleam)
    return [forked_trunk(DUSK) + fronds + top, *rising("spore", t, [(-20, -6), (19, -12), (9, -2)], 9)]


def giant_cap(t):
    """A huge glowing toadstool."""
    stem = ground_shadow(15) + stalk(5.5, 27, Tone("#ece2ff", "#b9a8e0"))
    stem += outlined("M-5-18H5L8-13Q0-10-8-13Z", "#ece2ff", THIN) + toadstool(12, 2, 5, CYAN, cone, 12)
    cap = outlined(ellipse(0, -25, 19, 4.6), "#ffd7f4", 1.3)
    cap += dome(0, -28, 21, Tone("#ee78cf", "#b552b8"), 15 + 0.6 * sway(t), "#fff0fb")
    return [glow(0, -28, 26, PINK.light, 0.55) + stem, cap, *rising("wisp", t, [(-14, -20), (15, -20)], -14)]


def bush(t):
    """A berry bush."""
    berries = "".join(
        outlined(circle(x, y, 1.6), PINK.light, 0.7) for x, y in ((-8, -5), (-2, -12), (2, -5), (8, -8))
    )
    shrub = clump(((0, -10, 7.5), (-8, -5, 6), (8, -5, 6), (0, -4, 5.5)), LEAVES, 2.5, berries)
    return [ground_shadow(15, y=1) + place(shrub, scale=(1, 1 + 0.03 * sway(t)))]


def rock(t):
    """A grey stone with grass at its foot."""
    facet = fill("M1-14L12-12V3H1L3-6Z", STONE.dark) + stroke("M-7-8L-2-11.5", WHITE, 1.2, 0.5)
    stone = ground_shadow(14) + shaded("M-11 0L-9-9-2-14 7-11 11-2 6 1Z", STONE, 0, facet)
    stone += shaded("M8 3L9-1.5 13-3 16 0 15 3Z", STONE, (2, 0), width=1.2)
    return [stone, leaf(-11, 2, 7, GREEN, -28 + 7 * sway(t)) + leaf(-10, 2, 6, GREEN, 18 + 7 * sway(t))]


def flowers(t):
    """A tuft of flowers, nodding."""
    drawing = ground_shadow(11, y=1) + leaf(-2, 1, 8, GREEN, -65) + leaf(2, 1, 8, GREEN, 65)
    for x, y, colour in ((0, -10, IVORY), (-8, -6, PINK.light), (8, -6, GOLD.light)):
        head = x + 0.8 * sway(t)
        drawing += stroke(f"M{x / 3} 1Q{x * 0.8} -2 {head} {y}", PINE.dark, 1.3)
        drawing += blossom(head, y, 3.4, colour)
    return [drawing]


def signpost(t):
    """A wooden sign that points both ways."""
    post = ground_shadow(9) + box(0, 0.5, 4, 26, BARK, 1.5) + tuft(-6, 2)
    post += shaded("M8-13H-7L-11-10-7-7H8Z", PLANK, (0, 1.5), stroke("M-5-10H4", WOOD.dark, 1), 1.3)
    words = stroke("M-7-20.5H6M-7-18H2", WOOD.dark, 1)
    board = shaded("M-10-24H8L13-19.5 8-15H-10Z", PLANK, (0, 1.6), words, 1.4)
    return [post, place(board, rotate=3 * sway(t), pivot=(0, -20))]


def ripple(t):
    """Wavelets that come and go."""
    drift = sway(t)
    waves = ((-14 + 1.5 * drift, -11, 0.65 + 0.3 * drift), (-2 - 1.5 * drift, -1, 0.65 - 0.3 * drift))
    return [stroke(f"M{x} {y}q3 3 6 0t6 0", GLASS, 1.3, opacity) for x, y, opacity in waves]


def dock(t):
    """A jetty from the cell's upper edge."""
    deck = shaded("M-8-31H8L10-13H-10Z", PLANK, (2.5, 1.5), courses(-31, -14, 4.5, WOOD.dark), 1.3)
    posts = "".join(box(x, y, 3.6, 8, BARK, 1.5, line=THIN) for x in (-10, 10) for y in (-24, -9))
    rings = ellipse(-10, -9, 4 + sway(t) / 2, 1.8) + ellipse(10, -9, 4 - sway(t) / 2, 1.8)
    return [stroke(rings, GLASS, 0.9, 0.7), deck + posts]


def fern(t):
    """A fern with one young curl."""
    tone = Tone("#86e0a4", "#48ad88")
    fronds = ((-68, 15), (68, 15), (-36, 18), (36, 18), (-4, 19))
    drawing = "".join(leaf(0, 1, length, tone, turn + 3 * sway(t), 0.26) for turn, length in fronds)
    return [ground_shadow(12, y=1) + drawing + rod("M1 1Q0-5 3-8c3-2 4 2 1.5 2", "#c4f5a8", 1)]


def crystal(t):
    """A cluster of glowing crystals."""
    drawing = glow(0, -9, 19, CYAN.light, 0.5) + ground_shadow(12, y=1)
    drawing += shard(-4, 1, 14, lean=-28) + shard(4, 1, 16, lean=26)
    drawing += shard(0, 2, 23) + shard(8, 3, 7, lean=50)
    return [drawing, *twinkles(t, (-3, -19), (10, -11))]


def log(t):
    """A fallen, mossy log."""
    moss = clump(((-1, -11, 3.5), (4, -11.5, 3), (9, -10.5, 3)), MOSS, 1.2, line=THIN)
    wood = shaded(rect(-14, -11, 30, 12, 5), BARK, (0, 3.5), stroke("M-3-5h8M7-3h5", WOOD.dark, 0.9))
    end = outlined(ellipse(-12, -5, 4.4, 6), PLANK.light, 1.4)
    end += stroke(ellipse(-12, -5, 1.8, 2.8), BARK.light, 1)
    sprout = toadstool(13, 3, 4.4, CYAN, lean=12 + 5 * sway(t), spots=None)
    return [ground_shadow(18, y=1) + wood + moss + end, sprout]


def bobbing(t, mushrooms):
    """Wild mushrooms stretch and squash, to invite a tap."""
    stretch = 0.07 * sway(t)
    return [ground_shadow(11, y=0.5) + place(mushrooms, scale=(1 - stretch * 0.7, 1 + stretch))]


def wild_gold(t):
    """The wild mushroom that gives coins."""
    layers = bobbing(t, toadstool(-1, 0, 13, GOLD, stem=12, height=9))
    return [*layers, place(coin(), 10, -1, 0.45), *twinkles(t, (9, -20))]


def wild_rare(t):
    """The forest's glowing bunch."""
    tone = Tone("#cf8cff", "#9a58dc")
    bunch = toadstool(-5, 0, 6.5, tone, lean=-30, stem=9, spots=CYAN.light)
    bunch += toadstool(5, 0, 6, tone, lean=32, stem=8, spots=CYAN.light)
    bunch += toadstool(0, 1, 9.5, tone, stem=14, spots="#d8fff4")
    wisps = rising("wisp", t, [(-12, -14), (12, -12)], 10)
    return [glow(0, -12, 20, "#e6b8ff", 0.7), *bobbing(t, bunch), *wisps]


def wild_mushrooms():
    """The five wild mushrooms by their ids."""
    brown = Tone("#c9824a", "#96573a")
    buns = toadstool(7, -1, 7.5, brown, lean=14, stem=7, spots=None)
    buns += toadstool(-4, 1, 10.5, brown, lean=-6, stem=11, spots=None)
    return {
        "1_1": lambda t: bobbing(t, toadstool(0, 0, 11.5, RED)),
        "1_2": lambda t: bobbing(t, toadstool(0, 0, 9, BLUE, cone)),
        "1_3": lambda t: bobbing(t, buns),
        "1_4": wild_gold,
        "2_1": wild_rare,
    }


def declare(art):
    home = (tree_pine, tree_round, bush, rock, flowers, signpost, ripple, dock)
    for draw in (*home, tree_dark, tree_willow, giant_cap, fern, crystal, log):
        add_loop(art, draw.__name__, draw, ticks=4)
    for name, draw in wild_mushrooms().items():
        add_loop(art, f"wildmushroom_{name}", draw, WORK_TICKS)
    add_loop(art, "static", signpost, ticks=30, steps=1)
