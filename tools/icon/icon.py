#!/usr/bin/env python3
"""Draws the game's icon: the night sky of the game (its sky colours), a constellation of three
stars joined by lines, the big star of a star block and a ball rising towards it with its trail. Writes one
scalable SVG and PNGs of the usual sizes from the same shapes (standard library only), or with --web
the browser build's icons: 192 and 512 pixels, a maskable 512 (the sky to every edge, the drawing
inside the middle circle that every mask keeps) and a 32-pixel favicon.

    python3 tools/icon/icon.py --out packaging/icons
    python3 tools/icon/icon.py --web --out build/web/icons
"""
import argparse
import math
import os
import struct
import zlib

SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
SKY_TOP = (0x05, 0x05, 0x1A)
SKY_BOTTOM = (0x2A, 0x16, 0x50)
STAR = (0xFF, 0xE0, 0x8A)
LINE = (0xCF, 0xE0, 0xFF)
BALL = (0xF4, 0xF7, 0xFF)
CORNER = 0.18  # of the side, for the rounded square
# A maskable icon may be cut to a circle of 0.4 of its side around the middle: the drawing shrinks
# by this much around the middle to stay inside it.
MASKABLE_SCALE = 0.72
WEB_SIZES = (("icon-192", 192, False), ("icon-512", 512, False), ("icon-maskable-512", 512, True),
             ("favicon-32", 32, False))

# Shapes in a 1 x 1 square, y down: (kind, colour, alpha, geometry).
CONSTELLATION = [(0.20, 0.30), (0.42, 0.18), (0.62, 0.40)]


def star_points(cx, cy, outer, inner, turn=-math.pi / 2):
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = turn + i * math.pi / 5
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


BIG_STAR = star_points(0.62, 0.40, 0.17, 0.075)
SHAPES = (
    [("line", LINE, 0.8, (CONSTELLATION[i], CONSTELLATION[i + 1], 0.018)) for i in range(2)]
    + [("circle", STAR, 1.0, (x, y, 0.035)) for x, y in CONSTELLATION[:2]]
    + [("polygon", STAR, 1.0, BIG_STAR)]
    + [("line", BALL, 0.35, ((0.24, 0.90), (0.40, 0.68), 0.05)), ("circle", BALL, 1.0, (0.40, 0.68, 0.07))]
)


def hex_colour(c):
    return "#%02x%02x%02x" % c


def write_svg(path):
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1" width="256" height="256">',
        '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{hex_colour(SKY_TOP)}"/>'
        f'<stop offset="1" stop-color="{hex_colour(SKY_BOTTOM)}"/></linearGradient></defs>',
        f'<rect width="1" height="1" rx="{CORNER}" fill="url(#sky)"/>',
    ]
    for kind, colour, alpha, g in SHAPES:
        paint = f'fill="{hex_colour(colour)}" fill-opacity="{alpha}"'
        if kind == "circle":
            parts.append(f'<circle cx="{g[0]}" cy="{g[1]}" r="{g[2]}" {paint}/>')
        elif kind == "polygon":
            points = " ".join(f"{x:.4f},{y:.4f}" for x, y in g)
            parts.append(f'<polygon points="{points}" {paint}/>')
        else:
            (x1, y1), (x2, y2), width = g
            parts.append(
                f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{hex_colour(colour)}" '
                f'stroke-opacity="{alpha}" stroke-width="{width}" stroke-linecap="round"/>'
            )
    parts.append("</svg>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(parts) + "\n")


def segment_distance(px, py, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def inside_polygon(px, py, points):
    inside = False
    for i, (x1, y1) in enumerate(points):
        x2, y2 = points[i - 1]
        if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def signed_distance(kind, g, px, py):
    """Negative inside the shape, in icon units."""
    if kind == "circle":
        return math.hypot(px - g[0], py - g[1]) - g[2]
    if kind == "line":
        return segment_distance(px, py, g[0], g[1]) - g[2] / 2
    edge = min(segment_distance(px, py, g[i - 1], g[i]) for i in range(len(g)))
    return -edge if inside_polygon(px, py, g) else edge


def rounded_square_distance(px, py):
    qx = abs(px - 0.5) - (0.5 - CORNER)
    qy = abs(py - 0.5) - (0.5 - CORNER)
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - CORNER


def render(size, maskable=False):
    pixel = 1.0 / size
    scale = MASKABLE_SCALE if maskable else 1.0
    rows = []
    for y in range(size):
        py = (y + 0.5) * pixel
        sky = [SKY_TOP[i] + (SKY_BOTTOM[i] - SKY_TOP[i]) * py for i in range(3)]
        row = bytearray()
        for x in range(size):
            px = (x + 0.5) * pixel
            # The drawing's own coordinates of this pixel, and the size of a pixel in them.
            dx, dy, dpixel = 0.5 + (px - 0.5) / scale, 0.5 + (py - 0.5) / scale, pixel / scale
            rgb = list(sky)
            for kind, colour, alpha, g in SHAPES:
                cover = max(0.0, min(1.0, 0.5 - signed_distance(kind, g, dx, dy) / dpixel)) * alpha
                if cover > 0:
                    rgb = [rgb[i] + (colour[i] - rgb[i]) * cover for i in range(3)]
            a = 1.0 if maskable else max(0.0, min(1.0, 0.5 - rounded_square_distance(px, py) / pixel))
            row += bytes(round(c) for c in rgb) + bytes([round(a * 255)])
        rows.append(bytes(row))
    return rows


def write_png(path, size, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\0" + row for row in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="folder for starvolley.svg and starvolley-N.png")
    parser.add_argument("--web", action="store_true", help="write the browser build's icons instead")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    if args.web:
        for name, size, maskable in WEB_SIZES:
            write_png(os.path.join(args.out, f"{name}.png"), size, render(size, maskable))
        print(f"icon: wrote {len(WEB_SIZES)} browser icons to {args.out}")
        return
    write_svg(os.path.join(args.out, "starvolley.svg"))
    for size in SIZES:
        write_png(os.path.join(args.out, f"starvolley-{size}.png"), size, render(size))
    print(f"icon: wrote starvolley.svg and {len(SIZES)} PNGs to {args.out}")


if __name__ == "__main__":
    main()
