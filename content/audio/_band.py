"""Arranges a tune: from melodies and chord names it writes the ABC score of a small band."""

import re
from typing import NamedTuple

NOTE_NAMES = ("=C", "^C", "=D", "^D", "=E", "=F", "^F", "=G", "^G", "=A", "^A", "=B")
ROOTS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}
DRUMS = {"k": 36, "t": 37, "s": 38, "h": 42, "l": 45, "m": 70}  # Kick, tick, snare, hat, low tom, maraca.


class Strain(NamedTuple):
    """A melody in ABC eighths and its chords, both with "|" between bars. Chords share a bar evenly."""

    melody: str
    chords: str


class Player(NamedTuple):
    """An accompanist, who repeats one bar's figure on whatever chord is current.

    A figure is words of letters and a length in eighths. "a" to "e" are the chord's notes upward from the
    MIDI note `lowest`, "r", "f" and "o" its root, fifth and octave, and "z" a rest. A drummer has no
    `program`, and plays the letters of DRUMS.
    """

    program: int | None
    volume: int
    figure: str
    lowest: int = 0
    pan: int = 64
    rests: tuple = ()  # The passages, from 0, that this player sits out.


def chord_notes(name):
    """The pitch classes of a chord such as "F#m", the root first."""
    letter, accidental, quality = re.fullmatch(r"([A-G])([#b]?)(m|7|)", name).groups()
    root = ROOTS[letter] + {"#": 1, "b": -1, "": 0}[accidental]
    return [(root + interval) % 12 for interval in QUALITIES[quality]]


def abc_note(pitch):
    """A MIDI note in ABC, with its accidental spelled out so that the key does not matter."""
    octave = pitch // 12 - 5
    name = NOTE_NAMES[pitch % 12]
    return name.lower() + "'" * (octave - 1) if octave > 0 else name + "," * -octave


def pitch_of(letter, chord, player):
    """The MIDI note that a letter of a figure stands for."""
    if player.program is None:
        return DRUMS[letter]
    notes = chord_notes(chord)
    root = player.lowest + (notes[0] - player.lowest) % 12
    if letter in "rfo":
        return root + {"r": 0, "f": 7, "o": 12}[letter]
    ladder = [pitch for pitch in range(player.lowest, player.lowest + 24) if pitch % 12 in notes]
    return ladder["abcde".index(letter)]


def play_bar(player, chords, eighths):
    """One bar of the player's figure."""
    words, position = [], 0
    for letters, length in re.findall(r"([a-z]+)(\d*)", player.figure):
        chord = chords[position * len(chords) // eighths]
        notes = "".join(abc_note(pitch_of(letter, chord, player)) for letter in letters if letter != "z")
        words.append((f"[{notes}]" if len(letters) > 1 else notes or "z") + length)
        position += int(length or 1)
    return " ".join(words)


def accompaniment(player, passages, eighths):
    """The lines of one player's voice."""
    lines = ["%%MIDI channel 10" if player.program is None else f"%%MIDI program {player.program}"]
    lines += [f"%%MIDI control 7 {player.volume}", f"%%MIDI control 10 {player.pan}"]
    for index, (strain, *_) in enumerate(passages):
        for bar in strain.chords.split("|"):
            notes = f"z{eighths}" if index in player.rests else play_bar(player, bar.split(), eighths)
            lines.append(notes + "|")
    return lines


def arrange(key, tempo, passages, band, beats=4):
    """The score. Each passage is (strain, the lead's General MIDI program, its volume)."""
    lines = ["X:1", f"M:{beats}/4", "L:1/8", f"Q:1/4={tempo}", f"K:{key}", "V:1"]
    for strain, program, volume in passages:
        lines += [f"%%MIDI program {program}", f"%%MIDI control 7 {volume}", strain.melody + "|"]
    for voice, player in enumerate(band, start=2):
        lines += [f"V:{voice}", *accompaniment(player, passages, 2 * beats)]
    return "\n".join(lines) + "\n"
