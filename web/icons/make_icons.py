#!/usr/bin/env python3
"""Draws the page's icons: an ivory die showing five, rimmed in gold, on the felt of the table.

    python3 web/icons/make_icons.py     # rewrites icon-192.png, icon-512.png, icon-maskable-512.png

The maskable icon keeps the die inside the middle 80 %, where every home screen's mask leaves it
whole, and fills the rest with felt. Only the standard library: edges are smoothed from signed
distances, one sample a pixel."""
import math
import os
import struct
import zlib

FELT_MIDDLE = (0x1F, 0x4B, 0x34)
FELT_RIM = (0x0A, 0x1C, 0x13)
IVORY = (0xF4, 0xEC, 0xD6)
GOLD = (0xE0, 0xB9, 0x4F)
PIP = (0x1D, 0x12, 0x10)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def rounded_square(px, py, centre, half, radius):
    """Signed distance from a point to a rounded square (negative inside)."""
    qx = abs(px - centre) - (half - radius)
    qy = abs(py - centre) - (half - radius)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def coverage(distance):
    return min(1.0, max(0.0, 0.5 - distance))


def draw(size, die_fraction):
    centre = size / 2.0
    half = size * die_fraction / 2.0
    radius = half * 0.28
    rim = max(1.5, size * 0.02)
    pip_radius = half * 0.17
    offset = half * 0.5
    pips = [(centre, centre)] + [(centre + sx * offset, centre + sy * offset) for sx in (-1, 1) for sy in (-1, 1)]
    rows = []
    for y in range(size):
        row = bytearray([0])  # no filter
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            # Felt: lighter in the middle, a little above centre, as on the game's table.
            t = min(1.0, math.hypot(px - centre, py - size * 0.4) / (size * 0.75))
            colour = mix(FELT_MIDDLE, FELT_RIM, t)
            d = rounded_square(px, py, centre, half, radius)
            colour = mix(colour, GOLD, coverage(d))
            colour = mix(colour, IVORY, coverage(d + rim))
            pip = min(math.hypot(px - cx, py - cy) - pip_radius for cx, cy in pips)
            colour = mix(colour, PIP, coverage(pip))
            row.extend(int(round(c)) for c in colour)
        rows.append(bytes(row))
    return b"".join(rows)


def write_png(path, size, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)  # 8-bit RGB
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, size, die in (("icon-192.png", 192, 0.72), ("icon-512.png", 512, 0.72),
                            ("icon-maskable-512.png", 512, 0.56)):
        write_png(os.path.join(here, name), size, draw(size, die))


if __name__ == "__main__":
    main()
