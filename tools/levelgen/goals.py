"""The content goals, read from bot runs of the shipped levels on seeds the calibration never uses.

Three players play (botruns.SKILLS): every Normal level; every Endless level at the stages where a
run draws it, at their strength (--endless-stage); and whole Endless runs with and without power-ups.
A level run is won "plain" when it is won without the continue (the bot always takes it, and the
result line counts it). The tables go by band of ten episodes and by position in the episode; each
goal prints as ok or FAIL with its figure.
"""

import math
import re
import statistics

import calibration
from botruns import SKILLS, Run

# Calibration plays seeds from 1 (and more for the stars, never this far); the goals are read from
# this seed on.
CHECK_SEED = 1001
BANDS = [(1, 10), (11, 20), (21, 30), (31, 40), (41, 49)]
# Each difficulty is drawn at these stages of a run (three stages a difficulty: Easy, Medium, Hard,
# then Medium and Hard in turn); a level's seed picks one of them.
DRAW_STAGES = {0: [1, 2, 3], 1: [4, 5, 6, 10, 11, 12], 2: [7, 8, 9, 13, 14, 15]}
# Game seconds of a level run after which it counts as lost.
LEVEL_SECONDS = 1200
LONGEST_VOLLEY = 60


def band_of(episode):
    return next(i for i, (lo, hi) in enumerate(BANDS) if lo <= episode <= hi)


def band_name(i):
    return "%d-%d" % BANDS[i]


def won(r):
    return r["result"] == "complete"


def plain(r):
    return won(r) and not r.get("continues", 0)


def share(rs, test):
    return 100.0 * sum(1 for r in rs if test(r)) / len(rs) if rs else None


def median(values):
    return statistics.median(values) if values else None


def fmt(value, form="%.0f"):
    return "-" if value is None else form % value


def spearman(xs, ys):
    """Rank correlation (ties share their mean rank); None when either side is constant."""
    def ranks(values):
        order = sorted(range(len(values)), key=lambda i: values[i])
        out = [0.0] * len(values)
        i = 0
        while i < len(order):
            j = i
            while j + 1 < len(order) and values[order[j + 1]] == values[order[i]]:
                j += 1
            for k in range(i, j + 1):
                out[order[k]] = (i + j) / 2.0
            i = j + 1
        return out

    rx, ry = ranks(xs), ranks(ys)
    mx, my = statistics.fmean(rx), statistics.fmean(ry)
    sxy = sum((a - mx) * (b - my) for a, b in zip(rx, ry))
    sxx = math.sqrt(sum((a - mx) ** 2 for a in rx))
    syy = math.sqrt(sum((b - my) ** 2 for b in ry))
    return sxy / (sxx * syy) if sxx and syy else None


def threshold_score(fraction, blocks):
    """The smallest score that reaches a star fraction, as the game compares them."""
    lo, hi = 1, calibration.max_score(blocks)
    if not calibration.reaches(hi, blocks, fraction):
        return hi + 1
    while lo < hi:
        mid = (lo + hi) // 2
        if calibration.reaches(mid, blocks, fraction):
            hi = mid
        else:
            lo = mid + 1
    return lo


class NormalLevel:
    def __init__(self, key, episode, position, count, blocks, fractions):
        self.key = key
        self.episode = episode
        self.position = position  # 1 for the episode's first level
        self.finale = position == count
        self.blocks = blocks
        self.fractions = fractions
        self.args = ["--mode", "normal", "--episode", str(episode), "--level", str(position)]


class EndlessLevel:
    def __init__(self, key, index, difficulty):
        self.key = key
        self.index = index  # 1-based, as --endless-level takes it
        self.difficulty = difficulty

    def args(self, seed):
        stages = DRAW_STAGES[self.difficulty]
        return ["--mode", "endless", "--endless-level", str(self.index),
                "--endless-stage", str(stages[seed % len(stages)])]


def read_levels(normal, endless, names):
    levels = []
    for ep in normal["episodesData"]:
        count = len(ep["levelsData"])
        for lvl in ep["levelsData"]:
            key = calibration.normal_key(names[ep["typeConstelation"]], lvl["nivel"])
            levels.append(NormalLevel(key, ep["numberEpisode"], lvl["nivel"], count,
                                      len(lvl["stateLevel"]["blockData"]), (lvl["reqStarLvl2"], lvl["reqStarLvl3"])))
    pool = [EndlessLevel(calibration.endless_key(names[lvl["typeConstelation"]], lvl["typeDifficulty"]), i + 1,
                         lvl["typeDifficulty"])
            for i, lvl in enumerate(endless["nivelData"]) if lvl["blockData"]]
    return levels, pool


class Play:
    """What the goals are read from, and how much of it to play."""

    def __init__(self, runner, normal, endless, names, seeds, run_seeds, level_skills, only=None):
        self.runner = runner
        self.levels, self.pool = read_levels(normal, endless, names)
        if only:
            self.levels = [lv for lv in self.levels if re.search(only, lv.key)]
            self.pool = [lv for lv in self.pool if re.search(only, lv.key)]
        self.seeds = seeds
        self.run_seeds = run_seeds
        self.level_skills = level_skills

    def play(self):
        self.normal = self.runner.play_all(
            {(lv.key, s): [Run(lv.args, seed, s, max_sim=LEVEL_SECONDS) for seed in self.seeds]
             for lv in self.levels for s in self.level_skills},
            "Normal levels, %s, seeds %d..%d" % ("/".join(self.level_skills), self.seeds[0], self.seeds[-1]))
        # A run read back from the cache has no stars (the thresholds may have moved since): they are
        # counted from its score with the shipped ones.
        for lv in self.levels:
            for s in self.level_skills:
                for r in self.normal[(lv.key, s)]:
                    if won(r):
                        r["stars"] = calibration.stars(r["score"], lv.blocks, *lv.fractions)
        self.endless = self.runner.play_all(
            {(lv.key, s): [Run(lv.args(seed), seed, s, max_sim=LEVEL_SECONDS) for seed in self.seeds]
             for lv in self.pool for s in self.level_skills},
            "Endless levels at the stages they are drawn at")
        self.runs = self.runner.play_all(
            {(s, pu): [Run(["--mode", "endless"], seed, s, pu) for seed in self.run_seeds]
             for s in SKILLS for pu in (False, True)},
            "whole Endless runs, seeds %d..%d, without and with power-ups" % (self.run_seeds[0], self.run_seeds[-1]))
        return self


def print_tables(p):
    skills = p.level_skills
    head = "".join("  %-15s" % s for s in skills)
    sub = "".join("  %7s %7s" % ("plain", "won") for _ in skills)

    def row(label, levels):
        cells = ""
        for s in skills:
            rs = [r for lv in levels for r in p.normal[(lv.key, s)]]
            cells += "  %6s%% %6s%%" % (fmt(share(rs, plain)), fmt(share(rs, won)))
        return "%-10s %4d%s" % (label, len(levels), cells)

    print("\nNormal levels won, by band of episodes (plain: without the continue)")
    print("%-10s %4s%s\n%-15s%s" % ("episodes", "lvls", head, "", sub))
    for i in range(len(BANDS)):
        print(row(band_name(i), [lv for lv in p.levels if band_of(lv.episode) == i]))
    print("\nby position in the episode")
    print("%-10s %4s%s\n%-15s%s" % ("position", "lvls", head, "", sub))
    for pos in range(1, max(lv.position for lv in p.levels) + 1):
        print(row(str(pos), [lv for lv in p.levels if lv.position == pos]))
    print(row("finale", [lv for lv in p.levels if lv.finale]))

    print("\nstars (share of the player's wins with 3 stars, with 2 or more), by band")
    print("%-10s%s" % ("episodes", "".join("  %-15s" % s for s in skills)))
    for i in range(len(BANDS)):
        cells = ""
        for s in skills:
            wins = [r for lv in p.levels if band_of(lv.episode) == i for r in p.normal[(lv.key, s)] if won(r)]
            cells += "  %6s%% %6s%%" % (fmt(share(wins, lambda r: r["stars"] == 3)),
                                        fmt(share(wins, lambda r: r["stars"] >= 2)))
        print("%-10s%s" % (band_name(i), cells))

    print("\nEndless levels won at the stages they are drawn at, by difficulty")
    print("%-10s %4s%s\n%-15s%s" % ("difficulty", "lvls", head, "", sub))
    for d, name in enumerate(calibration.DIFFICULTY_NAMES):
        levels = [lv for lv in p.pool if lv.difficulty == d]
        cells = ""
        for s in skills:
            rs = [r for lv in levels for r in p.endless[(lv.key, s)]]
            cells += "  %6s%% %6s%%" % (fmt(share(rs, plain)), fmt(share(rs, won)))
        print("%-10s %4d%s" % (name, len(levels), cells))
    never = [lv.key for lv in p.pool if not any(won(r) for r in p.endless[(lv.key, "strong")])]
    print("never won by the strong player at its stages: %s" % (", ".join(never) or "none"))

    print("\nwhole Endless runs: stages cleared (median, least, most), results")
    for (s, pu), rs in sorted(p.runs.items()):
        stages = [r.get("levels", 0) for r in rs]
        results = {}
        for r in rs:
            results[r["result"]] = results.get(r["result"], 0) + 1
        print("  %-7s %-18s median %5s  least %4d  most %4d  %s" % (
            s, "with power-ups" if pu else "without power-ups", fmt(median(stages), "%g"), min(stages),
            max(stages), " ".join("%s %d" % kv for kv in sorted(results.items()))))
    ends = ending_levels(p)
    top = sorted(ends.items(), key=lambda kv: -kv[1])[:8]
    print("  levels that ended runs (of %d game overs): %s" % (
        sum(ends.values()), ", ".join("%s %d" % kv for kv in top) or "none"))


def ending_levels(p):
    ends = {}
    for rs in p.runs.values():
        for r in rs:
            if "lostTo" in r:
                ends[r["lostTo"]["level"]] = ends.get(r["lostTo"]["level"], 0) + 1
    return ends


def goals(p):
    """[(goal, ok, figure)] of the goals table."""
    out = []
    by_band = [[lv for lv in p.levels if band_of(lv.episode) == i] for i in range(len(BANDS))]

    def band_share(i, skill, test):
        return share([r for lv in by_band[i] for r in p.normal[(lv.key, skill)]], test)

    strong = [band_share(i, "strong", plain) for i in range(len(BANDS))]
    played = all(b is not None for b in strong)
    falling = played and all(b <= a for a, b in zip(strong, strong[1:]))
    rates = [share(p.normal[(lv.key, "strong")], plain) for lv in p.levels]
    rho = spearman([lv.episode for lv in p.levels], rates) if len(p.levels) > 1 else None
    out.append(("curve: strong plain wins fall by band from >= 90% to <= 75%, rank correlation <= -0.4",
                falling and strong[0] >= 90 and strong[-1] <= 75 and rho is not None and rho <= -0.4,
                "%s %%, rho %s" % (" / ".join(fmt(b) for b in strong), fmt(rho, "%.2f"))))

    rand = [band_share(i, "random", plain) for i in range(len(BANDS))]
    gaps = [None if a is None or b is None else a - b for a, b in zip(strong, rand)]
    out.append(("skill: strong minus random plain wins >= 40 points in every band, random <= 15% in 41-49",
                all(g is not None and g >= 40 for g in gaps) and rand[-1] is not None and rand[-1] <= 15,
                "gaps %s points, random %s %%" % (" / ".join(fmt(g) for g in gaps), " / ".join(fmt(b) for b in rand))))

    trivial = [lv.key for lv in p.levels if lv.episode > 5 and share(p.normal[(lv.key, "random")], plain) >= 90]
    out.append(("no trivial level: after episode 5 none that random aim wins plain 9 times in 10",
                not trivial, "%d: %s" % (len(trivial), ", ".join(trivial[:8]) or "none")))

    first = next((lv for lv in p.levels if lv.episode == 1 and lv.position == 1), None)
    first_runs = p.normal[(first.key, "random")] if first else []
    out.append(("a gentle start: episode 1 level 1 won plain by random aim 8 times in 10",
                bool(first_runs) and share(first_runs, plain) >= 80,
                "%d of %d plain, %d won" % (sum(map(plain, first_runs)), len(first_runs), sum(map(won, first_runs)))))

    unwinnable = [lv.key for lv in p.levels if share(p.normal[(lv.key, "strong")], won) < 20]
    out.append(("winnable: every level won by the strong player in 2 of 10 seeds", not unwinnable,
                "%d below: %s" % (len(unwinnable), ", ".join(unwinnable[:8]) or "none")))

    three = [band_share(i, "strong", lambda r: won(r) and r["stars"] == 3) for i in range(len(BANDS))]
    wins = [band_share(i, "strong", won) for i in range(len(BANDS))]
    three_of_wins = [100.0 * t / w if w else None for t, w in zip(three, wins)]
    random_three = share([r for lv in p.levels for r in p.normal[(lv.key, "random")]],
                         lambda r: won(r) and r["stars"] == 3)
    narrow = [lv.key for lv in p.levels
              if threshold_score(lv.fractions[1], lv.blocks) < 1.3 * threshold_score(lv.fractions[0], lv.blocks)]
    out.append(("stars: 3 stars in 10-20% of strong wins in every band, random <= 3% of its runs, "
                "3 stars >= 1.3 x 2 stars on every level",
                all(t is not None and 10 <= t <= 20 for t in three_of_wins) and random_three is not None and
                random_three <= 3 and not narrow,
                "strong %s %%, random %s %%, %d levels under 1.3 x%s" % (
                    " / ".join(fmt(t) for t in three_of_wins), fmt(random_three, "%.1f"), len(narrow),
                    (" (" + ", ".join(narrow[:5]) + ")") if narrow else "")))

    unended = {k: sum(1 for r in rs if r["result"] != "gameover") for k, rs in p.runs.items()}
    out.append(("Endless ends: every run of every player ends in a game over within the time limit",
                not any(unended.values()),
                ", ".join("%s%s %d of %d" % (s, "+pu" if pu else "", n, len(p.runs[(s, pu)]))
                          for (s, pu), n in sorted(unended.items()) if n) or "every run"))

    def stages(s, pu):
        return median([r.get("levels", 0) for r in p.runs[(s, pu)]]) or 0

    ends = ending_levels(p)
    total = sum(len(rs) for rs in p.runs.values())
    worst = max(ends.items(), key=lambda kv: kv[1]) if ends else ("none", 0)
    sp, s0, r0 = stages("strong", True), stages("strong", False), stages("random", False)
    out.append(("Endless rewards skill: strong median >= 8 stages, random <= a third of it, power-ups <= 3 x, "
                "no pool level ends more than 1 run in 5",
                s0 >= 8 and r0 <= s0 / 3 and sp <= 3 * s0 and worst[1] <= total / 5,
                "strong %g (%g with power-ups), casual %g (%g), random %g (%g); %s ended %d of %d runs" % (
                    s0, sp, stages("casual", False), stages("casual", True), r0, stages("random", True),
                    worst[0], worst[1], total)))

    every = [r for group in (p.normal, p.endless, p.runs) for rs in group.values() for r in rs]
    long_volleys = sum(1 for r in every if r.get("longestVolley", 0) > LONGEST_VOLLEY)
    frozen = sum(1 for r in every if r.get("frozen"))
    strong_wins = [r for lv in p.levels for r in p.normal[(lv.key, "strong")] if won(r)]
    mv, ms = median([r["turns"] for r in strong_wins]), median([r["simSeconds"] for r in strong_wins])
    won_runs = [r for rs in p.normal.values() for r in rs if won(r)]
    empty = share(won_runs, lambda r: r.get("emptyTurns", 0) == 0)
    out.append(("volleys: none over 60 s, no frozen ball; median won Normal level <= 15 volleys and 120 s; "
                "no empty turn in 95% of won runs",
                not long_volleys and not frozen and mv is not None and mv <= 15 and ms <= 120 and
                empty is not None and empty >= 95,
                "%d over 60 s, %d frozen in %d runs; median %s volleys, %s s; %s %% without an empty turn" % (
                    long_volleys, frozen, len(every), fmt(mv, "%g"), fmt(ms), fmt(empty, "%.1f"))))
    return out


def print_goals(found):
    print("\ngoals:")
    for name, ok, figure in found:
        print("  %-4s %s: %s" % ("ok" if ok else "FAIL", name, figure))
