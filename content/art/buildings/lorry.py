"""The lorry, from a little pickup to a gilded double-decker."""

from typing import NamedTuple

from kit import *
from lands._props import *
from lands._stage import *


class Model(NamedTuple):
    """The build of one level."""

    half: float
    bed: float
    cab: float
    paint: Tone
    boards: Tone
    axles: tuple


SEA_GREEN = Tone("#4fb8c9", "#358fae")
MODELS = (
    Model(16, 8, 16, GREEN, PLANK, (-8, 9)),
    Model(21, 13, 20, SEA_GREEN, PLANK, (-11, 13)),
    Model(23, 15, 22, BLUE, PLANK, (-13, 14)),
    Model(25, 18, 23, ORANGE, CREAM, (-17, -7, 16)),
    Model(26, 25, 24, RED, RED, (-18, -8, 17)),
)
CHASSIS = -6


def cargo(level, left, right, top):
    """Mushrooms looking over the boards."""
    count = min(level + 1, 4)
    tones = (RED, GOLD, VIOLET, BLUE) if level < 5 else (GOLD, VIOLET, TEAL, GOLD)
    drawing = ""
    for index in (*range(1, count, 2), *range(0, count, 2)):
        x = lerp(left + 5, right - 5, index / (count - 1))
        drawing += toadstool(x, top + 3, 6.4, tones[index], lean=(x + 8) * 0.9, stem=5.5 + index % 2 * 2.5)
    return drawing


def load_bed(level, model, left, right):
    """The back of the lorry: boards, then a painted van, then two decks of windows."""
    middle, top = (left + right) / 2, CHASSIS - model.bed
    if level <= 3:
        marks = courses(top, CHASSIS - 1, model.bed / min(level + 1, 3), WOOD.dark)
        if level == 3:
            marks += stroke(f"M{left + 5} 0v-30M{right - 6} 0v-30", model.paint.dark, 2.2)
    elif level == 4:
        marks = fill(rect(left, CHASSIS - 6, 40, 6), model.paint.light) + toadstool(middle, top + 11, 5, RED)
    else:
        marks = stroke(f"M{left} {top + 1.5}h40M{left} {top + 12}h40", GOLD.light, 2)
        for x in (left + 6.5, middle, right - 6.5):
            marks += "".join(outlined(arch(x, top + y, 5.6, 5.6), LAMP, 0.9) for y in (9.5, 20))
    return box(middle, CHASSIS, right - left, model.bed, model.boards, 2, marks, OUTLINE)


def coachwork(level, model):
    """Everything that rides on the springs."""
    nose, top = model.half, CHASSIS - model.cab
    back = nose - 13 - level * 0.7
    drawing = cargo(level, -nose, back, CHASSIS - model.bed) + load_bed(level, model, -nose, back)
    cab = f"M{back} {CHASSIS}V{top + 2}q0-2 2-2H{nose - 8}q2 0 3 2L{nose} {top + 10}V{CHASSIS}Z"
    trim = stroke(f"M{back} {top + 13}h20", GOLD.light if level == 5 else IVORY, 1.6) if level >= 3 else ""
    drawing += shaded(cab, model.paint, (0, 3), trim)
    drawing += outlined(f"M{back + 3} {top + 3}H{nose - 7.5}l3.5 6H{back + 3}Z", GLASS, 1.2)
    drawing += outlined(ellipse(nose, CHASSIS - 5, 1.5, 2), LAMP, 1)
    drawing += rod(f"M{-nose} {CHASSIS}H{nose + 0.5}", GOLD.light if level == 5 else STONE.light, 1.2)
    if level == 4:
        drawing += dome(back + 6, top - 0.5, 3, GOLD, 4, None)
    return drawing + (crown(back + 6.5, top - 0.5, 0.7) if level == 5 else "")


def wheel(x, radius, hub, turn):
    """A wheel on the ground."""
    spokes = place(stroke("M-2 0H2M0-2V2", IRON.dark, 0.8), rotate=turn)
    tyre = outlined(circle(0, 0, radius), "#5d4a66") + dots(hub, (0, 0, radius * 0.5))
    return place(tyre + spokes, x, 1 - radius)


def lorry(level, t, working=False):
    """Idling, it shivers now and then; at work it bounces along."""
    model = MODELS[level - 1]
    lift = round(t * STEPS) % 4 // 2 if working else int(t >= 0.5) / 2
    turn = round(t * STEPS) % 3 * 30 if working else 0
    hub = GOLD.light if level == 5 else CREAM.light
    wheels = "".join(wheel(x, 4.2 if level == 1 else 5, hub, turn) for x in model.axles)
    layers = [ground_shadow(model.half + 2, y=0.5), place(coachwork(level, model), y=-lift), wheels]
    return layers + (rising("puff", t, [(-model.half, -4)] * 2, 13, -3) if working else [])


def declare(art):
    add_building(art, lorry, len(MODELS), works=True)
