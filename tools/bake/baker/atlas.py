"""Packs pictures onto padded pages. Everything is measured in units."""

import math
from dataclasses import dataclass, field

from .bitmap import Bitmap
from .pictures import DENSITY

PAGE_SIDE = 2048 // DENSITY
PADDING = 1
LARGEST_PICTURE = PAGE_SIDE - 2 * PADDING


@dataclass
class Shelf:
    """A row of a page, filled from the left."""

    top: int
    height: int
    used: int = 0


@dataclass
class Page:
    """One image of an atlas, and the rectangle of each picture on it."""

    width: int = 0
    height: int = 0
    rects: dict = field(default_factory=dict)
    shelves: list = field(default_factory=list)

    def place(self, key, size, row_width):
        """Puts a picture on the first shelf with room for it; False when the page is too full."""
        width, height = (side + 2 * PADDING for side in size)
        shelf = next((s for s in self.shelves if height <= s.height and s.used + width <= row_width), None)
        if shelf is None:
            if self.height + height > PAGE_SIDE:
                return False
            shelf = Shelf(self.height, height)
            self.shelves.append(shelf)
            self.height += height
        x, y = shelf.used + PADDING, shelf.top + PADDING
        self.rects[key] = {"x": x, "y": y, "width": size[0], "height": size[1]}
        shelf.used += width
        self.width = max(self.width, shelf.used)
        return True

    def paint(self, cache, png_of=lambda key: key):
        """Stores the page's PNG. The padding repeats each picture's edge, so filtering finds no stranger."""
        image = Bitmap.blank(self.width * DENSITY, self.height * DENSITY)
        for key, rect in self.rects.items():
            picture = Bitmap.from_png(cache.get(png_of(key))).extruded(PADDING * DENSITY)
            image.paste(picture, (rect["x"] - PADDING) * DENSITY, (rect["y"] - PADDING) * DENSITY)
        return cache.put(image.to_png())


def pack(sizes):
    """Pages for {key: (width, height)}, none larger than LARGEST_PICTURE."""
    padded = [(width + 2 * PADDING, height + 2 * PADDING) for width, height in sizes.values()]
    roomy_square = math.isqrt(2 * sum(width * height for width, height in padded))
    row_width = min(PAGE_SIDE, max([roomy_square] + [width for width, _ in padded]))
    pages = []
    for key in sorted(sizes, key=lambda key: (-sizes[key][1], -sizes[key][0], key)):
        if not any(page.place(key, sizes[key], row_width) for page in pages):
            pages.append(Page())
            pages[-1].place(key, sizes[key], row_width)
    return pages


def pack_one_page(sizes):
    """The page for pictures that the game reads from a single image."""
    pages = pack(sizes)
    if len(pages) > 1:
        over = sum(len(page.rects) for page in pages[1:])
        raise ValueError(f"{over} of {len(sizes)} pictures do not fit on {PAGE_SIDE} by {PAGE_SIDE} units")
    return pages[0]
