"""Turns shapes into drawings in the game's look, and moves drawings about."""

import hashlib
import html

from .palette import GLOW, INK, IVORY, WHITE
from .shapes import circle, ellipse

OUTLINE = 1.6


def fill(shape, colour, opacity=1):
    """A flat colour without an outline."""
    return f'<path d="{shape}" fill="{colour}" opacity="{opacity:g}"/>'


def stroke(shape, colour=INK, width=OUTLINE, opacity=1):
    """A line with round ends; by default the outline."""
    return (
        f'<path d="{shape}" fill="none" stroke="{colour}" stroke-width="{width:g}" opacity="{opacity:g}" '
        'stroke-linejoin="round" stroke-linecap="round"/>'
    )


def outlined(shape, colour, width=OUTLINE):
    """A flat colour inside the outline."""
    return fill(shape, colour) + stroke(shape, width=width)


def shaded(shape, tone, depth=3, inside="", width=OUTLINE):
    """The game's look: a flat fill, the darker tone at the lower right, and the outline.

    `depth` is how far the shade reaches in: one number, or (from the right, from below). `inside` is drawn
    within the shape and under its outline: spots, stripes, a `highlight`.
    """
    dx, dy = depth if isinstance(depth, tuple) else (depth, depth)
    lit = place(fill(shape, tone.light), -dx, -dy)
    return fill(shape, tone.dark) + clipped(lit + inside, shape) + stroke(shape, width=width)


def highlight(x, y, size=4, angle=25, opacity=0.6):
    """The small oval gleam for the upper left of a shape."""
    return place(fill(ellipse(0, 0, size / 2, size), WHITE, opacity), x, y, rotate=angle)


def ground_shadow(radius, x=0, y=0):
    """The soft shadow under something that stands at (x, y)."""
    return fill(ellipse(x, y, radius, radius * 0.32), INK, 0.25)


def gradient(shape, top, bottom):
    """A fill that runs from one colour down to another."""
    name = _name(top, bottom)
    stops = f'<stop stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
    definition = f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>'
    return definition + fill(shape, f"url(#{name})")


def glow(x, y, radius, colour=GLOW, opacity=1):
    """A round light that fades out to its edge."""
    name = _name("glow", colour)
    stops = f'<stop stop-color="{colour}"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/>'
    light = fill(circle(x, y, radius), f"url(#{name})", opacity)
    return f'<radialGradient id="{name}">{stops}</radialGradient>{light}'


def text(words, x=0, y=0, size=15, colour=IVORY, outline=3, anchor="middle"):
    """Lettering on the baseline y; outline=0 for none."""
    start = (
        f'<text x="{x:g}" y="{y:g}" font-family="Quicksand, WenQuanYi Micro Hei" font-weight="bold" '
        f'font-size="{size:g}" text-anchor="{anchor}"'
    )
    end = f">{html.escape(words)}</text>"
    edge = f'{start} fill="{INK}" stroke="{INK}" stroke-width="{outline:g}" stroke-linejoin="round"{end}'
    return (edge if outline else "") + f'{start} fill="{colour}"{end}'


def place(drawing, x=0, y=0, scale=1, rotate=0, opacity=1, pivot=(0, 0)):
    """Scales (a number or a pair) and turns (degrees, clockwise) about `pivot`, then moves by (x, y)."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    if min(abs(sx), abs(sy)) < 1e-3 or opacity <= 0:
        return ""
    px, py = pivot
    transform = (
        f"translate({x + px:g} {y + py:g}) rotate({rotate:g}) scale({sx:g} {sy:g}) translate({-px:g} {-py:g})"
    )
    return f'<g transform="{transform}" opacity="{opacity:g}">{drawing}</g>'


def mirrored(drawing):
    """The drawing with left and right exchanged."""
    return place(drawing, scale=(-1, 1))


def clipped(drawing, shape):
    """What of the drawing lies inside the shape."""
    name = _name(shape)
    return f'<clipPath id="{name}"><path d="{shape}"/></clipPath><g clip-path="url(#{name})">{drawing}</g>'


def _name(*definition):
    """An SVG id made from what it defines, so that drawings can be joined freely."""
    return "k" + hashlib.sha256(repr(definition).encode()).hexdigest()[:12]
