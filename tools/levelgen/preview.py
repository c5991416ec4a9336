"""Quick looks at generated levels: a text board and a PNG picture with the constellation lines."""

import struct
import zlib

from levelfile import CELL_BLOCK, CELL_RECT, CELL_RECT90, CELL_STAR, TRIANGLES, split_cell
from sky import COL_DEF, COLS, ROWS

_GLYPH = {CELL_BLOCK: "#", CELL_RECT: "=", CELL_RECT90: "|", CELL_STAR: "*"}
_TRIANGLE_GLYPH = dict(zip(TRIANGLES, ["\u25e3", "\u25e2", "\u25e5", "\u25e4"]))


def ascii_board(state_level):
    """One line per grid row, row "1" on top; stars '*', blocks '#', rectangles '=' and '|',
    triangles by the corner they fill."""
    grid = [["." for _ in range(COLS)] for _ in range(ROWS)]
    for b in state_level["blockData"]:
        r, c = split_cell(b["posCell"])
        t = b["blockType"]
        grid[r][c] = _GLYPH.get(t) or _TRIANGLE_GLYPH[t]
    header = "    " + " ".join(COL_DEF)
    return "\n".join([header] + ["%3d %s" % (r + 1, " ".join(row)) for r, row in enumerate(grid)])


def write_png(path, levels, per_row=4, cell_px=24):
    """Renders boards side by side into one PNG: blocks as grey shapes, stars as yellow dots and
    relations as cyan lines."""
    gap = cell_px
    bw, bh = COLS * cell_px, ROWS * cell_px
    cols = min(per_row, len(levels))
    rows = (len(levels) + cols - 1) // cols
    w, h = cols * bw + (cols + 1) * gap, rows * bh + (rows + 1) * gap
    img = bytearray([0, 0, 0] * (w * h))
    for n, level in enumerate(levels):
        ox = gap + (n % cols) * (bw + gap)
        oy = gap + (n // cols) * (bh + gap)
        _render(img, w, ox, oy, level, cell_px)
    raw = b"".join(b"\x00" + bytes(img[y * w * 3:(y + 1) * w * 3]) for y in range(h))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def _render(img, w, ox, oy, state_level, cell_px):
    def put(x, y, rgb):
        if 0 <= x < COLS * cell_px and 0 <= y < ROWS * cell_px:
            i = ((oy + y) * w + ox + x) * 3
            img[i:i + 3] = bytes(rgb)

    def centre(cell):
        r, c = split_cell(cell)
        return c * cell_px + cell_px // 2, r * cell_px + cell_px // 2

    for y in range(ROWS * cell_px):
        for x in range(COLS * cell_px):
            put(x, y, (12, 14, 40))
    colours = {CELL_BLOCK: (90, 90, 120), CELL_RECT: (70, 110, 140), CELL_RECT90: (70, 110, 140)}
    stars = {}
    for b in state_level["blockData"]:
        x0, y0 = centre(b["posCell"])
        t = b["blockType"]
        if t == CELL_STAR:
            stars[b["posCell"]] = b
            continue
        half = cell_px // 2 - 2
        for dy in range(-half, half + 1):
            for dx in range(-half, half + 1):
                if t == CELL_RECT and abs(dy) > half // 2:
                    continue
                if t == CELL_RECT90 and abs(dx) > half // 2:
                    continue
                if t in TRIANGLES and not _in_triangle(TRIANGLES.index(t), dx, dy):
                    continue
                put(x0 + dx, y0 + dy, colours.get(t, (120, 80, 110)))
    for cell, b in stars.items():
        ax, ay = centre(cell)
        for other in b["relationShip"]:
            bx, by = centre(other)
            steps = max(abs(bx - ax), abs(by - ay), 1)
            for s in range(steps + 1):
                put(round(ax + (bx - ax) * s / steps), round(ay + (by - ay) * s / steps), (80, 220, 255))
    for cell in stars:
        x0, y0 = centre(cell)
        rad = cell_px // 4
        for dy in range(-rad, rad + 1):
            for dx in range(-rad, rad + 1):
                if dx * dx + dy * dy <= rad * rad:
                    put(x0 + dx, y0 + dy, (255, 230, 120))


def _in_triangle(rotation, dx, dy):
    # Rotation 0 fills the lower-left half of the cell; every step turns it 90 degrees
    # counter-clockwise (lower-right, upper-right, upper-left). Screen y grows downwards.
    for _ in range(rotation):
        dx, dy = -dy, dx  # turn the point back clockwise, then test against rotation 0
    return dy >= dx
