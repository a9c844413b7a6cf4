"""Measures a MIDI file."""

import struct

META, TEMPO = 0xFF, 0x51
SYSTEM_EXCLUSIVE = (0xF0, 0xF7)
ONE_BYTE_MESSAGES = (0xC0, 0xD0)
DEFAULT_TEMPO = 500_000  # Microseconds to the quarter note.


def duration(midi):
    """Seconds to the end of the longest track, rests included."""
    track_count, quarter = struct.unpack_from(">HH", midi, 10)
    position, end, tempos = 14, 0, {0: DEFAULT_TEMPO}
    for _ in range(track_count):
        (length,) = struct.unpack_from(">I", midi, position + 4)
        end = max(end, _read_track(midi[position + 8 : position + 8 + length], tempos))
        position += 8 + length
    # abc2midi ends its tracks a few ticks late, which would make a loop limp.
    sixteenth = quarter / 4
    end = round(end / sixteenth) * sixteenth
    changes = sorted(tick for tick in tempos if tick < end)
    spans = zip(changes, changes[1:] + [end])
    return sum((stop - start) * tempos[start] for start, stop in spans) / quarter / 1e6


def _read_track(track, tempos):
    """Adds the track's tempo changes to `tempos`, and returns its last tick."""
    position = tick = status = 0
    while position < len(track):
        delay, position = _number(track, position)
        tick += delay
        if track[position] & 0x80:
            status = track[position]
            position += 1
        if status == META:
            kind = track[position]
            length, position = _number(track, position + 1)
            if kind == TEMPO:
                tempos[tick] = int.from_bytes(track[position : position + length], "big")
        elif status in SYSTEM_EXCLUSIVE:
            length, position = _number(track, position)
        else:
            length = 1 if status & 0xF0 in ONE_BYTE_MESSAGES else 2
        position += length
    return tick


def _number(data, position):
    """A number of seven bits to the byte, and the position after it."""
    value = 0
    while True:
        value = value << 7 | data[position] & 0x7F
        position += 1
        if data[position - 1] < 0x80:
            return value, position
