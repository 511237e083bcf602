#!/usr/bin/env python3
"""Draws the page's PNG icons (icon-192.png, icon-512.png) as icon.svg draws
them: three white stumps with bails and a red ball on a blue ground.
Standard library only; run it here after changing the drawing."""
import struct
import zlib

BLUE, WHITE, RED = (11, 79, 138), (255, 255, 255), (216, 58, 44)


def pixel(x, y):
    """Colour at a point of the 512-unit drawing (x, y real)."""
    # The ball with its white rim.
    d2 = (x - 392) ** 2 + (y - 392) ** 2
    if d2 <= 47 ** 2:
        return RED
    if d2 <= 57 ** 2:
        return WHITE
    for left in (150, 236, 322):
        if left <= x <= left + 40 and 150 <= y <= 400:
            return WHITE
    for left in (140, 260):
        if left <= x <= left + 112 and 118 <= y <= 140:
            return WHITE
    # The rounded corners of the ground (radius 96) are transparent.
    cx = min(max(x, 96), 416)
    cy = min(max(y, 96), 416)
    if (x - cx) ** 2 + (y - cy) ** 2 > 96 ** 2:
        return None
    return BLUE


def png(size):
    scale = 512 / size
    rows = []
    for j in range(size):
        row = bytearray([0])
        for i in range(size):
            # 2x2 samples a pixel, for smooth edges.
            samples = [pixel((i + a) * scale, (j + b) * scale) for a in (0.25, 0.75) for b in (0.25, 0.75)]
            filled = [s for s in samples if s]
            alpha = round(255 * len(filled) / 4)
            colour = [round(sum(c[k] for c in filled) / len(filled)) if filled else 0 for k in range(3)]
            row += bytes(colour + [alpha])
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

    header = struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
            chunk(b'IDAT', zlib.compress(b''.join(rows), 9)) + chunk(b'IEND', b''))


for size in (192, 512):
    with open(f'icon-{size}.png', 'wb') as out:
        out.write(png(size))
