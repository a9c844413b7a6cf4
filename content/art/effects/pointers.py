"""What guides the player's eye and answers a touch."""

from effects._pieces import Stamps, around, cord, ring, twinkle
from kit import *


def loading(stamp, t):
    """Six hexagons; the light goes round and leaves a fading trail."""
    parts = []
    for index, (x, y) in enumerate(around(6, 17.5, 30)):
        light = max(0, 1 - (round(t * 12) - 2 * index) % 12 / 8)
        tone = Tone(mix("#9a86b8", GOLD.light, light), mix("#75629a", GOLD.dark, light))
        hexagon = shaded(polygon(*around(6, 7 + 2.2 * light)), tone, 1.8, highlight(-2.5, -2, 2.2))
        parts.append(stamp(hexagon, 22, x, y))
    return parts


def arrow():
    """An arrow pointing down, 34 high."""
    shape = "M-4-17H4Q7-17 7-14V-1H12Q15.5-1 13.5 2L2 15.5Q0 17.5-2 15.5"
    shape += "L-13.5 2Q-15.5-1-12-1H-7V-14Q-7-17-4-17Z"
    return shaded(shape, GOLD, (3, 2), stroke("M-3.5-13V-2", WHITE, 2, 0.65))


def ripple(t):
    """Two widening rings."""
    outer = ring(lerp(3, 11, ease_out(t)), 2 * (1 - t), "#c9f2ff")
    return outer + ring(lerp(0.5, 7, t), 1.2 * pulse(t), WATER.light)


def clock_sweep(t):
    """A dial that a gold wedge fills."""
    wedge = polygon((0, 0), *(polar(10, 360 * t * step / 24) for step in range(25)))
    hand = stroke(polyline((0, 0), polar(8, 360 * t)))
    return shaded(circle(0, 0, 12), CREAM, 1.5, fill(wedge, GOLD.light) + hand)


def focus_mask():
    """Black at its edge: the frame gives it the opacity of the strips around it, which it then joins."""
    stops = '<stop offset=".72" stop-opacity="0"/><stop offset="1" stop-opacity="1"/>'
    drawing = f'<radialGradient id="hole">{stops}</radialGradient>'
    return drawing + fill(rect(-64, -64, 128, 128), "url(#hole)")


def declare(art):
    common = art.sprites("sprite_common")
    stamp = Stamps(common, "pointer")
    common.animation("senary", lambda t: loading(stamp, t), 12, ticks=2.5)
    common.animation("arrow", lambda t: stamp(arrow(), (32, 36), y=-17.5 - 8 * pulse(t)), 10)
    go_on = shaded("M-6-5H6Q8.5-5 7-2.5L1.5 4.5Q0 6-1.5 4.5L-7-2.5Q-8.5-5-6-5Z", GOLD, 1.6)
    common.animation("button", lambda t: stamp(go_on, (20, 14), y=2 * wave(t)), 10)
    common.animation("blue_click", ripple, 6, (24, 24), loop=False)
    art.image("down_arrow", cord("M-7.5-3.5L0 3.5L7.5-3.5", CREAM.light, 4), (24, 16))
    art.image("focus_mask", focus_mask(), (128, 128))

    art.sprites("sprite_icon").animation("icon", lambda t: twinkle(0, 0, 4 + 7 * pulse(t)), 8, (24, 24))
    pellet = shaded(circle(0, 0, 5), VIOLET, 1.5, highlight(-2, -2, 1.6))
    art.sprites("sprite_bullet").animation(
        "bullet", lambda t: glow(0, 0, 10 + 2 * wave(t), VIOLET.light) + pellet, 6, (24, 24)
    )
    art.sprites("sprite_cd").animation("cd", clock_sweep, 15, (28, 28))
