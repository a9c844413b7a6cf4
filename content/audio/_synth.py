"""A small synthesiser for short sounds. A sound is a list of samples; the baker sets its loudness."""

import math
import random

RATE = 44100

# Timbres, as the `partials` of a tone.
BELL = ((1, 1), (2, 0.25), (3, 0.08), (4.2, 0.05))
PLUCK = ((1, 1), (2, 0.4), (3, 0.18), (4, 0.07))
REED = ((1, 1), (3, 0.22), (5, 0.06))
BRASS = ((1, 1), (2, 0.6), (3, 0.4), (4, 0.2), (5, 0.1))


def envelope(samples, attack=0.003, decay=5):
    """Fades in over `attack` seconds, then dies away; the larger `decay`, the sooner."""
    count = len(samples)
    return [
        sample * min(1, index / (attack * RATE)) * math.exp(-decay * index / count) * (1 - index / count)
        for index, sample in enumerate(samples)
    ]


def tone(pitch, seconds, to=None, partials=((1, 1),), attack=0.003, decay=5):
    """A note of `pitch` hertz, gliding `to` another; `partials` are (multiple of the pitch, strength)."""
    count = round(seconds * RATE)
    samples, phase = [], 0.0
    for index in range(count):
        samples.append(sum(strength * math.sin(phase * multiple) for multiple, strength in partials))
        phase += 2 * math.pi * pitch * ((to or pitch) / pitch) ** (index / count) / RATE
    return envelope(samples, attack, decay)


def noise(seconds, cutoff, to=None, attack=0.003, decay=5):
    """A hiss with little above `cutoff` hertz, sweeping `to` another cutoff."""
    count = round(seconds * RATE)
    chance = random.Random(1)
    samples, level = [], 0.0
    for index in range(count):
        frequency = cutoff * ((to or cutoff) / cutoff) ** (index / count)
        level += (chance.uniform(-1, 1) - level) * (1 - math.exp(-2 * math.pi * frequency / RATE))
        samples.append(level)
    return envelope(samples, attack, decay)


def mix(*layers):
    """Adds up layers of (start in seconds, strength, samples)."""
    result = [0.0] * max(round(start * RATE) + len(samples) for start, _, samples in layers)
    for start, strength, samples in layers:
        for index, sample in enumerate(samples, start=round(start * RATE)):
            result[index] += strength * sample
    return result


def hertz(note):
    """The pitch of a MIDI note; 60 is middle C."""
    return 440 * 2 ** ((note - 69) / 12)


def phrase(timbre, *notes, attack=0.004, decay=4):
    """Notes of (start in seconds, MIDI note, seconds), played with the partials `timbre`."""
    played = [
        (start, 1, tone(hertz(note), seconds, None, timbre, attack, decay)) for start, note, seconds in notes
    ]
    return mix(*played)


def run(timbre, notes, gap, ring):
    """MIDI notes `gap` seconds apart, each ringing for `ring` seconds."""
    return phrase(timbre, *((index * gap, note, ring) for index, note in enumerate(notes)))


def cork(pitch):
    """A pop."""
    return mix((0, 1, tone(pitch, 0.15, to=pitch * 3.5, decay=7)), (0, 0.3, noise(0.02, 1800, attack=0.001)))
