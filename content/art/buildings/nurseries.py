"""Where things are grown: the breeding house, the spawning pool and the beehives."""

from kit import *
from lands._props import *
from lands._stage import *


def seed_bed(x, y):
    """A trough of seedlings."""
    sprouts = "".join(toadstool(x + dx, y - 3, 3.2, tone, stem=4) for dx, tone in ((-3.3, RED), (3.3, GOLD)))
    return sprouts + box(x, y, 14, 4.5, BARK, line=1.2)


def glass_wing(x):
    """A greenhouse."""
    panes = stroke(f"M{x - 3} 0v-22M{x + 3} 0v-22M{x - 10} -11h20", WHITE, 0.9)
    plants = leaf(x - 3, -2, 9, GREEN, -18) + leaf(x - 1, -2, 7, GREEN, 30)
    house = shaded(arch(x, -1, 18, 20), Tone("#b8f0ec", "#7fcfd6"), (3, 0), plants + panes, 1.4)
    return house + box(x, 0.5, 19, 3.5, STONE, line=1.2)


def tower(x, height, roof):
    """A slim mushroom tower."""
    return place(stalk(5.8, height), x, -2) + window(x, 5 - height, 2.2) + cone(x, -height, 9.5, roof, 15)


def breed(level, t, working=False):
    """The violet mushroom house."""
    half, wall = 10.5 + level * 0.7, 16 + level * 1.7
    radius = half + 7 + (level == 2) * 2
    chimney_x, chimney_top = (9 if level < 4 else -10), -wall - radius * 0.9 - 2
    house = ground_shadow(19 + level * 1.7)
    house += tower(17.5, 34 + (level - 4) * 6, PINK if level == 4 else GOLD) if level >= 4 else ""
    house += glass_wing(-18) if level >= 3 else ""
    house += stalk(half, wall) + door(-4.5, 1.6, 8.5, 12.5)
    house += box(chimney_x, chimney_top + 13, 5.5, 12, STONE) + box(chimney_x, chimney_top + 2, 7.5, 3, STONE)
    if level == 5:
        house += place(stalk(7, 12), y=-wall - 13)
    house += dome(0, -wall, radius, VIOLET, radius * 0.88)
    if level == 5:
        house += dome(0, -wall - 23, 11, VIOLET, 9) + bunting(-half, half, -wall + 4, 1)
    house += door(0, -wall - 3, 7, 8, LAMP) if level >= 4 else ""
    house += seed_bed(15, 5) if level >= 2 else ""
    house += seed_bed(-17, 6) if level >= 5 else ""
    pane = (glow(6.5, -10, 7 + sway(t), LAMP) if working else "") + window(6.5, -10, 3.2, working)
    if working:
        return [house, pane, *smoke(t, chimney_x, chimney_top - 3)]
    return [house, pane, *rising("spore", t, [(chimney_x, chimney_top - 2)], 9)]


def pool_stones(radius, angles):
    """Stones on the pool's rim, from the back to the front."""
    points = sorted((polar(radius, angle) for angle in angles), key=lambda point: point[1])
    size = radius * 0.235
    return "".join(
        shaded(rect(x - size, y * 0.46 - 9, 2 * size, 7, 3.2), STONE, (1.2, 2), width=1.2) for x, y in points
    )


def pool_shrine(level, radius):
    """What stands behind the pool: reeds, posts, an arch, crystals."""
    if level == 1:
        return leaf(-12, -9, 12, GREEN, -16, 0.25) + leaf(-10, -9, 10, GREEN, 14, 0.25)
    x = radius - 3
    if level == 2:
        posts = (box(at, -8, 5, 15, BARK) + dome(at, -23, 6, TEAL) for at in (-x, x))
        return bunting(-x, x, -21, 1.5) + "".join(posts)
    top = 22 + level * 4
    bow = f"M{-x + 2} -9V{-top + 15}C{-x + 2} {-top - 3} {x - 2} {-top - 3} {x - 2} {-top + 15}V-9"
    joints = stroke(f"M{-x} -17h4M{-x + 3} {-top + 6}l3 3", STONE.dark, 0.9)
    drawing = stroke(bow, width=8) + stroke(bow, "#cfc8dc", 5.2) + joints + mirrored(joints)
    ivy = ((0, 17, -50), (1, 12, 40), (4, 7, -40))
    drawing += "".join(leaf(-x + 2 + dx, -top + dy, 6, GREEN, turn) for dx, dy, turn in ivy)
    if level == 3:
        return drawing + dome(0, -top + 1, 6, TEAL)
    drawing += shard(-3, -top + 3, 8, VIOLET, -35) + shard(3, -top + 3, 8, VIOLET, 35)
    drawing += shard(0, -top + 4, 13)
    return drawing + shard(-x - 3, -5, 16, lean=-12) + shard(x + 3, -5, 16, lean=12)


def spawningpool(level, t, working=False):
    """A stone-ringed green pool; at work an egg glows in it."""
    radius = 15.5 + level * 1.5
    water = shaded(ellipse(0, -6, radius, radius * 0.46), Tone("#8fec7c", "#4fc274"), (0, -4))
    back = ground_shadow(radius + 6, y=-1) + pool_shrine(level, radius) + water
    back += pool_stones(radius, range(-75, 76, 30))
    front = pool_stones(radius, range(105, 256, 30))
    rings = stroke(ellipse(0, -5, 7.5 + 1.5 * sway(t), 2.6 + 0.5 * sway(t)), "#e6ffd0", 1, 0.8)
    if not working:
        return [back, rings, front, *rising("bubble", t, [(4, -6)], 7)]
    spots = dots(MOSS.light, (-2, -8, 1.5), (2.5, -4, 1.8), (-2.5, -2.5, 1))
    egg = glow(0, -6, 13) + shaded("M0-13C5-13 9 0 0 0S-5-13 0-13Z", CREAM, 1.6, spots, 1.3)
    bubbles = rising("bubble", t, [(-9, -6), (9, -7), (-6, -3), (7, -3)], 16)
    return [back, rings, place(egg, y=-5 + sway(t, notches=1)), front, *bubbles]


def skep(x, y, size):
    """A straw hive of stacked coils."""
    straw = Tone("#ffd45e", "#e5a03a")
    drawing = outlined(circle(x, y - size * 1.72, size * 0.17), straw.dark, 1)
    for row, share in reversed(list(enumerate((1, 0.97, 0.8, 0.5)))):
        coil = rect(x - size * share, y - size * (0.52 + row * 0.38), 2 * size * share, size * 0.52, size)
        drawing += shaded(coil, straw, (size * 0.3, 0.6), width=1.2)
    drawing += highlight(x - size * 0.45, y - size * 1.08, size * 0.2, 70)
    return drawing + fill(arch(x, y - 0.6, size * 0.52, size * 0.6), INK)


def bench(x, y, width, height):
    """A stand for a hive."""
    legs = "".join(box(x + side * (width / 2 - 3), y, 3, height, BARK, line=THIN) for side in (-1, 1))
    return legs + box(x, y - height + 2, width, 3, PLANK, line=1.2)


def circling_bee(t, x, y):
    """A bee flying round (x, y), out of step with its sisters."""
    dx, dy = polar(4, 360 * t + 40 * x)
    return speck("bee", 2 * t, x + dx, y + dy * 0.75)


def beehive(level, t):
    """One straw hive for each level, and their bees."""
    hives = {
        1: ((0, 0, 11, 7),),
        2: ((9, -3, 10.5, 14), (-11, 2, 9.5, 6)),
        3: ((0, -4, 11, 20), (-15, 2, 9, 6), (15, 2, 9, 6)),
    }[level]
    drawing = ground_shadow(13 + level * 4.5)
    for x, y, size, height in hives:
        drawing += bench(x, y, 2 * size + 3, height) + skep(x, y - height - 0.5, size)
    if level == 3:
        drawing += box(0, 5, 8, 8, ORANGE, 3, line=THIN) + box(0, -2, 7, 2.4, CREAM, line=1)
    drawing += blossom(13 + level * 3, 3, 2.8, PINK.light) + blossom(-12 - level * 4, 4, 2.4, IVORY)
    rounds = (((-15, -23), (16, -18)), ((-14, -31), (22, -10), (-3, -38)), ((-19, -34), (19, -36), (13, -44)))
    return [drawing, *(circling_bee(t, x, y) for x, y in rounds[level - 1])]


def declare(art):
    add_building(art, breed, 5, works=True)
    add_building(art, spawningpool, 4, works=True)
    add_building(art, beehive, 3)
