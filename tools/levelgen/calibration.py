"""The bot's calibration of the levels, kept in the committed table calibration.tsv that the generator
reads: how far each level was eased so that the bot wins it, the bot's results on it and the star
fractions set from its winning scores.

Stars (as the game counts them): ratio = score / (n (n + 1) / 2) in single precision, n the level's
block records; 3 stars when ratio >= reqStarLvl3, else 2 when ratio >= reqStarLvl2, else 1. The
thresholds come from the winning scores of the three players (score_thresholds), each written as the
shortest decimal that gives exactly that integer score threshold.
"""

import hashlib
import json
import math
import os
import statistics
import struct
from decimal import Decimal

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "calibration.tsv")
COLUMNS = ["level", "fingerprint", "blocks", "life", "ease", "runs", "wins", "median", "p80",
           "reqStarLvl2", "reqStarLvl3"]
DIFFICULTY_NAMES = ["Easy", "Medium", "Hard"]
# Each ease step keeps this share of a level's bricks (and takes one hit point and one difficulty
# step off a Normal level).
EASE_DENSITY = 0.7


class Row:
    """One level's line of the table; results are None until the bot has played it."""

    def __init__(self, level, fingerprint="", blocks=0, life=0, ease=0, runs=0, wins=0, median=None, p80=None,
                 two=None, three=None):
        self.level = level
        self.fingerprint = fingerprint
        self.blocks = blocks
        self.life = life
        self.ease = ease
        self.runs = runs
        self.wins = wins
        self.median = median
        self.p80 = p80
        self.two = two
        self.three = three


def normal_key(con_name, nivel):
    return "normal/%s/%d" % (con_name, nivel)


def endless_key(con_name, difficulty):
    return "endless/%s/%s" % (con_name, DIFFICULTY_NAMES[difficulty])


def fingerprint(state_level, life=0):
    """What the bot plays: the layout, its difficulty and the hit-point base."""
    text = json.dumps({"life": life, "level": state_level}, sort_keys=True, separators=(",", ":"))
    return hashlib.sha1(text.encode("utf-8")).hexdigest()[:12]


def load(path=TABLE):
    """{level key: Row}; empty when there is no table yet."""
    if not os.path.exists(path):
        return {}
    rows = {}
    with open(path, encoding="utf-8") as f:
        header = None
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if header is None:
                header = cells
                if header != COLUMNS:
                    raise SystemExit("levelgen: %s: unexpected columns %s" % (path, header))
                continue
            v = dict(zip(header, cells))
            opt = lambda name, kind: None if v[name] == "-" else kind(v[name])  # noqa: E731
            rows[v["level"]] = Row(v["level"], v["fingerprint"], int(v["blocks"]), int(v["life"]), int(v["ease"]),
                                   int(v["runs"]), int(v["wins"]), opt("median", float), opt("p80", float),
                                   opt("reqStarLvl2", float), opt("reqStarLvl3", float))
    return rows


def save(rows, path=TABLE):
    def cell(value, fmt="%s"):
        return "-" if value is None else fmt % value

    out = ["# Written by scripts/calibrate (tools/levelgen/calibrate.py); read by scripts/levels.",
           "# One line a level: the strong player's runs and wins at the level's ease; the casual player's",
           "# median winning score (two stars) and the strong player's 85th percentile (three stars, never",
           "# below the random player's 98th over all its runs), and the star fractions set from them",
           "# (Endless levels have no stars: median and p80 are the strong player's there).",
           "\t".join(COLUMNS)]
    for r in rows:
        out.append("\t".join([r.level, r.fingerprint, str(r.blocks), str(r.life), str(r.ease), str(r.runs),
                              str(r.wins), cell(r.median, "%g"), cell(r.p80, "%g"), cell(r.two, "%r"),
                              cell(r.three, "%r")]))
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")


def max_score(blocks):
    return blocks * (blocks + 1) // 2


def percentile(sorted_values, p):
    """Linear interpolation between the closest ranks (the usual spreadsheet percentile)."""
    pos = p * (len(sorted_values) - 1)
    lo = math.floor(pos)
    hi = min(lo + 1, len(sorted_values) - 1)
    return sorted_values[lo] + (sorted_values[hi] - sorted_values[lo]) * (pos - lo)


# Stars from the players' winning scores: two near the casual player's median, three at the strong
# player's 85th percentile (so that on new seeds three stars come to between a tenth and a fifth of
# its wins, not to the edge of that) and never below the random player's 98th percentile over all
# its runs (a lost run counts as no score: random aim earns three stars in at most 2 runs in 100,
# however often it wins), three at least THREE_OVER_TWO times two (two comes down when three cannot
# go up), each behind at least STAR_WINS winning runs.
STRONG_THREE = 0.85
RANDOM_FLOOR = 0.98
THREE_OVER_TWO = 1.3
STAR_WINS = 20


def score_thresholds(strong_wins, casual_wins, random_wins, blocks, random_runs=0):
    """The integer scores from which 2 and 3 stars are given, kept apart and inside 1 .. the maximum
    score. A player without wins leaves its part out: no casual win puts two at the strong player's
    median. `random_runs` counts the random player's lost runs too (at least its wins)."""
    top = max_score(blocks)
    strong = sorted(strong_wins)
    casual = sorted(casual_wins) or strong
    three = math.ceil(percentile(strong, STRONG_THREE))
    if random_wins:
        lost = max(0, random_runs - len(random_wins))
        three = max(three, math.ceil(percentile([0] * lost + sorted(random_wins), RANDOM_FLOOR)))
    three = min(max(three, 2), top)
    two = math.ceil(statistics.median(casual))
    two = max(1, min(two, math.floor(three / THREE_OVER_TWO), three - 1))
    return two, three
def _f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def reaches(score, blocks, req):
    """Whether a completed level's score reaches the fraction req, in single precision as the game
    compares them."""
    return _f32(_f32(float(score)) / _f32(float(max_score(blocks)))) >= _f32(req)


def stars(score, blocks, two, three):
    """The game's star count of a completed level."""
    return 3 if reaches(score, blocks, three) else 2 if reaches(score, blocks, two) else 1


def fraction(threshold, blocks):
    """The shortest decimal fraction that exactly the scores >= threshold reach."""
    top = max_score(blocks)
    for digits in range(1, 12):
        scale = Decimal(10) ** digits
        low = Decimal(math.floor(Decimal(threshold) / Decimal(top) * scale))
        for candidate in (float(low / scale), float((low + 1) / scale)):
            if 0 < candidate <= 1 and reaches(threshold, blocks, candidate) and \
                    not reaches(threshold - 1, blocks, candidate):
                return candidate
    raise ValueError("no fraction for a score of %d of %d" % (threshold, top))


def star_fractions(strong_wins, casual_wins, random_wins, blocks, random_runs=0):
    two, three = score_thresholds(strong_wins, casual_wins, random_wins, blocks, random_runs)
    return fraction(two, blocks), fraction(three, blocks)


def format_table(rows):
    """The table as printed: one line a level."""
    lines = ["%-32s %6s %4s %4s %5s %7s %7s %11s %11s" % ("level", "blocks", "life", "ease", "wins", "median",
                                                            "p80", "reqStarLvl2", "reqStarLvl3")]
    for r in rows:
        def num(v, fmt):
            return "-" if v is None else fmt % v

        lines.append("%-32s %6d %4s %4d %5s %7s %7s %11s %11s" % (
            r.level, r.blocks, r.life if r.life else "-", r.ease, "%d/%d" % (r.wins, r.runs) if r.runs else "-",
            num(r.median, "%g"), num(r.p80, "%g"), num(r.two, "%g"), num(r.three, "%g")))
    runs = sum(r.runs for r in rows)
    wins = sum(r.wins for r in rows)
    unwon = [r.level for r in rows if r.runs and not r.wins]
    missing = sum(1 for r in rows if not r.runs)
    lines.append("%d levels, %d runs, %d won (%.0f%%); never won: %s; not calibrated: %d" % (
        len(rows), runs, wins, 100.0 * wins / runs if runs else 0, ", ".join(unwon) or "none", missing))
    return "\n".join(lines)
