"""The game's colours."""

from typing import NamedTuple


class Tone(NamedTuple):
    """A flat colour and the darker one of its lower right."""

    light: str
    dark: str


INK = "#3b2440"  # Every outline, and dark text.
IVORY = "#fff6e0"  # Spots and light text.
GLOW = "#fff7b0"  # Sparks and fireflies.
WHITE = "#ffffff"

CREAM = Tone("#fff1d6", "#e8c9a0")
WOOD = Tone("#b57a50", "#82513c")
GREEN = Tone("#7fd650", "#46a347")
RED = Tone("#f2564b", "#c23a4e")
GOLD = Tone("#ffc93c", "#ec9430")
WATER = Tone("#5cc4e6", "#3b93c9")
VIOLET = Tone("#b06fe0", "#8a4fc4")
NIGHT = Tone("#7a5bb5", "#2c2150")

BLUE = Tone("#6f9bff", "#5165d6")
ORANGE = Tone("#ff8a3c", "#dd5a2c")
PINE = Tone("#3f9e63", "#2c7a5a")
PINK = Tone("#ff9ec4", "#e0699f")
SKY = Tone("#9fe0f0", "#3f8fc9")
SOIL = Tone("#d9a866", "#a86f4a")
STONE = Tone("#b5aec6", "#8f86a8")
TEAL = Tone("#4fe0d0", "#2aa9b8")


def mix(first, second, share):
    """The "#rrggbb" colour that lies `share` of the way from `first` to `second`."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def tone_of(colour):
    """A tone for any colour, its shade leaning to the ink as those of the palette do."""
    return Tone(colour, mix(colour, INK, 0.25))


def tinted(tone, colour, share):
    """Both colours of a tone, mixed with another."""
    return Tone(mix(tone.light, colour, share), mix(tone.dark, colour, share))
