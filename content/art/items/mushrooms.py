"""The 24 kinds of mushroom and their icons."""

from typing import Callable, NamedTuple

from items import _caps as caps
from items._props import *
from kit import *

KINDS_PER_LEVEL = 6
GROUND = 18.5


class Kind(NamedTuple):
    """A mushroom: its cap, its stem's half width and height, and the light around a rare one."""

    cap: Callable[[], str]
    girth: float = 5.5
    height: float = 14
    stem: Tone = CREAM
    collar: str = ""
    aura: str = ""


KINDS = (
    Kind(caps.button, 6, 16),
    Kind(caps.bluebell, 4.5, 14),
    Kind(caps.parasol, 2.8, 22, collar=IVORY),
    Kind(caps.bun, 10, 17),
    Kind(caps.puff, 6, 8.5),
    Kind(caps.nubs, 8.5, 14, Tone("#ffe0b0", "#f0b27a")),
    Kind(caps.chanterelle, 6.5, 14, caps.YOLK),
    Kind(caps.bonnet, 3.5, 16, Tone("#f1e3ff", "#cdb2ee")),
    Kind(caps.moss, 6, 14, Tone("#f1f0c8", "#cbd096")),
    Kind(caps.oyster, 6.5, 11, Tone("#f1f5ea", "#bcd0cc")),
    Kind(caps.inky, 3.6, 11.5, SNOW),
    Kind(caps.ruffle, 5, 16),
    Kind(caps.morel, 6.5, 11.5),
    Kind(caps.coral, 7, 11, Tone("#ffd9b8", "#f0a080")),
    Kind(caps.moonglow, 4.5, 13, ICE, aura=CYAN.light),
    Kind(caps.bracket, 7.5, 13, STONE),
    Kind(caps.frost, 4, 16, Tone("#eefaff", "#b4d8f5")),
    Kind(caps.mane, 6, 12),
    Kind(caps.dragon, 6.5, 14, Tone("#ffe2a0", "#eab060"), aura=ORANGE.light),
    Kind(caps.starry, 3.2, 14.5, Tone("#dfe0ff", "#a9aae8"), GOLD.light, BLUE.light),
    Kind(caps.prism, 5, 15, Tone("#f1ecff", "#bfb2ee"), aura=RAINBOW[5]),
    Kind(caps.royal, 6.5, 13.5, collar=RED.light, aura=GOLD.light),
    Kind(caps.veil, 4, 15, Tone("#fff0f5", "#f3c4d9"), aura=PINK.light),
    Kind(caps.lantern, 5.5, 13, Tone("#d9c2f0", "#a585cc"), aura=GOLD.light),
)


def stem(kind):
    """The stem, from the cap's rim at (0, 0) down to the ground."""
    top, foot, low = kind.girth * 0.8, kind.girth * 1.05, kind.height
    shape = (
        f"M{-top} -2C{-top} {low * 0.4} {-foot - 2.5} {low - 2} {-foot} {low - 0.5}"
        f"Q0 {low + 1.8} {foot} {low - 0.5}"
        f"C{foot + 2.5} {low - 2} {top} {low * 0.4} {top} -2Z"
    )
    drawing = shaded(shape, kind.stem, (kind.girth * 0.55, 0), fill(ellipse(0, 2, 12, 3.2), kind.stem.dark))
    if kind.collar:
        half, y = kind.girth + 3.5, low * 0.42
        drawing += outlined(
            f"M{-half} {y + 3}l3-3.5H{half - 3}l3 3.5" + scallops(-half, half, y + 3, 3, 0, 0.7),
            kind.collar,
            FINE,
        )
    return drawing


def icon(kind):
    """The whole mushroom around (0, 0)."""
    drawing = ground_shadow(kind.girth + 6, y=GROUND - 0.8) + place(
        stem(kind) + kind.cap(), y=GROUND - kind.height
    )
    if not kind.aura:
        return drawing
    return glow(0, 0, 22, kind.aura) + drawing + twinkle(-16, 13, 3.2) + twinkle(16.5, 11.5, 2.4)


def declare(art):
    for index, kind in enumerate(KINDS):
        level, number = divmod(index, KINDS_PER_LEVEL)
        art.sheet().frame(f"mushroom_{level + 1}_{number + 1}", icon(kind), ICON)
