#!/usr/bin/env python3
"""Writes assets/sprites/sand_sparkle.png, a 64x64 four-pointed glint with a soft glow.

Regenerate with:  python3 tools/make_sand_sparkle.py
Kept as a PNG on purpose so the bitmap path of the sprite loader has a real asset to show.
Standard library only: the PNG is assembled by hand (RGBA, 8 bits, zlib-compressed rows).
"""
import math
import os
import struct
import zlib

SIZE = 64
WARM_WHITE = (255, 246, 214)
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites",
                   "sand_sparkle.png")


def coverage(x, y):
    """Alpha of the glint at a point: a thin cross whose arms taper, plus a round glow."""
    c = (SIZE - 1) / 2
    dx, dy = abs(x - c) / c, abs(y - c) / c
    # Arms narrow towards their tips; the diamond-like core comes from the product term.
    arm = max(0.0, 1 - (dx * dy) * 60 - 0.95 * max(dx, dy) ** 1.5)
    glow = max(0.0, 1 - math.hypot(dx, dy) / 0.55) ** 2
    return min(1.0, arm + 0.55 * glow)


def chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def main():
    rows = bytearray()
    for y in range(SIZE):
        rows.append(0)  # filter type: none
        for x in range(SIZE):
            # Four sub-samples per pixel keep the thin arms smooth.
            a = sum(coverage(x + ox, y + oy) for ox in (-0.25, 0.25) for oy in (-0.25, 0.25)) / 4
            rows.extend((*WARM_WHITE, round(255 * a)))
    png = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
           + chunk(b"IEND", b""))
    with open(OUT, "wb") as out:
        out.write(png)
    print(OUT)


if __name__ == "__main__":
    main()
