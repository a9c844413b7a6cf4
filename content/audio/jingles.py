"""The short phrases that end a board or a duel."""

from _synth import BELL, BRASS, PLUCK, REED, hertz, mix, phrase, run, tone


def fanfare():
    """Brass climbs to a held chord."""
    call = (
        (0, 67, 0.14),
        (0.13, 72, 0.14),
        (0.26, 76, 0.14),
        (0.39, 74, 0.12),
        (0.5, 77, 0.14),
        (0.66, 79, 0.84),
    )
    chord = [(0.66, note, 0.84) for note in (48, 64, 72)]
    lead, backing = phrase(BRASS, *call, attack=0.015, decay=1.2), phrase(
        BRASS, *chord, attack=0.03, decay=1.5
    )
    return mix((0, 1, lead), (0, 0.4, backing))


def happy_jingle():
    """Bells skip up over three plucked chords."""
    tune = ((0, 72), (0.13, 77), (0.26, 81), (0.52, 79), (0.65, 82), (0.78, 86), (1.04, 84), (1.17, 88))
    bells = phrase(BELL, *((start, note, 0.4) for start, note in tune), (1.36, 89, 1.15))
    chords = (
        (0, (53, 60, 69), 0.6),
        (0.52, (55, 62, 70), 0.6),
        (1.04, (48, 64, 67), 0.4),
        (1.36, (53, 65, 69, 72), 1.1),
    )
    return mix(
        (0, 1, bells), *((start, 0.35, run(PLUCK, notes, 0.02, ring)) for start, notes, ring in chords)
    )


def falling_phrase():
    """Four steps down to a minor chord."""
    steps = phrase(
        REED, (0, 69, 0.26), (0.22, 67, 0.26), (0.44, 64, 0.26), (0.68, 62, 0.82), attack=0.02, decay=1.5
    )
    return mix((0, 1, steps), (0.68, 0.4, run(PLUCK, (50, 53, 57), 0.03, 0.75)))


def sigh():
    """Two soft chords, and a note that sags between them."""
    sag = tone(hertz(74), 0.7, to=hertz(72), partials=REED, attack=0.08, decay=0.8)
    rest = tone(hertz(69), 1.2, partials=REED, attack=0.06, decay=2)
    chords = run(PLUCK, (58, 62, 65), 0.05, 0.9), run(PLUCK, (53, 60, 65), 0.07, 1.1)
    return mix((0, 1, sag), (0.75, 0.9, rest), (0, 0.45, chords[0]), (0.75, 0.45, chords[1]))


def declare(audio):
    audio.sound("win", fanfare())
    audio.sound("victory", happy_jingle())
    audio.sound("failed", falling_phrase(), level=0.85)
    audio.sound("defeat", sigh(), level=0.85)
