"""The base building of each land: the magic wood and the elder wood."""

from kit import *
from lands._props import *
from lands._stage import *


def rooted_trunk(half, height, tone, twist=0):
    """A trunk that flares into three roots."""
    w, h, root = half, height, half + 8
    left = f"M{-root} -1C{-w + 1 - twist} -7 {-w + 1 + twist} {-h * 0.6} {-w} {-h}"
    right = f"H{w}C{w - 1 + twist} {-h * 0.6} {w - 1 - twist} -7 {root} -1"
    toes = f"Q{w} 3 {w * 0.6} 0Q0 4 {-w * 0.6} 0Q{-w} 3 {-root} -1Z"
    grain = f"M{-w * 0.68} {-h * 0.85}q{twist} {h * 0.15} 0 {h * 0.3}M{-w * 0.7} -8l-1 4"
    grain += f"M{w * 0.35} {-h * 0.86}v{h * 0.12}"
    bark = stroke(grain, mix(tone.dark, INK, 0.2), 1.1)
    return ground_shadow(root + 4) + shaded(left + right + toes, tone, (w * 0.45, 0), bark)


def stump(level, half, height):
    """The magic wood's stump, with what has been added to it so far."""
    drawing = rooted_trunk(half, height, BARK)
    drawing += outlined(ellipse(0, -height, half, half * 0.35), "#eec78a")
    drawing += outlined(ellipse(0, 2, 7, 2.2), STONE.light, THIN) if level >= 4 else ""
    drawing += door(0, 1.2, 8 + level * 0.35, 11.5 + level * 0.5, LAMP)
    if level >= 3:
        drawing += toadstool(-half - 5, 2.5, 5.5, GOLD, lean=-8)
    if level >= 4:
        drawing += window(-5 if level >= 6 else 0, -height + 9.5, 2.9)
    if level >= 5:
        drawing += toadstool(half + 5, 3, 4.5, BLUE, cone, 10)
    if level >= 6:
        drawing += window(5.5, -height + 10.5, 2.6) + toadstool(-half + 1, 4.5, 3.8, RED)
    if level >= 7:
        drawing += bunting(-half + 0.5, half - 0.5, -22, 1.6)
    return drawing


def crop(level, half, swell):
    """The caps on the stump, whose cut face is at (0, 0)."""
    radius, stem = 12.5 + level * 1.15, 9.5 + level * 1.2
    side = 7 + level * 0.42
    drawing = ""
    if level >= 6:
        drawing += toadstool(9, -2, 7.5, VIOLET, lean=24, stem=stem + 8 - swell)
    if level >= 7:
        drawing += toadstool(-9, -2, 7, PINK, lean=-24, stem=stem + 9 - swell)
    if level >= 2:
        drawing += toadstool(-half + 2.5, 1, side - 1.5, BLUE, cone, -26 - 2 * swell)
    if level >= 3:
        drawing += toadstool(half - 3, 1.5, side, RED if level == 8 else GOLD, lean=28 + 2 * swell, height=7)
    height = radius * 0.88 + swell
    drawing += stalk(radius * 0.32, stem) + (window(0, -stem * 0.36, 2.2) if level >= 5 else "")
    drawing += dome(0, -stem, radius + swell * 0.6, GOLD if level == 8 else RED, height)
    return drawing + (crown(0, -stem - height + 2) if level == 8 else "")


def magicwood(level, t, working=False):
    """A stump with a door, under ever more caps."""
    half, height = 9.5 + level * 0.7, 19 + level * 2.3
    swell = sway(t) * 1.2 if working else sway(t, notches=1) * 0.6
    layers = [stump(level, half, height), place(crop(level, half, swell), y=1 - height)]
    for side in (1, -1)[: (level >= 5) + (level >= 7)]:
        x, y = side * (half + 7), -height + 10
        layers.append(rod(f"M{side * half} {y + 2}L{x} {y}", BARK.light, 1) + lantern(x, y, 7 * sway(t)))
    if working:
        sources = [(-20, -height - 6), (19, -height - 12), (-12, -height - 20), (23, -height)]
        layers += rising("spore", t, sources, 20)
    return layers + (twinkles(t, (-15, -72), (17, -66)) if level == 8 else [])


def sleeping_face(y, awake):
    """The elder wood's face; its eyes open and shine while it works."""
    eyes = stroke("M-7 0q2.3 2.6 4.6 0M2.4 0q2.3 2.6 4.6 0", width=1.3)
    if awake:
        eyes = glow(0, 0, 11, CYAN.light, 0.5)
        eyes += outlined(ellipse(-4.6, 0.4, 2.1, 2.4) + ellipse(4.6, 0.4, 2.1, 2.4), "#d8fff4", 1)
    brows = stroke("M-7.5-3.2l4.5-1M7.5-3.2l-4.5-1", "#d9c8f5", 1.5)
    nose = stroke("M-1.2 4.4q1.4 1.4 2.6 0", width=1)
    return place(eyes + brows + nose + outlined(ellipse(0, 9, 2, 1.6), NIGHT.dark, 0.9), y=y)


def shelf(x, y, size):
    """A bracket fungus."""
    return dome(x, y, size, CYAN, size * 0.6, None)


def canopy(level, radius):
    """The elder wood's leaves around (0, 0)."""
    r, tone = radius, Tone("#c084f0", "#8f56cc")
    gleam = stroke(f"M{-r * 0.8} -2q1-3 4-4M{-r * 0.36} -8q1-3 5-4", "#e6c6ff", 1.3)
    drawing = ""
    if level >= 3:
        y = -r * 0.52
        drawing += clump(((0, y - level, 9), (-9, y, 8), (9, y, 8)), Tone("#9f6be0", "#7448b4"))
    circles = ((0, -4, r * 0.52), (-r * 0.6, 0, r * 0.4), (r * 0.6, 0, r * 0.4), (-6, 3, 6.5), (6, 3, 6.5))
    drawing += clump(circles, tone, 3, gleam)
    for x, y in ((0.3, -0.42), (-0.62, 0.12), (0.68, 0.1), (-0.22, -0.34), (0.1, 0.2))[:level]:
        drawing += blossom(x * r, y * r, 2.5, "#d8fff4", 0.5)
    if level == 5:
        moon = shaded("M2-6A6 6 0 1 0 6 2.5A4.8 4.8 0 0 1 2-6Z", GOLD, 1, width=1.2)
        drawing += place(glow(0, 0, 10) + moon, y=-r - 3)
    return drawing


def elderwood(level, t, working=False):
    """A twisted, sleeping tree hung with lanterns."""
    half, height, radius = 8.5 + level * 0.9, 34 + level * 3, 17.5 + level * 1.8
    bark = Tone("#a58cc8", "#765ca2")
    bough = rod(f"M0 {14 - height}q{half + 5} 2 {half + 5} -12", bark.light, 3.6)
    trunk = bough + place(mirrored(bough), y=3) + rooted_trunk(half, height, bark, twist=-7)
    shelves = ((-half - 2, -11, 5), (half + 2, -17, 4.5), (-half, -17, 3.6), (half + 3, -9, 5.5))
    trunk += "".join(shelf(*each) for each in shelves[:level])
    if level >= 4:
        trunk += shard(-half - 7, 3, 11, lean=-16) + shard(-half - 3, 4, 7, lean=14)
    if level == 5:
        trunk += shard(half + 7, 3, 13, lean=16) + shard(half + 3, 4, 7, lean=-14)
    swing = sway(t) * (12 if working else 6)
    hooks = ((radius - 2, 4), (2 - radius, 6))[: level // 2]
    lanterns = [lantern(x, 7 - height, swing, cord=cord + 1) for x, cord in hooks]
    leaves = place(canopy(level, radius), y=-height - (t >= 0.5) / 2)
    layers = [trunk, sleeping_face(-17 - level, working), *lanterns, leaves]
    return layers + (rising("wisp", t, [(-20, -22), (21, -30), (-12, -44), (10, -50)], 20) if working else [])


def declare(art):
    add_building(art, magicwood, 8, works=True)
    add_building(art, elderwood, 5, works=True)
