"""The shared drawing kit: `from kit import *`.

Shapes (such as `circle`) are SVG path data, and join with `+`. Paints (such as `shaded`) turn a shape
into a drawing, which is SVG text; drawings join with `+` too, the later one on top.
"""

from .motion import *
from .paint import *
from .palette import *
from .shapes import *
