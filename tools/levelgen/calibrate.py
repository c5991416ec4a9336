#!/usr/bin/env python3
"""Calibrates every level with the game's bot and rewrites the level files; checks and reports.

Each level (Normal, and Endless through --endless-level) is played by `starvolley --headless
--autoplay` with seeds 1..10, Normal levels by the strong and the random player. A Normal level
that the strong player wins without the continue in fewer seeds than its episode asks (8 in 10 in
the first episode down to 3 or 4 in the last), or an Endless one it never wins, is eased (fewer
bricks, and for Normal levels one hit point and one difficulty step less, see
calibration.EASE_DENSITY) and played again, up to --max-ease steps; a Normal level after the fifth
episode that random aim wins in 7 of 10 seeds is made harder the same way (up to two steps, never
again once that proved too hard). Then the star fractions of every won Normal level are set from its winning
scores (two stars at their median, three at their 80th percentile), the table is written to
calibration.tsv, and the level files are generated from it exactly as scripts/levels does.

    calibrate.py [--exe build/release/starvolley] [--sky FILE] [--seeds 10] [--retry-seeds 10]
                 [--jobs 6] [--max-ease 4] [--fresh] [--only REGEX]
    calibrate.py --check [--jobs N] [--only REGEX]
    calibrate.py --report [--first-seed 1] [--seeds 10] [--run-seeds 20] [--no-levels] [--no-runs]

--check plays every shipped level (seeds 1..10) with the current build and fails, naming each level,
when one is never won or the star thresholds of its winning scores differ from the shipped ones.
--report plays every shipped level and whole Endless runs (the bot without and with its power-ups)
and prints the tables the content goals are read from. The bot plays without power-ups everywhere
but in the second set of Endless runs.
"""

import argparse
import concurrent.futures
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import calibration  # noqa: E402
import levelgen  # noqa: E402
import sky  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
NAMES = {value: name for value, name, _ in sky.CONSTELLATIONS}


def playable_levels(normal, endless):
    """{level key: (command line of the level, its number of blocks, its star fractions or None)}."""
    out = {}
    for ep in normal["episodesData"]:
        for lvl in ep["levelsData"]:
            key = calibration.normal_key(NAMES[ep["typeConstelation"]], lvl["nivel"])
            out[key] = (["--mode", "normal", "--episode", str(ep["numberEpisode"]), "--level", str(lvl["nivel"])],
                        len(lvl["stateLevel"]["blockData"]), (lvl["reqStarLvl2"], lvl["reqStarLvl3"]))
    for i, lvl in enumerate(endless["nivelData"]):
        key = calibration.endless_key(NAMES[lvl["typeConstelation"]], lvl["typeDifficulty"])
        out[key] = (["--mode", "endless", "--endless-level", str(i + 1)], len(lvl["blockData"]), None)
    return out


def play(exe, resources, level_args, seed, max_sim, power_ups=False, skill="strong"):
    """One headless bot run; its result line as a dict ({"result": "error", ...} when it has none)."""
    data = tempfile.mkdtemp(prefix="calibrate-")
    bot = ["--autoplay", "--bot-skill", skill] + ([] if power_ups else ["--bot-no-powerups"])
    cmd = [exe, "--headless"] + bot + ["--seed", str(seed), "--data-dir", data, "--resources", resources,
                                       "--max-sim-seconds", str(max_sim)] + level_args
    try:
        done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=900)
        lines = [line for line in done.stdout.splitlines() if line.startswith("{")]
        result = json.loads(lines[-1]) if lines else {}
        if "result" not in result:
            result = {"result": "error", "code": done.returncode}
    except (subprocess.TimeoutExpired, ValueError) as e:
        result = {"result": "error", "why": type(e).__name__}
    finally:
        shutil.rmtree(data, ignore_errors=True)
    result["command"] = " ".join([exe, "--headless"] + bot + ["--seed", str(seed)] + level_args)
    return result


def overlay_resources(folder):
    """A resources folder that shares everything with the tree's but its own levels/."""
    res = os.path.join(folder, "resources")
    os.makedirs(os.path.join(res, "levels"))
    src = os.path.join(ROOT, "resources")
    for entry in os.listdir(src):
        if entry != "levels":
            os.symlink(os.path.join(src, entry), os.path.join(res, entry))
    return res


def shipped_levels():
    """The level files as they ship (resources/levels), parsed."""
    folder = os.path.join(ROOT, "resources", "levels")
    with open(os.path.join(folder, "NormalModeEpisodes.json"), encoding="utf-8") as f:
        normal = json.load(f)
    with open(os.path.join(folder, "statesLevels.json"), encoding="utf-8") as f:
        endless = json.load(f)
    return normal, endless


def shipped_fingerprints():
    """{level key: calibration fingerprint} of the shipped levels."""
    normal, endless = shipped_levels()
    out = {}
    for ep in normal["episodesData"]:
        for lvl in ep["levelsData"]:
            key = calibration.normal_key(NAMES[ep["typeConstelation"]], lvl["nivel"])
            out[key] = calibration.fingerprint(lvl["stateLevel"], lvl["blockStartLife"])
    for lvl in endless["nivelData"]:
        out[calibration.endless_key(NAMES[lvl["typeConstelation"]], lvl["typeDifficulty"])] = \
            calibration.fingerprint(lvl, 0)
    return out


def play_all(pool, exe, jobs_list, label):
    """Runs (job key, command line, seed, max sim, power-ups) in the pool; {job key: [results]}."""
    started = time.time()
    futures = {pool.submit(play, exe, os.path.join(ROOT, "resources"), args, seed, max_sim, power_ups): key
               for key, args, seed, max_sim, power_ups in jobs_list}
    print("calibrate: %s, %d runs" % (label, len(futures)), flush=True)
    out = {}
    for n, job in enumerate(concurrent.futures.as_completed(futures), 1):
        r = job.result()
        if r["result"] == "error":
            print("calibrate: no result from: " + r["command"], flush=True)
        out.setdefault(futures[job], []).append(r)
        if n % 500 == 0:
            print("calibrate:   %d of %d runs, %.0f s" % (n, len(futures), time.time() - started), flush=True)
    return out


def play_shipped_levels(pool, exe, seeds, only, max_sim):
    """Every shipped level played with the given seeds: ({key: (args, blocks, fractions)}, {key: runs})."""
    normal, endless = shipped_levels()
    levels = playable_levels(normal, endless)
    keys = sorted(k for k in levels if not only or re.search(only, k))
    runs = play_all(pool, exe, [(k, levels[k][0], seed, max_sim, False) for k in keys for seed in seeds],
                    "levels with seeds %d..%d" % (seeds[0], seeds[-1]))
    return {k: levels[k] for k in keys}, runs


def check(args):
    """Plays every shipped level with seeds 1..10; 0 when each is won and keeps its star thresholds."""
    table = calibration.load()
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        levels, runs = play_shipped_levels(pool, args.exe, list(range(1, 11)), args.only, args.max_sim_seconds)
    failures = []
    prints = shipped_fingerprints()
    for key in sorted(levels):
        wins = sorted(r["score"] for r in runs.get(key, []) if r["result"] == "complete")
        row = table.get(key)
        if row is not None and row.fingerprint != prints[key]:
            failures.append("%s: the calibration table was taken on another layout" % key)
        if not wins:
            failures.append("%s: never won in seeds 1..10" % key)
            continue
        if row is None or not row.runs:
            failures.append("%s: not in the calibration table" % key)
            continue
        if key.startswith("normal/"):
            fractions = levels[key][2]
            blocks = levels[key][1]
            if calibration.star_fractions(wins, blocks) != tuple(fractions):
                failures.append("%s: star thresholds drifted: the bot's winning scores give %s, the level has %s"
                                % (key, calibration.star_fractions(wins, blocks), tuple(fractions)))
    print_goals(level_goals(levels, runs, False))
    for line in failures:
        print("calibrate --check: " + line)
    print("calibrate --check: %d levels played, %d failing" % (len(levels), len(failures)))
    return 1 if failures else 0


def _median(values):
    return statistics.median(values) if values else None


def _fmt(value, fmt="%g"):
    return "-" if value is None else fmt % value


def level_goals(levels, runs, table):
    """The goals read from the levels' runs (and their table printed when `table`)."""
    if table:
        print("\n%-32s %6s %5s %7s %8s" % ("level", "blocks", "wins", "volleys", "seconds"))
    won_volleys, won_seconds, unwon, first_levels = [], [], [], []
    for key in sorted(levels, key=_level_order):
        rs = runs.get(key, [])
        won = [r for r in rs if r["result"] == "complete"]
        volleys = [r["turns"] for r in won]
        seconds = [r["simSeconds"] for r in won]
        if key.startswith("normal/"):
            won_volleys += volleys
            won_seconds += seconds
            if key.endswith("/1"):
                first_levels.append((key, len(won), len(rs)))
        if not won:
            unwon.append(key)
        if table:
            print("%-32s %6d %5s %7s %8s" % (key, levels[key][1], "%d/%d" % (len(won), len(rs)),
                                              _fmt(_median(volleys)), _fmt(_median(seconds), "%.0f")))
    weak = ["%s %d/%d" % f for f in first_levels if f[1] < 0.9 * f[2]]
    mv, ms = _median(won_volleys), _median(won_seconds)
    return [("every level won at least once", not unwon, "never won: %s" % (", ".join(unwon) or "none")),
            ("every episode's level 1 won in 9 of 10 seeds", not weak, "below: %s" % (", ".join(weak) or "none")),
            ("median won Normal level <= 15 volleys and <= 120 s", mv is not None and mv <= 15 and ms <= 120,
             "median %s volleys, %s s over %d won runs" % (_fmt(mv), _fmt(ms, "%.0f"), len(won_volleys)))]


def print_goals(goals):
    print("\ngoals:")
    for name, ok, detail in goals:
        print("  %-4s %s: %s" % ("ok" if ok else "FAIL", name, detail))


def report(args):
    """Plays the shipped levels and whole Endless runs and prints the tables of the content goals."""
    seeds = list(range(args.first_seed, args.first_seed + args.seeds))
    run_seeds = list(range(args.first_seed, args.first_seed + args.run_seeds))
    goals = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        if not args.no_levels:
            levels, runs = play_shipped_levels(pool, args.exe, seeds, args.only, args.max_sim_seconds)
            goals += level_goals(levels, runs, True)
        if not args.no_runs:
            endless_args = ["--mode", "endless"]
            runs = play_all(pool, args.exe, [((seed, pu), endless_args, seed, args.run_seconds, pu)
                                            for seed in run_seeds for pu in (False, True)],
                            "Endless runs with seeds %d..%d, without and with power-ups" % (run_seeds[0],
                                                                                         run_seeds[-1]))
            print("\n%5s %9s %9s %6s  %s" % ("seed", "stages", "stages+pu", "same", "levels drawn (without power-ups)"))
            plain, powered, same = [], [], True
            for seed in run_seeds:
                a, b = runs[(seed, False)][0], runs[(seed, True)][0]
                n = min(len(a.get("drawn", [])), len(b.get("drawn", [])))
                agree = a.get("drawn", [])[:n] == b.get("drawn", [])[:n]
                same = same and agree
                plain.append(a.get("levels", 0))
                powered.append(b.get("levels", 0))
                print("%5d %9d %9d %6s  %s" % (seed, plain[-1], powered[-1], "yes" if agree else "NO",
                                              " ".join(a.get("drawn", []))))
            cleared = sum(1 for n in plain if n >= 1)
            goals.append(("Endless stage 1 cleared in 18 of 20 runs", cleared >= 0.9 * len(plain),
                          "%d of %d" % (cleared, len(plain))))
            goals.append(("Endless median run completes >= 6 stages, the best >= 10",
                          _median(plain) >= 6 and max(plain) >= 10,
                          "median %g, best %d" % (_median(plain), max(plain))))
            goals.append(("Endless median with power-ups higher", _median(powered) > _median(plain),
                          "median %g with power-ups, %g without" % (_median(powered), _median(plain))))
            goals.append(("same levels drawn with and without power-ups", same, "every seed" if same else "differ"))
    print_goals(goals)
    return 0 if all(ok for _, ok, _ in goals) else 1


def _level_order(key):
    kind, name, rest = key.split("/")
    return (kind, name, int(rest) if rest.isdigit() else calibration.DIFFICULTY_NAMES.index(rest))


def skills_of(key):
    """The players a level is calibrated with: Normal levels by the strong and the random player (a
    level that random aim wins is too plain), Endless layouts by the strong one."""
    return ("strong", "random") if key.startswith("normal/") else ("strong",)


def plain_wins(runs):
    return sum(1 for r in runs if r["result"] == "complete" and not r.get("continues", 0))


# The strong player's wins without the continue that a Normal level must reach, from the first
# episode to the last (a share of the seeds), and the random player's wins after which a level past
# the first episodes is made harder.
FLOOR_FIRST, FLOOR_LAST = 0.8, 0.35
RANDOM_CEILING = 0.7
LEAST_EASE = -2


def ease_step(key, runs, episode_of, ease, max_ease, turned):
    """+1 to ease a level, -1 to make it harder, 0 to keep it."""
    strong = runs[(key, "strong")]
    if not key.startswith("normal/"):
        return 1 if not any(r["result"] == "complete" for r in strong) and ease < max_ease else 0
    frac = (episode_of[key] - 1) / (max(episode_of.values()) - 1)
    floor = FLOOR_FIRST + (FLOOR_LAST - FLOOR_FIRST) * frac
    if plain_wins(strong) < floor * len(strong):
        return 1 if ease < max_ease else 0
    random_wins = plain_wins(runs[(key, "random")])
    if episode_of[key] > 5 and random_wins >= RANDOM_CEILING * len(strong) and ease > LEAST_EASE and \
            key not in turned:
        return -1
    return 0


def ease_table(ease):
    return {key: calibration.Row(key, ease=steps) for key, steps in ease.items()}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--exe", default=os.path.join(ROOT, "build", "release", "starvolley"))
    ap.add_argument("--sky", help="constellations.lines.json to use instead of fetching the package")
    ap.add_argument("--seeds", type=int, default=10, help="runs of every level (seeds 1..N)")
    ap.add_argument("--retry-seeds", type=int, default=10, help="runs of a level after it was eased")
    ap.add_argument("--jobs", type=int, default=6, help="bot runs at a time")
    ap.add_argument("--max-ease", type=int, default=4, help="most ease steps of a level")
    ap.add_argument("--max-rounds", type=int, default=6, help="rounds of easing and hardening after the first")
    ap.add_argument("--max-sim-seconds", type=float, default=1200, help="game time after which a run is lost")
    ap.add_argument("--fresh", action="store_true", help="start every level from no ease (default: the table's)")
    ap.add_argument("--only", help="calibrate only the levels whose key matches this regular expression "
                                   "(the others keep their table rows)")
    ap.add_argument("--check", action="store_true", help="play the shipped levels, fail on unwon or drifted ones")
    ap.add_argument("--report", action="store_true", help="play levels and Endless runs, print the goal tables")
    ap.add_argument("--first-seed", type=int, default=1, help="--report: the first seed")
    ap.add_argument("--run-seeds", type=int, default=20, help="--report: Endless runs of each kind")
    ap.add_argument("--run-seconds", type=float, default=3600, help="--report: game time after which a run stops")
    ap.add_argument("--no-levels", action="store_true", help="--report: no level table")
    ap.add_argument("--no-runs", action="store_true", help="--report: no Endless runs")
    args = ap.parse_args()
    if not os.access(args.exe, os.X_OK):
        raise SystemExit("calibrate: no game at %s (build it: cmake --build --preset release --target starvolley)"
                         % args.exe)
    if args.check:
        return check(args)
    if args.report:
        return report(args)

    started = time.time()
    sky_data = sky.load_sky_file(args.sky) if args.sky else sky.fetch_sky_data()
    old = calibration.load()
    ease = {} if args.fresh else {key: row.ease for key, row in old.items()}
    work = tempfile.mkdtemp(prefix="calibrate-")
    resources = overlay_resources(work)
    results = {}  # level key -> the runs at its final ease
    mismatched = []
    try:
        _, normal, endless, _ = levelgen.build(sky_data, ease_table(ease))
        todo = sorted(playable_levels(normal, endless))
        episode_of = {calibration.normal_key(NAMES[ep["typeConstelation"]], lvl["nivel"]): ep["numberEpisode"]
                      for ep in normal["episodesData"] for lvl in ep["levelsData"]}
        turned = set()  # hardened levels that proved too hard: never hardened again
        if args.only:
            todo = [key for key in todo if re.search(args.only, key)]
        round_no = 0
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            played_at = {}  # level key -> fingerprint of the layout its results were taken on
            while todo and round_no <= args.max_rounds:
                _, normal, endless, rows = levelgen.build(sky_data, ease_table(ease))
                levelgen.write_levels(os.path.join(resources, "levels"), normal, endless, quiet=True)
                levels = playable_levels(normal, endless)
                played_at.update({row.level: row.fingerprint for row in rows if row.level in todo})
                seeds = range(1, (args.seeds if round_no == 0 else args.retry_seeds) + 1)
                jobs = {pool.submit(play, args.exe, resources, levels[key][0], seed, args.max_sim_seconds, False,
                                    skill): (key, skill)
                        for key in todo for seed in seeds for skill in skills_of(key)}
                print("calibrate: round %d, %d levels, %d runs" % (round_no, len(todo), len(jobs)), flush=True)
                runs = {(key, skill): [] for key in todo for skill in skills_of(key)}
                for n, job in enumerate(concurrent.futures.as_completed(jobs), 1):
                    key, skill = jobs[job]
                    r = job.result()
                    runs[(key, skill)].append(r)
                    blocks, fractions = levels[key][1], levels[key][2]
                    if r["result"] == "complete" and fractions and \
                            r.get("stars") != calibration.stars(r["score"], blocks, *fractions):
                        mismatched.append(r["command"])
                    if r["result"] == "error":
                        print("calibrate: no result from: " + r["command"], flush=True)
                    if n % 500 == 0:
                        print("calibrate:   %d of %d runs, %.0f s" % (n, len(jobs), time.time() - started), flush=True)
                results.update({key: runs[(key, "strong")] for key in todo})
                steps = {key: ease_step(key, runs, episode_of, ease.get(key, 0), args.max_ease, turned)
                         for key in todo}
                todo = [key for key, step in steps.items() if step]
                for key in todo:
                    if steps[key] > 0 and ease.get(key, 0) < 0:
                        turned.add(key)
                    ease[key] = ease.get(key, 0) + steps[key]
                if todo:
                    print("calibrate: eased or hardened again: %s" % (", ".join(
                        "%s (%d)" % (key, ease.get(key, 0)) for key in todo)), flush=True)
                # Easing a level can change others (no level of an episode asks more than its last):
                # those are played again on their new layout.
                _, _, _, rows = levelgen.build(sky_data, ease_table(ease))
                changed = [row.level for row in rows if row.level in played_at and row.level not in todo
                           and played_at[row.level] != row.fingerprint]
                todo += changed
                round_no += 1
    finally:
        shutil.rmtree(work, ignore_errors=True)

    # The table: fresh results for the levels played, the old rows of the others where still valid.
    _, normal, endless, rows = levelgen.build(sky_data, ease_table(ease))
    for row in rows:
        if row.level in results:
            runs = results[row.level]
            wins = sorted(r["score"] for r in runs if r["result"] == "complete")
            row.runs, row.wins = len(runs), len(wins)
            if wins:
                row.median = float(statistics.median(wins))
                row.p80 = round(calibration.percentile(wins, 0.8), 3)
                if row.level.startswith("normal/"):
                    row.two, row.three = calibration.star_fractions(wins, row.blocks)
        elif row.level in old and old[row.level].fingerprint == row.fingerprint:
            o = old[row.level]
            row.runs, row.wins, row.median, row.p80, row.two, row.three = (o.runs, o.wins, o.median, o.p80, o.two,
                                                                           o.three)
    calibration.save(rows)
    print("wrote " + os.path.relpath(calibration.TABLE))

    # The level files, from the table, exactly as scripts/levels writes them.
    _, normal, endless, rows = levelgen.build(sky_data, calibration.load())
    levelgen.write_levels(os.path.join(ROOT, "resources", "levels"), normal, endless)
    print("\n" + calibration.format_table(rows))
    if mismatched:
        print("calibrate: %d won runs whose stars differ from the star count of their score, e.g. %s" % (
            len(mismatched), mismatched[0]))
    print("calibrate: %.0f s" % (time.time() - started))
    return 1 if any(r.runs and not r.wins for r in rows) else 0


if __name__ == "__main__":
    sys.exit(main())
