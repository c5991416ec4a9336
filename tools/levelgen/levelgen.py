#!/usr/bin/env python3
"""Writes the level files of Starvolley from the real sky.

Fetches the constellation lines of d3-celestial (npm pack, into a temporary folder), fits every
constellation of the game onto the 15 x 13 grid and writes resources/levels/NormalModeEpisodes.json
(one episode per constellation, smaller figures first) and resources/levels/statesLevels.json (the
Endless pool: an Easy, a Medium and a Hard level per constellation). The output depends only on the
sky data, the fixed seeds below (with Python 3's random module) and the committed calibration table
calibration.tsv (how far each level is eased so that the bot wins it, and its star fractions; written
by calibrate.py, see scripts/calibrate). The table of every level's win rate and thresholds is printed.

Grid: posX = (column - 6) x 0.455 with column "A" on the left (two decimals, halves to even, so
-2,73 ... 2,73); posY = (9 - row) x 0.45, so row "1" (the top) is at 3,6 and row "15" at -2,7.
Triangle0 fills the lower-left half of its cell, each further triangle kind is turned 90 degrees
counter-clockwise.

    levelgen.py [--sky constellations.lines.json] [--out DIR] [--calibration TSV] [--preview NAMES]
                [--png FILE]
"""

import argparse
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bricks  # noqa: E402
import calibration  # noqa: E402
import levelfile as lf  # noqa: E402
import preview  # noqa: E402
import sky  # noqa: E402
from sky import COLS, ROWS  # noqa: E402

SEED = "starvolley-levels-1"
MIN_LEVELS, MAX_LEVELS = 6, 10


class Constellation:
    def __init__(self, value, name, ids, sky_stars, grid):
        self.value = value
        self.sky_stars = sky_stars
        self.name = name
        self.ids = ids
        self.grid = grid
        self.growth = _growth_order(grid)


def _growth_order(grid):
    """Stars in the order the episode reveals them: breadth first from the best-connected star near
    the middle, one connected part after another (largest first)."""
    n = len(grid.cells)
    adj = {i: set() for i in range(n)}
    for a, b in grid.edges:
        adj[a].add(b)
        adj[b].add(a)
    mid_r = sum(r for r, _ in grid.cells) / n
    mid_c = sum(c for _, c in grid.cells) / n

    def rank(i):
        r, c = grid.cells[i]
        return (-len(adj[i]), (r - mid_r) ** 2 + (c - mid_c) ** 2, i)

    parts = []
    seen = set()
    for start in sorted(range(n), key=rank):
        if start in seen:
            continue
        part, queue = [], [start]
        seen.add(start)
        while queue:
            i = queue.pop(0)
            part.append(i)
            for j in sorted(adj[i], key=rank):
                if j not in seen:
                    seen.add(j)
                    queue.append(j)
        parts.append(part)
    parts.sort(key=lambda p: -len(p))
    return [i for p in parts for i in p]


def star_records(con, shown):
    """The stars of the figure with the given indices, each with the segments to the others shown."""
    shown = set(shown)
    rel = {i: [] for i in shown}
    for a, b in con.grid.edges:
        if a in shown and b in shown:
            rel[a].append(lf.cell_name(*con.grid.cells[b]))
    records = [lf.block_record(*con.grid.cells[i], lf.CELL_STAR, rel[i]) for i in sorted(shown)]
    return records, {con.grid.cells[i] for i in shown}


def level_blocks(rng, con, shown, patterns, brick_count):
    """The level's block records: the stars `shown` (indices into the figure) and about `brick_count`
    bricks, kept to the rows the stars span (and one more on each side), so that a level with part
    of the figure is as short as that part."""
    stars, star_cells = star_records(con, shown)
    star_rows = [r for r, _ in star_cells]
    band = (max(0, min(star_rows) - 1), min(ROWS - 1, max(star_rows) + 1))
    cells = bricks.fill(rng, star_cells, patterns, brick_count, band)
    blocks = stars + [lf.block_record(r, c, kind) for (r, c), kind in cells.items()]
    blocks.sort(key=lambda b: lf.split_cell(b["posCell"]))
    return blocks


def provisional_star_fractions(blocks):
    """Until the bot calibrates them: a level cleared in V volleys of equal size scores about 1/V of
    its maximum (k-th block of a volley scores k), and V is about the number of rows plus a few."""
    rows = len({lf.split_cell(b["posCell"])[0] for b in blocks})
    volleys = rows + 3
    two = round(1.0 / volleys, 3)
    return two, round(min(0.9, two * 1.7), 3)


# The finales of the episodes take these designs in turn, so that neighbouring episodes never end
# alike: the figure boxed star by star, stars in cups under clusters, stars in pockets between
# pillars, the figure framed with its stars shielded, and shields among diamonds.
FINALES = [
    ["halo", "frame", "rows", "dense_rows"],
    ["shield", "clusters", "dense_rows"],
    ["pocket", "pillars", "rows", "dense_rows"],
    ["shield", "frame", "checker", "rows"],
    ["shield", "diamonds", "dense_rows"],
]


def pick_patterns(rng, t, last, number, episode_frac):
    """The patterns of a level, in the order the brick count takes them: from the middle of the
    game on, the stars of a level are shielded or pocketed first, so that aim decides it."""
    if last:
        return FINALES[number % len(FINALES)]
    guard = []
    if rng.random() < 0.25 + 0.75 * episode_frac:
        guard = [rng.choice(["shield", "pocket", "shield"])]
    if t < 0.34:
        return guard + [rng.choice(["rows", "halo", "clusters"]), "rows"]
    if t < 0.67:
        return guard + [rng.choice(["frame", "diamonds", "pillars", "clusters"]), rng.choice(["rows", "checker"]),
                        "rows"]
    return guard + [rng.choice(["wide_halo", "frame", "diamonds", "clusters"]),
                    rng.choice(["dense_rows", "checker", "pillars"]), "dense_rows"]


# Normal levels: bricks of an episode's first and last level (before easing) in the first and the
# last episode, and the share of the figure's stars on an episode's first level (the first episode
# opens on a single star).
NORMAL_BRICKS_FIRST = (3, 14)
NORMAL_BRICKS_LAST = (16, 30)
NORMAL_FIRST_STARS = (0.0, 0.5)
# Hit-point base: the first episode starts at 1, the last at 1 + NORMAL_LIFE_GROWTH; within an
# episode the last level adds up to NORMAL_LIFE_STEPS.
NORMAL_LIFE_GROWTH = 3
NORMAL_LIFE_STEPS = 2


def _between(pair, f):
    return pair[0] + (pair[1] - pair[0]) * f


def normal_shape(number, n_stars, n_levels, nivel, episode_frac, ease):
    """A Normal level's star count, brick count, hit-point base and difficulty: the first levels of
    an episode show part of the figure with few bricks, the last one all of it with the most, and
    each episode starts where the one before it started, a little further on."""
    t = (nivel - 1) / (n_levels - 1)
    last = nivel == n_levels
    first_share = _between(NORMAL_FIRST_STARS, episode_frac)
    count = n_stars if last else max(1, math.ceil(n_stars * (first_share + (1 - first_share) * t) - 1e-9))
    first, last_bricks = _between(NORMAL_BRICKS_FIRST, episode_frac), _between(NORMAL_BRICKS_LAST, episode_frac)
    bricks_count = _between((first, last_bricks), t) * calibration.EASE_DENSITY ** ease
    hardness = 0.6 * episode_frac + 0.4 * t
    difficulty = lf.EASY if hardness < 0.35 else lf.MEDIUM if hardness < 0.75 else lf.HARD
    difficulty = min(lf.HARD, max(lf.EASY, difficulty - ease))
    life = max(1, 1 + round(NORMAL_LIFE_GROWTH * episode_frac) + round(NORMAL_LIFE_STEPS * t) - ease)
    return count, round(bricks_count), life, difficulty


def normal_episode(number, con, episode_frac, table, rows):
    """One episode; each level eased and given the star fractions that the calibration table holds
    for it (provisional fractions, until the bot has played it). However the levels were eased, no
    level shows more of the figure or more bricks than the last one, nor more hit points but for the
    steps it was made harder by. Appends the levels' table rows."""
    n_stars = len(con.grid.cells)
    n_levels = level_count(n_stars)
    reward_levels = sorted({2, n_levels // 2 + 1} | ({n_levels - 1} if n_levels >= 9 else set()))

    def ease_of(nivel):
        key = calibration.normal_key(con.name, nivel)
        return table[key].ease if key in table else 0

    def layout(nivel, most_bricks, fewest_bricks=0):
        rng = random.Random("%s/normal/%s/%d" % (SEED, con.name, nivel))
        count, bricks_count, life, difficulty = normal_shape(number, n_stars, n_levels, nivel, episode_frac,
                                                             ease_of(nivel))
        patterns = pick_patterns(rng, (nivel - 1) / (n_levels - 1), nivel == n_levels, number, episode_frac)
        state = rng.getstate()
        target = max(min(bricks_count, most_bricks), fewest_bricks)
        while True:  # the bricks that bridge empty rows count against the level's share
            rng.setstate(state)
            blocks = level_blocks(rng, con, con.growth[:count], patterns, target)
            excess = sum(1 for b in blocks if b["blockType"] != lf.CELL_STAR) - most_bricks
            if excess <= 0 or target == 0:
                return blocks, life, difficulty
            target = max(0, target - excess)

    def brick_count(blocks):
        return sum(1 for b in blocks if b["blockType"] != lf.CELL_STAR)

    finale, last_life, last_difficulty = layout(n_levels, ROWS * COLS)
    # However far the finale was eased, it keeps the bricks the other levels need to bridge their
    # rows: the most bricks of the episode stay with it.
    fewest = max([brick_count(layout(nivel, 0)[0]) for nivel in range(1, n_levels)], default=0)
    if fewest > brick_count(finale):
        finale, last_life, last_difficulty = layout(n_levels, ROWS * COLS, fewest)
    last_bricks = brick_count(finale)
    levels = []
    for nivel in range(1, n_levels + 1):
        key = calibration.normal_key(con.name, nivel)
        ease = ease_of(nivel)
        last = nivel == n_levels
        blocks, life, difficulty = (finale, last_life, last_difficulty) if last else layout(nivel, last_bricks)
        # A level made harder against random aim keeps its extra hit points over an eased finale:
        # otherwise it could not be made harder at all once the finale had been eased.
        life, difficulty = min(life, last_life + max(0, -ease)), min(difficulty, last_difficulty)
        state = lf.state_level(con.value, lf.RARE if last else lf.COMMON, difficulty, blocks)
        row = _table_row(table, key, state, life, ease)
        two, three = (row.two, row.three) if row.two is not None else provisional_star_fractions(blocks)
        rows.append(row)
        reward = {"count": 0, "adsCount": 0, "type": lf.POWERUP_NONE}
        if nivel in reward_levels:
            j = reward_levels.index(nivel)
            amount = 2 if j == len(reward_levels) - 1 else 1
            reward = {"count": amount, "adsCount": amount * 2,
                      "type": lf.POWERUPS[(number + j) % len(lf.POWERUPS)]}
        levels.append({
            "nivel": nivel,
            "reqStarLvl2": two,
            "reqStarLvl3": three,
            "blockStartLife": life,
            "reward": reward,
            "stateLevel": state,
            "showIntroLvl": nivel == 1,
        })
    return {"numberEpisode": number, "typeConstelation": con.value, "levelsData": levels}


def _table_row(table, key, state, life, ease):
    """The level's row: the calibration table's results when they were taken on this very level,
    none otherwise."""
    fp = calibration.fingerprint(state, life)
    old = table.get(key)
    row = calibration.Row(key, fp, len(state["blockData"]), life, ease)
    if old is not None and old.fingerprint == fp:
        row.runs, row.wins, row.median, row.p80, row.two, row.three = (old.runs, old.wins, old.median, old.p80,
                                                                       old.two, old.three)
    return row


def level_count(n_stars):
    # 2 stars (the smallest figure) get 6 levels, 26 or more (the largest) get 10.
    return min(MAX_LEVELS, MIN_LEVELS + round(max(0, n_stars - 2) * (MAX_LEVELS - MIN_LEVELS) / 24))


# The Endless pool. A run draws three Easy levels, three Medium, three Hard, then Medium and Hard in
# turn, while the bricks' hit points rise by 8 every stage against the same four balls. Each level
# shows the stars of a band of rows of its figure without an empty row (the band with the most of
# them): Easy levels a short band with a brick or two under its stars (random aim rarely frees them
# before the bricks come down), Medium ones a taller band of stars only, Hard ones most of the figure,
# one in four with a brick. From the Hard stages on a lone brick outlasts a level of volleys, so a
# run ends on whichever of those Hard levels it draws first once the hit points are too many.
ENDLESS = [  # difficulty, rarity, rows of the figure shown, brick counts drawn from, patterns
    (lf.EASY, lf.COMMON, 3, (1, 2), ["shield", "rows"]),
    (lf.MEDIUM, lf.RARE, 5, (0,), ["shield", "rows"]),
    (lf.HARD, lf.EPIC, 8, (0, 0, 0, 1), ["clusters", "rows"]),
]


def densest_band(con, height):
    """The indices of the figure's stars on the run of at most `height` consecutive rows, each holding
    a star, that holds the most of them: a level without an empty row between its stars."""
    by_row = {}
    for i, (r, _) in enumerate(con.grid.cells):
        by_row.setdefault(r, []).append(i)
    best = []
    for top in sorted(by_row):
        band = []
        for r in range(top, top + height):
            if r not in by_row:
                break
            band += by_row[r]
        if len(band) > len(best):
            best = band
    return best


def endless_levels(con, table, rows):
    out = []
    for difficulty, rarity, height, brick_counts, patterns in ENDLESS:
        key = calibration.endless_key(con.name, difficulty)
        ease = table[key].ease if key in table else 0
        rng = random.Random("%s/endless/%s/%d" % (SEED, con.name, difficulty))
        brick_count = rng.choice(brick_counts)
        shown = densest_band(con, height)
        blocks = level_blocks(rng, con, shown, patterns, round(brick_count * calibration.EASE_DENSITY ** ease))
        if difficulty == lf.HARD and len(shown) >= 20:
            rarity = lf.LEGENDARY
        state = lf.state_level(con.value, rarity, difficulty, blocks)
        rows.append(_table_row(table, key, state, 0, ease))
        out.append(state)
    return out


def build(sky_data, table):
    """The two level files' records and the calibration rows of their levels (Normal first, in
    episode order, then Endless in file order), from the sky and the calibration table."""
    cons = []
    for value, name, ids in sky.CONSTELLATIONS:
        figure = sky.SkyFigure(sky.line_strings(sky_data, ids))
        cons.append(Constellation(value, name, ids, len(figure.radec), sky.fit_to_grid(figure)))
    order = sorted(cons, key=lambda c: (len(c.grid.cells), len(c.grid.edges), c.value))
    rows = []
    episodes = [normal_episode(i + 1, con, i / (len(order) - 1), table, rows) for i, con in enumerate(order)]
    endless = [lvl for con in order for lvl in endless_levels(con, table, rows)]
    return order, {"episodesData": episodes}, {"nivelData": endless}, rows


def write_levels(out_dir, normal, endless, quiet=False):
    os.makedirs(out_dir, exist_ok=True)
    _write(os.path.join(out_dir, "NormalModeEpisodes.json"),
           lf.dump_levels_json(normal, "episodesData", lf.write_episode), quiet)
    _write(os.path.join(out_dir, "statesLevels.json"),
           lf.dump_levels_json(endless, "nivelData", lf.write_state_level), quiet)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sky", help="constellations.lines.json to use instead of fetching the package")
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "resources", "levels"))
    ap.add_argument("--calibration", default=calibration.TABLE,
                    help="the bot's calibration table (ease and star fractions of every level)")
    ap.add_argument("--preview", help="comma-separated TypeConstelation names: print their first and last "
                                      "levels")
    ap.add_argument("--png", help="with --preview: also draw those levels into this PNG file")
    args = ap.parse_args()

    data = sky.load_sky_file(args.sky) if args.sky else sky.fetch_sky_data()
    order, normal, endless, rows = build(data, calibration.load(args.calibration))

    for i, con in enumerate(order):
        print("%2d %-15s %-11s %2d of %2d stars %2d lines %2d levels %s" % (
            i + 1, con.name, "+".join(con.ids), len(con.grid.cells), con.sky_stars, len(con.grid.edges),
            len(normal["episodesData"][i]["levelsData"]), "; ".join(con.grid.notes)))

    print("\n" + calibration.format_table(rows))
    stale = [r.level for r in rows if not r.runs]
    if stale:
        print("levelgen: %d levels have no calibration for their present layout (provisional star fractions);"
              " run scripts/calibrate" % len(stale))
    write_levels(args.out, normal, endless)

    if args.preview:
        names = [n.strip() for n in args.preview.split(",") if n.strip()]
        shown = []
        for name in names:
            ep = next((e for e, c in zip(normal["episodesData"], order) if c.name == name), None)
            if ep is None:
                raise SystemExit("levelgen: no constellation named " + name)
            for lvl in (ep["levelsData"][0], ep["levelsData"][-1]):
                print("\n%s, episode %d, level %d (%d blocks)" % (
                    name, ep["numberEpisode"], lvl["nivel"], len(lvl["stateLevel"]["blockData"])))
                print(preview.ascii_board(lvl["stateLevel"]))
                shown.append(lvl["stateLevel"])
        if args.png:
            preview.write_png(args.png, shown, per_row=2)
            print("\npreview written to " + args.png)


def _write(path, text, quiet=False):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    if not quiet:
        print("wrote " + os.path.relpath(path))


if __name__ == "__main__":
    main()
