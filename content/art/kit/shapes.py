"""Shapes as SVG path data. Angles are degrees, clockwise from straight up."""

import math


def polar(radius, angle):
    """The point at this distance and angle from (0, 0)."""
    return radius * math.sin(math.radians(angle)), -radius * math.cos(math.radians(angle))


def ellipse(x, y, rx, ry):
    """An ellipse around (x, y)."""
    return f"M{x - rx:g} {y:g}a{rx:g} {ry:g} 0 1 1 {2 * rx:g} 0a{rx:g} {ry:g} 0 1 1 {-2 * rx:g} 0Z"


def circle(x, y, radius):
    """A circle around (x, y)."""
    return ellipse(x, y, radius, radius)


def rect(x, y, width, height, radius=0):
    """A rectangle from its top left corner, with round corners if asked."""
    r = min(radius, width / 2, height / 2)
    arc, right, bottom = f"A{r:g} {r:g} 0 0 1", x + width, y + height
    return (
        f"M{x + r:g} {y:g}H{right - r:g}{arc} {right:g} {y + r:g}V{bottom - r:g}"
        f"{arc} {right - r:g} {bottom:g}H{x + r:g}{arc} {x:g} {bottom - r:g}V{y + r:g}{arc} {x + r:g} {y:g}Z"
    )


def polyline(*points):
    """An open line through (x, y) points."""
    return "M" + "L".join(f"{x:.3f} {y:.3f}" for x, y in points)


def polygon(*points):
    """A closed shape through (x, y) points."""
    return polyline(*points) + "Z"


def star(x, y, outer, inner, points=5):
    """A star around (x, y) with one point straight up."""
    corners = [polar(inner if index % 2 else outer, 180 * index / points) for index in range(2 * points)]
    return polygon(*((x + dx, y + dy) for dx, dy in corners))


def blob(*points):
    """A smooth closed shape inside the polygon through the points."""
    following = points[1:] + points[:1]
    middles = [f"{(a[0] + b[0]) / 2:g} {(a[1] + b[1]) / 2:g}" for a, b in zip(points, following)]
    return f"M{middles[-1]}" + "".join(f"Q{x:g} {y:g} {end}" for (x, y), end in zip(points, middles)) + "Z"
