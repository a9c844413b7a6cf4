"""The title's links, the settings' switches and the shop's advert sign: symbols for the square buttons."""

from kit import *

ICON = (30, 30)
MUTED = tinted(STONE, CREAM.light, 0.2)


def globe():
    """The website."""
    ball = circle(0, 0, 11)
    lines = stroke("M-11 0H11M0-11V11M-7-8Q0-4 7-8M-7 8Q0 4 7 8", IVORY, 1.6)
    meridian = stroke(ellipse(0, 0, 5, 11), IVORY, 1.6)
    return shaded(ball, WATER, 2.5, lines + meridian + highlight(-5, -6, 3))


def envelope():
    """The makers' mail."""
    body = rect(-12, -8, 24, 17, 3)
    return shaded(body, CREAM, 2, stroke("M-11-6L0 2L11-6", INK, 1.8)) + stroke("M-11 8L-3 0M11 8L3 0", INK, 1.2)


def ripple():
    """The microblog: a red bubble with a wave on it."""
    bubble = "M-11 2C-11-8 11-10 11 0C11 8 2 10-4 9L-10 12L-8 6Q-11 4-11 2Z"
    wave = stroke("M-6 1Q-3-3 0 1T6 1", IVORY, 2.2) + fill(circle(5, -5, 1.8), IVORY)
    return shaded(bubble, RED, 2, wave)


def letter_f():
    """The social network: a blue tile with a small f."""
    tile = rect(-11, -11, 22, 22, 5)
    f = stroke("M3-6Q-1-7-1-2V9M-4 0H3", IVORY, 3)
    return shaded(tile, BLUE, 2.5, f + highlight(-6, -6, 3))


def bird():
    """The short posts: a round blue bird."""
    body = "M-10 2C-10-6-2-9 3-7L7-10L6-5Q10-2 8 3C6 9-5 11-10 2Z"
    wing = stroke("M-5 1Q-1 4 3 1", IVORY, 1.8)
    eye = fill(circle(3, -3, 1.3), INK)
    return shaded(body, SKY, 2, wing + eye) + outlined("M8-3L12-2L8 0Z", GOLD.light, 1.2)


def chat():
    """The messenger: two green bubbles."""
    back = "M-2-9C6-11 12-6 11 0C11 3 9 5 7 6L8 10L3 7C-5 8-10 2-8-3Q-7-7-2-9Z"
    front = "M-12 2C-12-3-4-4-1 0C2 4-2 8-6 8L-9 11L-9 7Q-12 5-12 2Z"
    dots = fill(circle(-1, -2, 1.3) + circle(5, -2, 1.3), INK) + fill(circle(-8, 2, 1) + circle(-4, 2, 1), INK)
    return shaded(back, GREEN, 2) + shaded(front, tinted(GREEN, IVORY, 0.5), 1.5) + dots


def note(tone):
    """Music: a double note."""
    heads = ellipse(-7, 7, 4.5, 3.5) + ellipse(6, 4, 4.5, 3.5)
    stems = stroke("M-3 7V-8L10-11V4", INK, 5.5) + stroke("M-3 7V-8L10-11V4", tone.light, 2.5)
    return stems + shaded(heads, tone, 1.5)


def speaker(tone):
    """Sound: a speaker and its waves."""
    box = "M-12-4H-6L1-10V10L-6 4H-12Z"
    waves = stroke("M5-5Q8 0 5 5M8-9Q14 0 8 9", INK, 4.5) + stroke("M5-5Q8 0 5 5M8-9Q14 0 8 9", tone.light, 2)
    return shaded(box, tone, 1.5) + waves


def crossed(drawing):
    """The same sign, greyed and struck through."""
    slash = stroke("M-11-11L11 11", INK, 6) + stroke("M-11-11L11 11", RED.light, 3)
    return place(drawing, opacity=0.9) + slash


def advert():
    """Watching an advert: a little screen with a play mark."""
    screen = rect(-12, -9, 24, 17, 4)
    play = outlined("M-3-4L5 0L-3 4Z", IVORY, 1.3)
    legs = stroke("M-5 12L-2 8M5 12L2 8", INK, 2)
    return legs + shaded(screen, VIOLET, 2, play + highlight(-7, -5, 2.5))


def declare(art):
    icons = {
        "web": globe(),
        "mail": envelope(),
        "ripple": ripple(),
        "letter_f": letter_f(),
        "bird": bird(),
        "chat": chat(),
        "music": note(GOLD),
        "music_off": crossed(note(MUTED)),
        "sound": speaker(WATER),
        "sound_off": crossed(speaker(MUTED)),
        "advert": advert(),
    }
    for name, drawing in icons.items():
        art.image(f"ui/icon_{name}", drawing, ICON)
