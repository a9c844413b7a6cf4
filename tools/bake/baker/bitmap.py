"""RGBA pixels, and their PNG form."""

import struct
import zlib
from itertools import accumulate

SIGNATURE = b"\x89PNG\r\n\x1a\n"
PIXEL = 4
RGBA = 6
FILTER_NONE, FILTER_SUB, FILTER_UP, FILTER_AVERAGE, FILTER_PAETH = range(5)


class Bitmap:
    """A picture as rows of red, green, blue and straight alpha bytes."""

    def __init__(self, rows):
        self.rows = rows
        self.width = len(rows[0]) // PIXEL
        self.height = len(rows)

    @classmethod
    def blank(cls, width, height):
        """A transparent picture to paste into."""
        return cls([bytearray(width * PIXEL) for _ in range(height)])

    @classmethod
    def from_png(cls, png):
        """Decodes the 8-bit RGB and RGBA files that the rasteriser and `to_png` write."""
        width, height = png_size(png)
        channels = 3 if png_is_opaque(png) else PIXEL
        data = zlib.decompress(b"".join(body for kind, body in _chunks(png) if kind == b"IDAT"))
        stride = width * channels + 1
        rows, above = [], bytes(stride - 1)
        for start in range(0, height * stride, stride):
            above = _unfilter(data[start], data[start + 1 : start + stride], above, channels)
            rows.append(above if channels == PIXEL else _with_alpha(above))
        return cls(rows)

    def to_png(self):
        """The PNG file. Rows are left unfiltered, which reads back quickly and suits flat colours."""
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, RGBA, 0, 0, 0)
        data = zlib.compress(b"".join(b"\0" + row for row in self.rows))
        return SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", data) + _chunk(b"IEND", b"")

    def visible_box(self):
        """(left, top, right, bottom) around all that is not transparent, or None."""
        alphas = [row[3::PIXEL] for row in self.rows]
        used = [y for y, alpha in enumerate(alphas) if alpha.strip(b"\0")]
        if not used:
            return None
        left = self.width - max(len(alpha.lstrip(b"\0")) for alpha in alphas)
        right = max(len(alpha.rstrip(b"\0")) for alpha in alphas)
        return left, used[0], right, used[-1] + 1

    def cropped(self, left, top, right, bottom):
        """The part inside the box."""
        return Bitmap([row[left * PIXEL : right * PIXEL] for row in self.rows[top:bottom]])

    def extruded(self, margin):
        """The picture with its edge pixels repeated outwards."""
        rows = [row[:PIXEL] * margin + row + row[-PIXEL:] * margin for row in self.rows]
        return Bitmap([rows[0]] * margin + rows + [rows[-1]] * margin)

    def paste(self, other, left, top):
        """Overwrites a part of this picture."""
        for y, row in enumerate(other.rows, start=top):
            self.rows[y][left * PIXEL : left * PIXEL + len(row)] = row

    def defringed(self):
        """Transparent pixels take a neighbour's colour; left black, they darken edges that are scaled."""
        stride = self.width * PIXEL
        data = b"".join(self.rows)
        # The whole picture is one long number, so that each step covers every pixel at once.
        pixels = int.from_bytes(data, "little")
        coloured = _colour_mask(data[3::PIXEL].translate(b"\0" + b"\xff" * 255))
        vacant = _colour_mask(b"\xff" * (len(data) // PIXEL)) ^ coloured
        for bits in (8 * PIXEL, -8 * PIXEL, 8 * stride, -8 * stride):
            gained = _shifted(coloured, bits) & vacant
            pixels = pixels & ~gained | _shifted(pixels, bits) & gained
            coloured, vacant = coloured | gained, vacant ^ gained
        data = pixels.to_bytes(len(data), "little")
        return Bitmap([data[start : start + stride] for start in range(0, len(data), stride)])


def png_size(png):
    """(width, height) in pixels."""
    return struct.unpack_from(">II", png, 16)


def png_is_opaque(png):
    """Whether the file has no alpha channel."""
    return png[25] != RGBA


def _shifted(number, bits):
    return number << bits if bits > 0 else number >> -bits


def _colour_mask(flags):
    mask = bytearray(len(flags) * PIXEL)
    mask[0::PIXEL] = mask[1::PIXEL] = mask[2::PIXEL] = flags
    return int.from_bytes(mask, "little")


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def _chunks(png):
    position = len(SIGNATURE)
    while position < len(png):
        length, kind = struct.unpack_from(">I4s", png, position)
        yield kind, png[position + 8 : position + 8 + length]
        position += length + 12


def _with_alpha(row):
    result = bytearray(b"\xff" * (len(row) // 3 * PIXEL))
    for channel in range(3):
        result[channel::PIXEL] = row[channel::3]
    return result


def _unfilter(kind, row, above, channels):
    if kind == FILTER_NONE:
        return row
    if kind == FILTER_UP:
        return bytes([(delta + up) & 255 for delta, up in zip(row, above)])
    undo = {FILTER_SUB: _undo_sub, FILTER_AVERAGE: _undo_average, FILTER_PAETH: _undo_paeth}[kind]
    result = bytearray(len(row))
    for channel in range(channels):
        result[channel::channels] = undo(row[channel::channels], above[channel::channels])
    return result


def _undo_sub(deltas, _above):
    return [total & 255 for total in accumulate(deltas)]


def _undo_average(deltas, above):
    left = 0
    return [left := (delta + (left + up) // 2) & 255 for delta, up in zip(deltas, above)]


def _undo_paeth(deltas, above):
    values, left, corner = [], 0, 0
    for delta, up in zip(deltas, above):
        if up != corner:  # Otherwise the prediction is `left`, as it is all over a flat colour.
            from_left, from_up = abs(up - corner), abs(left - corner)
            from_corner = abs(left + up - 2 * corner)
            if from_left > from_up or from_left > from_corner:
                left = up if from_up <= from_corner else corner
            corner = up
        left = (left + delta) & 255
        values.append(left)
    return values
