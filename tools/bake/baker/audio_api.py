"""What a module under content/audio/ is handed: `def declare(audio)`."""

import math
from array import array

from .sources import checked_name


class Audio:
    """Collects the declarations of one audio module."""

    def __init__(self, cache):
        self.records = []
        self._cache = cache

    def sound(self, name, source, level=1):
        """audio/s_NAME.mp3, from ABC text or from mono samples at 44100 a second and of any loudness.

        `level` is its share of the common loudness: less for a sound that plays many times at once.
        """
        if not 0 < level <= 1:
            raise ValueError(f'"{name}" needs a level above 0 and at most 1')
        if isinstance(source, str):
            self._record("sound_score", name, source.encode(), level=level)
            return
        samples = array("f", source)
        if not all(map(math.isfinite, samples)):
            raise ValueError(f'"{name}" has samples that are not numbers')
        self._record("sound_samples", name, samples.tobytes(), level=level)

    def music(self, name, score):
        """audio/m_NAME.mp3, a loop, from ABC text."""
        self._record("music", name, score.encode())

    def _record(self, kind, name, data, **fields):
        stored = self._cache.put(data)
        self.records.append({"kind": kind, "name": checked_name(name), "data": stored, **fields})
