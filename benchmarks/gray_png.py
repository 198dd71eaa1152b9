"""Reads an 8-bit greyscale, non-interlaced PNG (the photograph in data/)
into a float64 array with the standard library and numpy alone, since
Debian's python3 has no image library by default."""
import struct
import zlib

import numpy as np


def _unfilter(kind, row, previous):
    """One scanline undone (one byte per pixel, so the left neighbour is one back)."""
    if kind == 0:
        return row
    if kind == 1:
        return np.cumsum(row, dtype=np.uint8)
    if kind == 2:
        return row + previous
    out = np.zeros_like(row)
    for i in range(len(row)):
        left = int(out[i - 1]) if i else 0
        up = int(previous[i])
        if kind == 3:
            out[i] = (int(row[i]) + (left + up) // 2) & 0xFF
        else:  # Paeth
            upper_left = int(previous[i - 1]) if i else 0
            estimate = left + up - upper_left
            distances = abs(estimate - left), abs(estimate - up), abs(estimate - upper_left)
            nearest = (left, up, upper_left)[distances.index(min(distances))]
            out[i] = (int(row[i]) + nearest) & 0xFF
    return out


def read_gray_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG file")
    offset, compressed = 8, b""
    while offset < len(data):
        length, kind = struct.unpack(">I4s", data[offset:offset + 8])
        body = data[offset + 8:offset + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour, interlace) != (8, 0, 0):
                raise ValueError(f"{path}: only 8-bit greyscale non-interlaced PNG files are read")
        elif kind == b"IDAT":
            compressed += body
        offset += 12 + length
    raw = np.frombuffer(zlib.decompress(compressed), np.uint8).reshape(height, width + 1)
    image = np.zeros((height, width), np.uint8)
    previous = np.zeros(width, np.uint8)
    for r in range(height):
        previous = image[r] = _unfilter(raw[r, 0], raw[r, 1:], previous)
    return image.astype(np.float64)
