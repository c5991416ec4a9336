"""Bricks around a constellation: patterns made of pieces, picked up to a density, then opened up so
that every board stays playable (a free lane from bottom to top, gaps in every row)."""

from levelfile import CELL_BLOCK, CELL_RECT, CELL_RECT90, TRIANGLES
from sky import COLS, ROWS

# Triangle kinds by the half of the cell they fill: Triangle0 the lower-left half, each further kind
# turned 90 degrees counter-clockwise (lower-right, upper-right, upper-left).
TRI_LOWER_LEFT, TRI_LOWER_RIGHT, TRI_UPPER_RIGHT, TRI_UPPER_LEFT = TRIANGLES

MIN_FREE_PER_ROW = 3
MIDDLE = (COLS - 1) // 2
_MIRRORED = {TRI_LOWER_LEFT: TRI_LOWER_RIGHT, TRI_LOWER_RIGHT: TRI_LOWER_LEFT,
             TRI_UPPER_LEFT: TRI_UPPER_RIGHT, TRI_UPPER_RIGHT: TRI_UPPER_LEFT}


def in_grid(r, c):
    return 0 <= r < ROWS and 0 <= c < COLS


def rows_with_gaps(rng, stars, spacing):
    """Horizontal runs of 2 to 5 bricks with 1- or 2-cell gaps on every `spacing`-th row; run ends are
    sloped (triangles) on some rows."""
    pieces = []
    phase = rng.randrange(spacing)
    for r in range(phase, ROWS, spacing):
        sloped = rng.random() < 0.5
        up = rng.random() < 0.5
        c = rng.randrange(0, 2)
        while c < COLS:
            length = rng.randint(2, 5)
            run = [(r, cc) for cc in range(c, min(COLS, c + length)) if (r, cc) not in stars]
            if len(run) >= 2:
                piece = {cell: CELL_BLOCK for cell in run}
                if sloped:
                    piece[run[0]] = TRI_LOWER_RIGHT if up else TRI_UPPER_RIGHT
                    piece[run[-1]] = TRI_LOWER_LEFT if up else TRI_UPPER_LEFT
                pieces.append(piece)
            c += length + rng.randint(1, 2)
    return pieces


def halo(stars, reach):
    """A ring around every star (its 4 neighbours, or all 8 with reach 2): the figure framed in bricks."""
    pieces = []
    steps = [(-1, 0), (1, 0), (0, -1), (0, 1)]
    if reach > 1:
        steps += [(-1, -1), (-1, 1), (1, -1), (1, 1)]
    for (r, c) in sorted(stars):
        piece = {}
        for dr, dc in steps:
            cell = (r + dr, c + dc)
            if in_grid(*cell) and cell not in stars:
                piece[cell] = CELL_RECT if dc == 0 else CELL_RECT90 if dr == 0 else CELL_BLOCK
        if piece:
            pieces.append(piece)
    return pieces


def frame(rng, stars, margin):
    """An outline around the figure's bounding box: bars along the sides, sloped corners, and a door
    in every side."""
    rs = [r for r, _ in stars]
    cs = [c for _, c in stars]
    top, bottom = max(0, min(rs) - margin), min(ROWS - 1, max(rs) + margin)
    left, right = max(0, min(cs) - margin), min(COLS - 1, max(cs) + margin)
    if bottom - top < 2 or right - left < 2:
        return []
    pieces = []

    def side(cells, kind):
        cells = [cell for cell in cells if cell not in stars]
        if len(cells) < 3:
            return
        door = rng.randrange(1, len(cells) - 1)
        for part in (cells[:door], cells[door + 1:]):
            if part:
                pieces.append({cell: kind for cell in part})

    side([(top, c) for c in range(left + 1, right)], CELL_RECT)
    side([(bottom, c) for c in range(left + 1, right)], CELL_RECT)
    side([(r, left) for r in range(top + 1, bottom)], CELL_RECT90)
    side([(r, right) for r in range(top + 1, bottom)], CELL_RECT90)
    corners = {(top, left): TRI_LOWER_RIGHT, (top, right): TRI_LOWER_LEFT,
               (bottom, left): TRI_UPPER_RIGHT, (bottom, right): TRI_UPPER_LEFT}
    for cell, kind in corners.items():
        if cell not in stars:
            pieces.append({cell: kind})
    return pieces


def diamonds(rng, stars, radius):
    """Diamond outlines with sloped sides, centred on empty spots of the board."""
    pieces = []
    centres = []
    for _ in range(6):
        r0 = rng.randrange(radius, ROWS - radius)
        c0 = rng.randrange(radius, COLS - radius)
        if all(abs(r0 - r) + abs(c0 - c) > radius * 2 for r, c in centres):
            centres.append((r0, c0))
    for r0, c0 in centres:
        for sr, sc, kind in ((-1, 1, TRI_LOWER_LEFT), (-1, -1, TRI_LOWER_RIGHT),
                             (1, -1, TRI_UPPER_RIGHT), (1, 1, TRI_UPPER_LEFT)):
            piece = {}
            for i in range(radius + 1):
                cell = (r0 + sr * i, c0 + sc * (radius - i))
                if in_grid(*cell) and cell not in stars:
                    piece[cell] = kind if 0 < i < radius else CELL_BLOCK
            if piece:
                pieces.append(piece)
    return pieces


def pillars(rng, stars, spacing):
    """Vertical bars of 2 to 4 cells on every `spacing`-th column."""
    pieces = []
    phase = rng.randrange(spacing)
    for c in range(phase, COLS, spacing):
        r = rng.randrange(0, 3)
        while r < ROWS:
            length = rng.randint(2, 4)
            cells = [(rr, c) for rr in range(r, min(ROWS, r + length)) if (rr, c) not in stars]
            if cells:
                pieces.append({cell: CELL_RECT90 for cell in cells})
            r += length + rng.randint(1, 3)
    return pieces


def checker(rng, stars, band):
    """A checkerboard band of `band` rows."""
    top = rng.randrange(0, ROWS - band + 1)
    phase = rng.randrange(2)
    pieces = []
    for r in range(top, top + band):
        piece = {(r, c): CELL_BLOCK for c in range(COLS) if (r + c) % 2 == phase and (r, c) not in stars}
        if piece:
            pieces.append(piece)
    return pieces


def shield(stars):
    """A cup under every star: the star is met from the side or from above, through a bank shot,
    not by a straight shot from the launcher."""
    pieces = []
    for (r, c) in sorted(stars):
        piece = {}
        for dc, kind in ((-1, TRI_UPPER_RIGHT), (0, CELL_RECT), (1, TRI_UPPER_LEFT)):
            cell = (r + 1, c + dc)
            if in_grid(*cell) and cell not in stars:
                piece[cell] = kind
        if piece:
            pieces.append(piece)
    return pieces


def pocket(rng, stars):
    """Every star walled below and on one side, open on the other: a ball that banks off the wall or
    the top into the open side frees it."""
    pieces = []
    for (r, c) in sorted(stars):
        side = rng.choice([-1, 1]) if 0 < c < COLS - 1 else (1 if c == 0 else -1)
        piece = {}
        for cell, kind in (((r + 1, c), CELL_RECT), ((r + 1, c + side), CELL_BLOCK), ((r, c + side), CELL_RECT90),
                           ((r - 1, c + side), CELL_BLOCK)):
            if in_grid(*cell) and cell not in stars:
                piece[cell] = kind
        if piece:
            pieces.append(piece)
    return pieces


def clusters(rng, stars):
    """Tight blocks of 2 x 2 or 3 x 2 bricks away from the stars: a ball sent into the gap beside one
    rattles through all of it in a single volley."""
    pieces = []
    for _ in range(8):
        w = rng.choice([2, 3])
        r0, c0 = rng.randrange(0, ROWS - 1), rng.randrange(0, COLS - w + 1)
        cells = [(r0 + dr, c0 + dc) for dr in range(2) for dc in range(w)]
        if all(abs(r - sr) + abs(c - sc) > 1 for r, c in cells for sr, sc in stars):
            pieces.append({cell: CELL_BLOCK for cell in cells})
    return pieces


def mirrored(pieces, stars):
    """The left half of every piece and its mirror image, so that a pattern is symmetric about the
    middle column however many of its pieces the density keeps (pieces only on the right vanish)."""
    out = []
    for piece in pieces:
        left = {(r, c): kind for (r, c), kind in piece.items() if c <= MIDDLE}
        for (r, c), kind in list(left.items()):
            if c < MIDDLE and (r, COLS - 1 - c) not in stars:
                left[(r, COLS - 1 - c)] = _MIRRORED.get(kind, kind)
        if left:
            out.append(left)
    return out


# Patterns that follow the figure (halo, frame) take its shape; the others are mirrored.
PATTERNS = {
    "rows": lambda rng, stars: mirrored(rows_with_gaps(rng, stars, rng.choice([2, 2, 3])), stars),
    "dense_rows": lambda rng, stars: mirrored(rows_with_gaps(rng, stars, 1), stars),
    "halo": lambda rng, stars: halo(stars, 1),
    "wide_halo": lambda rng, stars: halo(stars, 2),
    "frame": lambda rng, stars: frame(rng, stars, rng.choice([1, 1, 2])),
    "diamonds": lambda rng, stars: mirrored(diamonds(rng, stars, rng.choice([2, 3])), stars),
    "pillars": lambda rng, stars: mirrored(pillars(rng, stars, rng.choice([3, 4])), stars),
    "checker": lambda rng, stars: checker(rng, stars, rng.choice([3, 4, 5])),
    "shield": lambda rng, stars: shield(stars),
    "pocket": pocket,
    "clusters": lambda rng, stars: mirrored(clusters(rng, stars), stars),
}


def fill(rng, stars, patterns, count, rows=(0, ROWS - 1)):
    """Bricks for one board: pieces of the given patterns, in order, inside the band of rows `rows`
    (top and bottom included), until `count` bricks are placed (the last piece cut short); then every
    row keeps a few free cells, where the bricks close every way up a lane is carved, and a row left
    empty between blocks gets a pair of bricks. Returns {(row, col): CellType}."""
    top, bottom = rows
    bricks = {}
    for name in patterns:
        pieces = PATTERNS[name](rng, stars)
        rng.shuffle(pieces)  # spread a pattern cut short by the count over the whole band
        for piece in pieces:
            for cell, kind in piece.items():
                if len(bricks) < count and top <= cell[0] <= bottom:
                    bricks.setdefault(cell, kind)
    _open_rows(rng, stars, bricks)
    while not has_open_lane(bricks):
        _carve_lane(rng, bricks)
    _bridge_empty_rows(rng, stars, bricks)
    return bricks


def _bridge_empty_rows(rng, stars, bricks):
    """A pair of bricks on every row between the lowest and the highest block that holds none, so that
    each push-down brings something to hit and a cleared field never waits for the next rows."""
    used = {r for r, _ in stars} | {r for r, _ in bricks}
    for r in range(min(used), max(used) + 1):
        if r in used:
            continue
        for c in rng.sample(range(MIDDLE), MIDDLE):
            pair = {(r, c): CELL_BLOCK, (r, COLS - 1 - c): CELL_BLOCK}
            bricks.update(pair)
            if has_open_lane(bricks):
                break
            for cell in pair:
                del bricks[cell]


def has_open_lane(bricks):
    """A ball-wide way from the bottom row to the top row through cells without a brick (a star takes
    a single hit, so it does not close a way)."""
    todo = [(ROWS - 1, c) for c in range(COLS) if (ROWS - 1, c) not in bricks]
    seen = set(todo)
    while todo:
        r, c = todo.pop()
        if r == 0:
            return True
        for cell in ((r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)):
            if in_grid(*cell) and cell not in seen and cell not in bricks:
                seen.add(cell)
                todo.append(cell)
    return False


def _carve_lane(rng, bricks):
    """A path from the bottom row to the top row, moving at most one column per row, and its mirror
    image; a sideways step also clears the corner so that a ball never has to squeeze between two
    bricks' corners."""
    c = rng.randrange(COLS)
    for r in range(ROWS - 1, -1, -1):
        step = rng.choice([-1, 0, 0, 1])
        nc = min(COLS - 1, max(0, c + step))
        cleared = [(r, c), (r, nc)] if nc != c and r > 0 else [(r, c)]
        for rr, cc in cleared:
            bricks.pop((rr, cc), None)
            bricks.pop((rr, COLS - 1 - cc), None)
        c = nc


def _open_rows(rng, stars, bricks):
    for r in range(ROWS):
        used = [c for c in range(COLS) if (r, c) in bricks or (r, c) in stars]
        extra = len(used) - (COLS - MIN_FREE_PER_ROW)
        pairs = sorted({min(c, COLS - 1 - c) for c in used if (r, c) in bricks})
        rng.shuffle(pairs)
        for c in pairs:
            if extra <= 0:
                break
            for cc in {c, COLS - 1 - c}:
                if bricks.pop((r, cc), None) is not None:
                    extra -= 1
