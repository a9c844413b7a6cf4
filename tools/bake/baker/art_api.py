"""What a module under content/art/ is handed: `def declare(art)`.

A drawing is SVG text without the <svg> element. `size` is its canvas in whole units, and `origin` is the
point of the canvas, from its top left, where the drawing's (0, 0) lies: the centre unless given.
"""

from .atlas import LARGEST_PICTURE
from .pictures import document
from .sources import checked_name

LANGUAGES = ("en", "zh", "zh_t")


class Art:
    """Collects the declarations of one art module."""

    def __init__(self, cache):
        self.records = []
        self._cache = cache

    def image(self, name, drawing, size, origin=None, folder="images"):
        """FOLDER/NAME.png."""
        self.record("image", f"{folder}/{name}", name, svg=self._cache.put(document(drawing, size, origin)))

    def sheet(self, name="texture_items"):
        """The sheet images/NAME.png with its frame table images/NAME.jsn; by default the item sheet."""
        return Sheet(self, name)

    def sprites(self, name):
        """The sprite data dat/NAME.jsn."""
        return Sprites(self, name)

    def font(self, name, colour, outline, size=20, line_height=24):
        """fonts/NAME.fnt: printable ASCII in `colour` with an outline of the colour `outline`."""
        style = {"colour": colour, "outline": outline, "size": size, "line_height": line_height}
        self.record("font", name, name, style=style)

    def record(self, kind, target, name, **fields):
        """Notes that `name` goes into the baked file `target`."""
        if not isinstance(name, str) or not name:
            raise ValueError(f"{name!r} is not a name")
        self.records.append({"kind": kind, "target": checked_name(target), "name": name, **fields})

    def atlas_picture(self, drawing, size, origin):
        """Stores a drawing that is to go on an atlas."""
        if max(size) > LARGEST_PICTURE:
            raise ValueError(f"{size} is too large for an atlas: at most {LARGEST_PICTURE} units a side")
        svg = self._cache.put(document(drawing, size, origin))
        return {"svg": svg, "origin": origin or (size[0] / 2, size[1] / 2)}


class Sheet:
    """Adds named frames to an image sheet."""

    def __init__(self, art, name):
        self._art = art
        self._name = name

    def frame(self, name, drawing, size, origin=None):
        """A frame of exactly `size`; the game centres it.

        A sheet whose name ends in "_" has an image for each language, and `drawing` may be a dictionary
        of a drawing for each of "en", "zh" and "zh_t".
        """
        translated = self._name.endswith("_")
        svgs = {}
        for language in LANGUAGES if translated else [""]:
            body = drawing[language] if translated and isinstance(drawing, dict) else drawing
            svgs[language] = self._art.atlas_picture(body, size, origin)["svg"]
        self._art.record("frame", self._name, name, svgs=svgs)


class Sprites:
    """Adds modules and animations to a sprite-data file."""

    def __init__(self, art, name):
        self._art = art
        self._name = name

    def animation(self, name, draw, frames, size=None, origin=None, ticks=2, loop=True):
        """An animation of `frames` steps, each `draw(t)`, with (0, 0) at the sprite's position.

        t runs from 0 to just below 1, or with loop=False to 1 itself. `ticks` (thirtieths of a second) is
        one number or a list with one for each step. `draw` returns a drawing, or a list, lowest first, of
        drawings and `part`s. Transparent margins are trimmed, so a generous `size` wastes no texture.
        """
        durations = list(ticks) if isinstance(ticks, (list, tuple)) else [ticks] * frames
        if frames < 1 or len(durations) != frames or min(durations) < 0:
            raise ValueError(f'"{name}" needs at least one frame, and ticks of 0 or more for each')
        steps = []
        for index, duration in enumerate(durations):
            layers = draw(index / (frames if loop else max(frames - 1, 1)))
            layers = layers if isinstance(layers, (list, tuple)) else [layers]
            steps.append({"ticks": duration, "parts": [self._layer(layer, size, origin) for layer in layers]})
        self._art.record("animation", self._name, name, steps=steps)

    def still(self, name, drawing, size=None, origin=None):
        """An animation of one step."""
        self.animation(name, lambda t: drawing, 1, size, origin, ticks=30)

    def module(self, name, drawing, size, origin=None):
        """A named picture for `part` to place and the game to swap.

        The game swaps at the top left corner: modules that replace each other need one size and origin.
        """
        self._art.record("module", self._name, name, **self._art.atlas_picture(drawing, size, origin))

    @staticmethod
    def part(module, x=0, y=0, flip_x=False, flip_y=False, turned=False):
        """The named module with its origin at (x, y), mirrored about that point if asked.

        `turned` then gives it a quarter turn clockwise about the same point.
        """
        return {"module": module, "x": x, "y": y, "flip_x": flip_x, "flip_y": flip_y, "turned": turned}

    def _layer(self, layer, size, origin):
        if isinstance(layer, dict):
            return layer
        if size is None:
            raise ValueError("an animation with drawings needs a size")
        return self._art.atlas_picture(layer, size, origin)
