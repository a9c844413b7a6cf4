"""Curves over an animation's time t, which runs from 0 to 1."""

import math


def clamp(value, low=0, high=1):
    """The value, kept between the bounds."""
    return max(low, min(high, value))


def lerp(start, end, t):
    """From `start` to `end`."""
    return start + (end - start) * t


def during(t, start, end):
    """0 until `start`, then rising to 1 at `end`: the time of one phase of an animation."""
    return clamp((t - start) / (end - start))


def wave(t, cycles=1, phase=0):
    """Swings between -1 and 1, and loops."""
    return math.sin(2 * math.pi * (t * cycles + phase))


def pulse(t):
    """From 0 up to 1 and back."""
    return math.sin(math.pi * clamp(t))


def ease_in(t):
    """Starts slowly."""
    return t * t


def ease_out(t):
    """Ends slowly."""
    return 1 - (1 - t) ** 2


def ease_in_out(t):
    """Starts and ends slowly."""
    return t * t * (3 - 2 * t)


def overshoot(t):
    """Goes a little past 1 and settles: a pop."""
    return 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2


def keyframes(t, *keys):
    """Eases through (time, value) pairs with rising times."""
    for (start, first), (end, second) in zip(keys, keys[1:]):
        if t <= end:
            return lerp(first, second, ease_in_out(during(t, start, end)))
    return keys[-1][1]
