"""The game's music."""

from _band import Player, Strain, arrange

CELESTA, MUSIC_BOX, VIBRAPHONE, MARIMBA, GUITAR, BASS, PICKED_BASS = 8, 10, 11, 12, 24, 32, 33
CELLO, PIZZICATO, HARP, SLOW_STRINGS, TRUMPET, HORN = 42, 45, 46, 49, 56, 60
CLARINET, FLUTE = 71, 73
DRUMMER = None

MORNING = Strain(
    "B2 dB g3 e | d2 BG A4 | c2 ec a3 g | f2 ed A4 | B2 dB g3 a | b2 ge d3 B | ce ag f2 ef | g6 z2",
    "G Em | G D | Am | D | G | Em G | Am D | G",
)
MORNING_ANSWER = Strain(
    "d2 Bd e2 ge | d3 B A2 FA | c2 Ac e2 ae | f3 e d2 cA | B2 GB d2 gd | e2 ge d2 B2 | c2 eA F2 A2 | G6 z2",
    MORNING.chords,
)
SHADE = Strain(
    "e3 f g2 e2 | f2 d2 B4 | c3 d e2 g2 | d2 B2 G4 | Ac ea e2 c2 | dB dg b3 a | g2 ec A2 Bc | d4 c2 A2",
    "Em | Bm | C | G | Am | G | C Am | D D7",
)
HILLTOP = Strain(
    "g4 e2 g2 | a3 f d4 | f4 d2 f2 | g3 e B4 | c2 e2 a2 g2 | f2 a2 d3 c | B2 d2 g2 e2 | c2 e2 d2 A2",
    "C | D | Bm | Em | Am | D | G Em | Am D7",
)


def stroll():
    """The hub: flute and clarinet take turns over a harp."""
    passages = [
        (MORNING, FLUTE, 92),
        (MORNING_ANSWER, CLARINET, 88),
        (SHADE, FLUTE, 92),
        (MORNING, VIBRAPHONE, 104),
        (HILLTOP, FLUTE, 92),
        (MORNING_ANSWER, FLUTE, 92),
    ]
    band = [
        Player(HARP, 68, "a b c b a c d c", 52, pan=44),
        Player(BASS, 84, "r4 r2 f2", 36),
        Player(SLOW_STRINGS, 48, "abc4 abc4", 55, pan=84, rests=(0, 1)),
        Player(DRUMMER, 100, "z2 m m z2 m2", rests=(0, 2, 5)),
    ]
    return arrange("G", 100, passages, band)


def porch():
    """The hub's tune again, slower, on a guitar."""
    passages = [
        (MORNING, FLUTE, 88),
        (SHADE, CLARINET, 86),
        (MORNING_ANSWER, VIBRAPHONE, 104),
        (HILLTOP, FLUTE, 88),
    ]
    band = [Player(GUITAR, 80, "a c bd2 a c bd2", 50, pan=48), Player(BASS, 92, "r4 r4", 36)]
    return arrange("G", 92, passages, band)


def hopscotch():
    """The level boards."""
    opening = "cz AF cA zf | dz AF dA zf | f2 dB zd f2 | ec zG c2 z2 | cz AF cA zf | az ec ea ze | "
    chords = "F | Dm | Bb | C | F | Am | "
    question = Strain(opening + "dB GB d2 g2 | e2 g2 c2 z2", chords + "Gm | C7")
    answer = Strain(opening + "fd Bd ec Gc | f2 c2 F2 z2", chords + "Bb C | F")
    bridge = Strain(
        "d3 f z2 b2 | g3 e z2 c2 | c3 e z2 a2 | f3 d z2 A2 | "
        "Bd gd Bd g2 | ce ge ce g2 | b2 ag d2 f2 | ez cz Bz Gz",
        "Bb | C | Am | Dm | Gm | C | Gm | C7",
    )
    passages = [
        (question, MARIMBA, 127),
        (answer, MARIMBA, 127),
        (bridge, CLARINET, 88),
        (answer, MARIMBA, 127),
    ]
    band = [
        Player(PIZZICATO, 72, "z2 abc2 z abc abc2", 55, pan=42),
        Player(BASS, 72, "r2 z f r2 f2", 36),
        Player(GUITAR, 58, "z bc z bc z bc z bc", 55, pan=88, rests=(0,)),
        Player(DRUMMER, 58, "k m t m k m t m"),
    ]
    return arrange("F", 120, passages, band)


def valley():
    """The title."""
    theme = Strain(
        "D2 FA d3 c/d/ | e3 c A4 | B2 df f3 e | d3 B G4 | A2 FA d2 f2 | g3 f d2 B2 | e2 Bd c2 e2 | d6 z2",
        "D | A | Bm | G | D | G | Em A | D",
    )
    vista = Strain(
        "B3 c d2 g2 | e3 d c2 A2 | c3 d f2 a2 | f3 e d2 B2 | "
        "G2 B2 e3 g | f2 d2 A3 d | B2 d2 g2 f2 | e4 c2 A2",
        "G | A | F#m | Bm | Em | D | G | A",
    )
    band = [
        Player(SLOW_STRINGS, 62, "abc4 abc4", 52, pan=80),
        Player(HARP, 78, "a b c d e d c b", 50, pan=40),
        Player(CELLO, 66, "r4 r4", 36),
        Player(CELESTA, 84, "z4 z c d e", 74, pan=92, rests=(0,)),
    ]
    return arrange("D", 84, [(theme, HORN, 92), (vista, CLARINET, 108), (theme, FLUTE, 116)], band)


def curio():
    """The opening film and the visitors: a waltz for a music box."""
    question = Strain(
        "B2 e2 g2 | b3 a g2 | a2 ^c2 e2 | a4 z2 | g2 e2 c2 | d3 g B2 | c2 e2 A2 | B2 ^d2 f2",
        "Em | Em | A | A | C | G | Am | B7",
    )
    answer = Strain(
        "B2 e2 g2 | b3 a g2 | a2 e2 a2 | ^c'4 z2 | c'2 g2 e2 | a3 e c2 | B2 f2 ^d2 | e4 z2",
        "Em | Em | A | A | C | Am | B7 | Em",
    )
    wander = Strain(
        "dg b2 g2 | a2 f2 d2 | Be g2 e2 | f2 d2 B2 | ce g2 c'2 | b3 g d2 | c2 =f2 a2 | f2 ^d2 B2",
        "G | D | Em | Bm | C | G | F | B7",
    )
    passages = [
        (question, MUSIC_BOX, 112),
        (answer, MUSIC_BOX, 112),
        (wander, CELESTA, 124),
        (answer, MUSIC_BOX, 112),
    ]
    band = [
        Player(HARP, 66, "z2 abc2 abc2", 55, pan=46),
        Player(PIZZICATO, 80, "r2 z4", 40),
        Player(CLARINET, 44, "b6", 52, pan=86, rests=(0,)),
    ]
    return arrange("Em", 96, passages, band, beats=3)


def clash():
    """The duel."""
    opening = "D2 DF A2 dA | f3 e d2 A2 | B2 Bd f2 dB | e3 d c2 G2 | D2 DF A2 dA | f3 g a2 f2 | "
    chords = "Dm | Dm | Bb | C | Dm | F | "
    challenge = Strain(opening + "g2 dB g2 d2 | e2 ^c2 A2 z2", chords + "Gm | A")
    reply = Strain(opening + "gd Bd e2 ^c2 | d4 z2 A2", chords + "Gm A | Dm")
    rally = Strain(
        "f6 d2 | c4 A2 c2 | d3 B G2 B2 | A6 FA | B3 d f2 b2 | g3 e c2 g2 | a3 e ^c2 e2 | A^c eg e^c AG",
        "Bb | F | Gm | Dm | Bb | C | A | A7",
    )
    passages = [(challenge, CLARINET, 100), (reply, TRUMPET, 108), (rally, HORN, 76), (reply, TRUMPET, 108)]
    band = [
        Player(PIZZICATO, 72, "abc2 z abc z2 abc2", 53, pan=42),
        Player(PICKED_BASS, 84, "r r o r r r o f", 33),
        Player(MARIMBA, 68, "a c b c a c d c", 57, pan=90, rests=(0,)),
        Player(DRUMMER, 68, "kh h sh k kh h sh l"),
    ]
    return arrange("Dm", 144, passages, band)


def declare(audio):
    tunes = {
        "loop1": stroll,
        "map": porch,
        "loop2": hopscotch,
        "loop3": valley,
        "loop4": curio,
        "loop6": clash,
    }
    for name, tune in tunes.items():
        audio.music(name, tune())
