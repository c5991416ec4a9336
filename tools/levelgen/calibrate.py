#!/usr/bin/env python3
"""Calibrates every level with the game's bot and rewrites the level files.

Each level (Normal, and Endless through --endless-level) is played by `starvolley --headless
--autoplay` with seeds 1..10. A level the bot never wins is eased (fewer bricks, and for Normal
levels one hit point and one difficulty step less, see calibration.EASE_DENSITY) and played again,
up to --max-ease steps. Then the star fractions of every won Normal level are set from its winning
scores (two stars at their median, three at their 80th percentile), the table is written to
calibration.tsv, and the level files are generated from it exactly as scripts/levels does.

    calibrate.py [--exe build/release/starvolley] [--sky FILE] [--seeds 10] [--retry-seeds 10]
                 [--jobs 10] [--max-ease 4] [--fresh] [--only REGEX]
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


def play(exe, resources, level_args, seed, max_sim):
    """One headless bot run; its result line as a dict ({"result": "error", ...} when it has none)."""
    data = tempfile.mkdtemp(prefix="calibrate-")
    cmd = [exe, "--headless", "--autoplay", "--seed", str(seed), "--data-dir", data, "--resources", resources,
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
    result["command"] = " ".join([exe, "--headless", "--autoplay", "--seed", str(seed)] + level_args)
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


def ease_table(ease):
    return {key: calibration.Row(key, ease=steps) for key, steps in ease.items()}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--exe", default=os.path.join(ROOT, "build", "release", "starvolley"))
    ap.add_argument("--sky", help="constellations.lines.json to use instead of fetching the package")
    ap.add_argument("--seeds", type=int, default=10, help="runs of every level (seeds 1..N)")
    ap.add_argument("--retry-seeds", type=int, default=10, help="runs of a level after it was eased")
    ap.add_argument("--jobs", type=int, default=10, help="bot runs at a time")
    ap.add_argument("--max-ease", type=int, default=4, help="most ease steps of a level")
    ap.add_argument("--max-sim-seconds", type=float, default=1200, help="game time after which a run is lost")
    ap.add_argument("--fresh", action="store_true", help="start every level from no ease (default: the table's)")
    ap.add_argument("--only", help="calibrate only the levels whose key matches this regular expression "
                                   "(the others keep their table rows)")
    args = ap.parse_args()
    if not os.access(args.exe, os.X_OK):
        raise SystemExit("calibrate: no game at %s (build it: cmake --build --preset release --target starvolley)"
                         % args.exe)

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
        if args.only:
            todo = [key for key in todo if re.search(args.only, key)]
        round_no = 0
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            while todo:
                _, normal, endless, _ = levelgen.build(sky_data, ease_table(ease))
                levelgen.write_levels(os.path.join(resources, "levels"), normal, endless, quiet=True)
                levels = playable_levels(normal, endless)
                seeds = range(1, (args.seeds if round_no == 0 else args.retry_seeds) + 1)
                jobs = {pool.submit(play, args.exe, resources, levels[key][0], seed, args.max_sim_seconds):
                        (key, seed) for key in todo for seed in seeds}
                print("calibrate: round %d, %d levels, %d runs" % (round_no, len(todo), len(jobs)), flush=True)
                runs = {key: [] for key in todo}
                for n, job in enumerate(concurrent.futures.as_completed(jobs), 1):
                    key, _ = jobs[job]
                    r = job.result()
                    runs[key].append(r)
                    blocks, fractions = levels[key][1], levels[key][2]
                    if r["result"] == "complete" and fractions and \
                            r.get("stars") != calibration.stars(r["score"], blocks, *fractions):
                        mismatched.append(r["command"])
                    if r["result"] == "error":
                        print("calibrate: no result from: " + r["command"], flush=True)
                    if n % 500 == 0:
                        print("calibrate:   %d of %d runs, %.0f s" % (n, len(jobs), time.time() - started), flush=True)
                results.update(runs)
                unwon = [key for key in todo if not any(r["result"] == "complete" for r in runs[key])]
                todo = [key for key in unwon if ease.get(key, 0) < args.max_ease]
                for key in todo:
                    ease[key] = ease.get(key, 0) + 1
                if unwon:
                    print("calibrate: never won, eased again: %s" % (", ".join(
                        "%s (%d)" % (key, ease.get(key, 0)) for key in unwon)), flush=True)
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
