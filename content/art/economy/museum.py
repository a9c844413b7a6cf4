"""The museum's showcases and the achievements' veil."""

from kit import *

SHOWCASE = (96, 120)
RAY = (92, 120)
VEIL = (54, 54)


def pedestal():
    """A wooden stand with a brass plate, under the glass."""
    plinth = shaded(rect(-30, 26, 60, 26, 5), WOOD, (3, 2), fill(rect(-26, 30, 52, 3, 1.5), WOOD.light, 0.6))
    top = shaded(rect(-38, 18, 76, 10, 4), WOOD, (0, 2), highlight(-28, 21, 3, 80))
    plate = shaded(rect(-13, 34, 26, 10, 3), GOLD, 1.5, width=1.2)
    return ground_shadow(34, y=52) + plinth + top + plate


def bell_jar():
    """Glass that lets the mushroom show through, with its knob and a gleam."""
    glass = "M-31 18V-12C-31-34-16-46 0-46C16-46 31-34 31-12V18Z"
    gleam = stroke("M-22-8C-22-24-14-34-4-37", WHITE, 3.2, 0.75) + stroke("M22 0V8", WHITE, 2.4, 0.5)
    knob = shaded(circle(0, -49, 4.5), GOLD, 1.5, width=1.3)
    return fill(glass, WATER.light, 0.22) + gleam + stroke(glass) + knob


def showcase():
    return pedestal() + bell_jar()


def ray():
    """Soft light from above, falling on a donated mushroom."""
    name = "museum_ray"
    stops = (
        f'<stop stop-color="{GOLD.light}" stop-opacity="0.15"/>'
        f'<stop offset="0.3" stop-color="{GOLD.light}" stop-opacity="0.75"/>'
        f'<stop offset="1" stop-color="{GLOW}" stop-opacity="0"/>'
    )
    definition = f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>'
    beam = polygon((-12, -60), (12, -60), (46, 56), (-46, 56))
    sparkles = "".join(fill(star(x, y, 4, 1.5, 4), WHITE, 0.8) for x, y in ((-38, -30), (38, -44), (40, 6), (-40, 20)))
    return definition + fill(beam, f"url(#{name})") + glow(0, -40, 30, GLOW, 0.9) + sparkles


def veil():
    """Dims the icon of an achievement that is not reached yet."""
    return fill(rect(-26, -26, 52, 52, 9), INK, 0.42)


def declare(art):
    art.image("economy/showcase", showcase(), SHOWCASE)
    art.image("economy/showcase_ray", ray(), RAY)
    art.image("economy/veil", veil(), VEIL)
