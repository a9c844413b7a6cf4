"""Progress bars: a trough, and the fills that lie in it."""

from kit import *

TROUGH = "#5d4a6b"
RIM = 2  # How much of the trough shows around a full bar.
SIZES = {"short": (64, 14), "medium": (140, 18), "long": (260, 18)}
TONES = {"green": GREEN, "gold": GOLD, "red": RED, "blue": WATER}


def capsule(width, height):
    """A shape with round ends around (0, 0)."""
    return rect(-width / 2, -height / 2, width, height, height / 2)


def bar(width, height, tone):
    """A glossy fill. It has no outline, because the game squeezes it."""
    shape = capsule(width, height)
    lit = place(fill(shape, tone.light), y=-height / 5)
    gloss = place(fill(capsule(width - height, height / 6), WHITE, 0.4), y=-height / 4)
    return fill(shape, tone.dark) + clipped(lit + gloss, shape)


def declare(art):
    for length, (width, height) in SIZES.items():
        art.image(f"ui/trough_{length}", outlined(capsule(width - 2, height - 2), TROUGH), (width, height))
        inner = (width - 2 * RIM, height - 2 * RIM)
        for colour, tone in TONES.items():
            art.image(f"ui/bar_{colour}_{length}", bar(*inner, tone), inner)
