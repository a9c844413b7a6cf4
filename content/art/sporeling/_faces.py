"""The sporeling's head, around (0, 0), looking a little to the right."""

from items._props import *
from kit import *

SKULL = "M0-14C11-14 17-8 17.5 2C18 11 9 14 0 14S-18 11-17.5 2C-17-8-11-14 0-14Z"
GAZE = 2  # How far the features sit to the right of the middle.
EYES = (-7, 7)


def _both(eye):
    return "".join(place(eye, x, 2) for x in EYES)


def _eye(iris=INK):
    ball = fill(ellipse(0, 0, 2.7, 3.4), INK) + fill(ellipse(0, 1.4, 1.7, 1.5), iris)
    return ball + dots(WHITE, (-0.7, -1.3, 1.15), (1, 1.2, 0.5))


def round_eyes(iris=INK):
    """Wide open eyes."""
    return _both(_eye(iris))


def lashed_eyes(iris):
    """Round eyes with a lash each."""
    return round_eyes(iris) + stroke("M-9 0L-11.2-1.2M9 0L11.2-1.2", width=1.2)


def fierce_eyes(iris=INK):
    """Eyes under slanting brows."""
    eye = clipped(_eye(iris), "M-4-3.8L4-1V5H-4Z") + stroke("M-3.4-3.5L3.2-1.3", width=1.5)
    return place(eye, EYES[0], 2) + place(mirrored(eye), EYES[1], 2)


def calm_eyes(iris=INK):
    """Half-closed eyes."""
    return _both(clipped(_eye(iris), rect(-4, -1.2, 8, 6)) + stroke("M-3.2-1.2H3.2", width=1.4))


def happy_eyes():
    """Eyes shut in a smile."""
    return _both(stroke("M-2.8 1.2Q0-3.2 2.8 1.2", width=1.8))


def wink(iris=INK):
    """One eye open, one squeezed shut."""
    return place(_eye(iris), EYES[0], 2) + stroke("M9.5 0L5 2.4 9.5 4", width=1.7)


SMILE = stroke("M-2.5 7Q0 9.8 2.5 7", width=1.3)
SMIRK = stroke("M-2 8.4Q1.5 9.6 3.4 6.8", width=1.3)
CAT = stroke("M-3.4 7Q-1.7 9.6 0 7.2Q1.7 9.6 3.4 7", width=1.2)
OH = outlined(ellipse(0, 8.3, 1.4, 1.7), RED.dark, 1)
LAUGH = outlined("M-3 6.6H3Q3 11 0 11T-3 6.6Z", "#f2707f", FINE)
FANG = outlined("M0.8 8.2L2.2 11 3.4 7.6Z", WHITE, 0.8) + stroke("M-3.4 7Q0 9.6 4 7", width=1.3)
GRIN = outlined("M-5 6.6H5Q4 11.2 0 11.2T-5 6.6Z", WHITE, FINE) + stroke("M-1.7 7V10.5M1.7 7V10.5", width=0.7)

FRECKLES = dots(
    "#c9803f", *((side * x, y, 0.55) for side in (-1, 1) for x, y in ((9, 7), (11, 8.3), (12.3, 6.5)))
)
GLASSES = stroke(circle(-7, 2, 5) + circle(7, 2, 5) + "M-2 1.5Q0 0 2 1.5", "#b9772c", 1.2)
PLASTER = place(outlined(rect(-3.5, -1.5, 7, 3, 1.2), "#f5c08a", 0.8), -11.5, 8, rotate=-25)


def moustache(colour):
    """A curled moustache, in place of a mouth."""
    half = outlined("M0 6C3 4 5 7.5 9 6C8 10.5 2 10.5 0 8Z", colour, FINE)
    return half + mirrored(half)


def beard(colour):
    """A pointed beard with its moustache."""
    return outlined("M-9 8Q0 6 9 8Q7 16 0 19Q-7 16-9 8Z", colour, 1.3) + moustache(colour)


def war_paint(colour):
    """Two stripes on each cheek."""
    marks = stroke("M10 6.5L14 5.8M10 9L13.2 8.8", colour, 1.3)
    return marks + mirrored(marks)


def beauty_star(colour):
    """A star on the near cheek."""
    return fill(star(-12, 7, 2.6, 1.2), colour)


def eye_mask(colour):
    """Goes under the eyes."""
    return fill("M-22-3H18V6Q8 8.5 0 4.5Q-8 8.5-22 6Z", colour) + _both(fill(ellipse(0, 0.2, 4, 3.9), WHITE))


def scarf_mask(colour):
    """Cloth over the nose and mouth."""
    return outlined("M-22 6Q0 9 0 5.5Q4 8 20 6V16H-22Z", colour, FINE)


def cheek_guards(tone):
    """The side plates of a helm."""
    guard = shaded("M12-12H19V6L13.5 11Q14.5 0 12-12Z", tone, 1.5, width=1.3)
    return guard + mirrored(guard)


def pointed_ears(tone):
    """An elf's or a goblin's ears."""
    ear = shaded("M14-2L25-5Q23 5 15 7Z", tone, 1.5)
    return ear + mirrored(ear)


def bunches(tone):
    """Long hair at both sides."""
    bunch = shaded("M14-8C24-8 25 4 21 11Q19 13 16 12Q18 8 13 5Z", tone, 2)
    return bunch + mirrored(bunch)


def curls(tone):
    """Curly hair at both sides."""
    side = merged(circle(17, -3, 4.2) + circle(18, 3, 3.8) + circle(15.5, 8, 3.2), tone, 1.5)
    return side + mirrored(side)


def head(face, skin=CREAM, behind="", over=""):
    """`face` is painted on the skin, `behind` (ears, hair) and `over` (a beard) may leave it."""
    blush = fill(ellipse(-11.5, 7, 3, 1.9) + ellipse(11.3, 7, 2.7, 1.9), "#ff8fb0", 0.75)
    hat_shade = fill("M-20-15H20V-6Q0-1-20-6Z", skin.dark, 0.8)
    return behind + shaded(SKULL, skin, (2, 1.8), hat_shade + place(blush + face, GAZE)) + over
