"""The writing half of the game's byte scrambler."""

from typing import NamedTuple

MARKER = b"nz"


class Scrambler(NamedTuple):
    """Scrambles bytes so that the game's `enc` gives them back."""

    key: bytes
    addend: int

    def encode(self, data):
        """The scrambled bytes. The key skips one extra place after each round."""
        size = len(self.key)
        return bytes(
            (byte + self.key[(n + n // size - 1) % size] + self.addend) % 256
            for n, byte in enumerate(data, start=1)
        )
