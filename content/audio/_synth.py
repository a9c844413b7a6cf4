"""A small synthesiser for short sounds. A sound is a list of samples; the baker sets its loudness."""

import math
import random

RATE = 44100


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
