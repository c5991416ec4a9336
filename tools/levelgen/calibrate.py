#!/usr/bin/env python3
"""Calibrates every level with the game's bot and rewrites the level files; checks and reports.

Each level (Normal, and Endless through --endless-level) is played by `starvolley --headless
--autoplay` with seeds 1..20, Normal levels by the strong player and on seeds 1..40 by the random
one. A Normal level that the strong player wins without the continue in fewer seeds than its episode
asks (8 in 10 in the first episode down to 3 or 4 in the last), or an Endless one it never wins, is
eased (fewer bricks, and for Normal levels one hit point and one difficulty step less, see
calibration.EASE_DENSITY) and played again, up to --max-ease steps; a Normal level from the sixth
episode on that random aim wins too often (5 in 10 in the sixth episode, down to 1 in 4 in the last)
or from the eleventh on that the strong player wins too often (every time in the eleventh episode,
3 in 4 in the last) is made harder the same way (up to three steps, never again once that proved
too hard). Then the strong, the casual and the random player play every Normal level on the same
seeds, the strong and the casual player on more (up to --max-star-seeds) for a level where they have
fewer than calibration.STAR_WINS wins and the random one always on --max-star-seeds, and the star
thresholds are set from their scores (calibration.score_thresholds); the table is written to
calibration.tsv, and the level files are generated from it exactly as scripts/levels does.

    calibrate.py [--exe build/release/starvolley] [--sky FILE] [--seeds 20] [--retry-seeds 20]
                 [--jobs 6] [--max-ease 4] [--max-star-seeds 60] [--fresh] [--only REGEX]
    calibrate.py --check [--jobs N] [--first-seed 1001] [--seeds 10] [--run-seeds 10]
    calibrate.py --report [--jobs N] [--first-seed 1001] [--seeds 10] [--run-seeds 20]

--check and --report play on seeds the calibration never uses (from 1001 by default) and print each
goal of the content with its figure (see goals.py): every shipped Normal level, every Endless level
at the stages where a run draws it and at their strength, by the strong and the random player
(--report: and the casual one), without power-ups; and whole Endless runs of the three players
without and with power-ups. --check fails when a goal is not met or the calibration table was taken
on other layouts. Runs are kept in build/calibrate-cache/ by build, level and seed (--no-cache plays
them again).
"""

import argparse
import json
import math
import os
import re
import shutil
import statistics
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import botruns  # noqa: E402
import calibration  # noqa: E402
import goals  # noqa: E402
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


def table_failures():
    """The levels whose calibration table row was taken on another layout than the shipped one."""
    table = calibration.load()
    return ["%s: the calibration table was taken on another layout" % key
            for key, fp in sorted(shipped_fingerprints().items()) if key in table and table[key].fingerprint != fp]


def play_goals(args, level_skills, run_seeds):
    normal, endless = shipped_levels()
    runner = botruns.Runner(args.exe, os.path.join(ROOT, "resources"), args.jobs, not args.no_cache)
    seeds = list(range(args.first_seed, args.first_seed + args.seeds))
    runs = list(range(args.first_seed, args.first_seed + (args.run_seeds or run_seeds)))
    found = goals.Play(runner, normal, endless, NAMES, seeds, runs, level_skills, args.only).play()
    goals.print_tables(found)
    return goals.goals(found)


def check(args):
    """Plays the shipped content on the check seeds; 0 when every goal is met."""
    found = play_goals(args, ("strong", "random"), 10)
    goals.print_goals(found)
    layouts = table_failures()
    for line in layouts:
        print("calibrate --check: " + line)
    failures = layouts + [name for name, ok, _ in found if not ok]
    print("calibrate --check: %d goals, %d failing" % (len(found), len(failures)))
    return 1 if failures else 0


def report(args):
    """Plays the shipped content with the three players and prints the goal tables."""
    found = play_goals(args, botruns.SKILLS, 20)
    goals.print_goals(found)
    return 0 if all(ok for _, ok, _ in found) else 1


def star_wins(args, resources, levels, keys):
    """{level key: (strong, casual, random winning scores, random runs)} of the Normal levels `keys`,
    on the calibration seeds and more where a player has too few wins; random aim always on
    --max-star-seeds, for a floor read on its runs."""
    runner = botruns.Runner(args.exe, resources, args.jobs, not args.no_cache)
    played = {(key, skill): 0 for key in keys for skill in botruns.SKILLS}
    wins = {k: [] for k in played}
    want = {k: args.max_star_seeds if k[1] == "random" else args.seeds for k in played}
    while True:
        batch = {k: [botruns.Run(levels[k[0]][0], seed, k[1], max_sim=args.max_sim_seconds)
                     for seed in range(played[k] + 1, want[k] + 1)] for k in played if want[k] > played[k]}
        if not batch:
            break
        for k, rs in runner.play_all(batch, "stars, %d level and player pairs" % len(batch)).items():
            wins[k] += [r["score"] for r in rs if r["result"] == "complete"]
            played[k] = want[k]
        for key in keys:
            for skill in ("strong", "casual"):
                k = (key, skill)
                if len(wins[k]) < calibration.STAR_WINS and played[k] < args.max_star_seeds:
                    rate = max(len(wins[k]) / played[k], 0.1)
                    more = math.ceil((calibration.STAR_WINS - len(wins[k])) / rate / 10) * 10
                    want[k] = min(played[k] + more, args.max_star_seeds)
    short = sorted(k for k in played if k[1] != "random" and len(wins[k]) < calibration.STAR_WINS)
    if short:
        print("calibrate: fewer than %d wins in %d seeds: %s" % (calibration.STAR_WINS, args.max_star_seeds, ", ".join(
            "%s %s %d" % (key, skill, len(wins[(key, skill)])) for key, skill in short)), flush=True)
    return {key: tuple(wins[(key, skill)] for skill in botruns.SKILLS) + (played[(key, "random")],) for key in keys}


def skills_of(key):
    """The players a level is calibrated with: Normal levels by the strong and the random player (a
    level that random aim wins is too plain), Endless layouts by the strong one."""
    return ("strong", "random") if key.startswith("normal/") else ("strong",)


def plain_wins(runs):
    return sum(1 for r in runs if r["result"] == "complete" and not r.get("continues", 0))


# The strong player's wins without the continue that a Normal level must reach, from the first
# episode to the last (a share of the seeds), and the random player's wins after which a level past
# the first episodes is made harder, from the sixth episode to the last: random aim should win a
# late level a good deal less often than an early one. Past the first ten episodes a level the
# strong player wins too often is made harder too (every time in the eleventh episode, 3 in 4 in the
# last), so that the game grows harder across its episodes for a good player as well.
FLOOR_FIRST, FLOOR_LAST = 0.8, 0.35
RANDOM_CEILING_FIRST, RANDOM_CEILING_LAST = 0.5, 0.25
FIRST_HARDENED_EPISODE = 6
STRONG_CEILING_FIRST, STRONG_CEILING_LAST = 1.0, 0.75
FIRST_STRONG_HARDENED_EPISODE = 11
RANDOM_SEEDS_FACTOR = 2
LEAST_EASE = -3


def ease_step(key, runs, episode_of, ease, max_ease, turned):
    """+1 to ease a level, -1 to make it harder, 0 to keep it."""
    strong = runs[(key, "strong")]
    if not key.startswith("normal/"):
        return 1 if not any(r["result"] == "complete" for r in strong) and ease < max_ease else 0
    frac = (episode_of[key] - 1) / (max(episode_of.values()) - 1)
    floor = FLOOR_FIRST + (FLOOR_LAST - FLOOR_FIRST) * frac
    if plain_wins(strong) < floor * len(strong):
        return 1 if ease < max_ease else 0
    # An eased level that the strong player now wins every time (its layout changed under it) is
    # eased one step less.
    if ease > 0 and plain_wins(strong) == len(strong) and key not in turned:
        return -1
    if ease <= LEAST_EASE or key in turned:
        return 0
    random_wins = plain_wins(runs[(key, "random")])
    if random_wins >= ceiling(episode_of, key, FIRST_HARDENED_EPISODE, RANDOM_CEILING_FIRST,
                              RANDOM_CEILING_LAST) * len(runs[(key, "random")]):
        return -1
    if plain_wins(strong) >= ceiling(episode_of, key, FIRST_STRONG_HARDENED_EPISODE, STRONG_CEILING_FIRST,
                                     STRONG_CEILING_LAST) * len(strong):
        return -1
    return 0


def ceiling(episode_of, key, first_episode, first, last):
    """The share of wins from which a level is made harder: falling from `first` in `first_episode` to
    `last` in the last episode; none (above every share) before `first_episode`."""
    final = max(episode_of.values())
    if episode_of[key] < first_episode:
        return math.inf
    late = (episode_of[key] - first_episode) / max(1, final - first_episode)
    return first + (last - first) * late


def ease_table(ease):
    return {key: calibration.Row(key, ease=steps) for key, steps in ease.items()}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--exe", default=os.path.join(ROOT, "build", "release", "starvolley"))
    ap.add_argument("--sky", help="constellations.lines.json to use instead of fetching the package")
    ap.add_argument("--seeds", type=int, help="runs of every level (seeds 1..N; default 20, --check and "
                                              "--report: 10 from --first-seed)")
    ap.add_argument("--retry-seeds", type=int, default=20, help="runs of a level after it was eased")
    ap.add_argument("--jobs", type=int, default=6, help="bot runs at a time")
    ap.add_argument("--max-ease", type=int, default=4, help="most ease steps of a level")
    ap.add_argument("--max-rounds", type=int, default=6, help="rounds of easing and hardening after the first")
    ap.add_argument("--max-sim-seconds", type=float, default=1200, help="game time after which a run is lost")
    ap.add_argument("--fresh", action="store_true", help="start every level from no ease (default: the table's)")
    ap.add_argument("--only", help="calibrate only the levels whose key matches this regular expression "
                                   "(the others keep their table rows)")
    ap.add_argument("--max-star-seeds", type=int, default=60,
                    help="most seeds a level is played on for its star thresholds")
    ap.add_argument("--no-cache", action="store_true", help="play every run again (default: runs of the same "
                                                          "build, level and seed are read back)")
    ap.add_argument("--check", action="store_true", help="play the shipped content on the check seeds, fail "
                                                        "when a goal is not met")
    ap.add_argument("--report", action="store_true", help="play the shipped content with the three players, "
                                                         "print the goal tables")
    ap.add_argument("--first-seed", type=int, default=goals.CHECK_SEED,
                    help="--check, --report: the first seed (calibration plays seeds from 1)")
    ap.add_argument("--run-seeds", type=int, help="--check, --report: whole Endless runs of each player and "
                                                 "kind (default 10, 20 for --report)")
    args = ap.parse_args()
    if not os.access(args.exe, os.X_OK):
        raise SystemExit("calibrate: no game at %s (build it: cmake --build --preset release --target starvolley)"
                         % args.exe)
    if args.check or args.report:
        args.seeds = args.seeds or 10
    else:
        args.seeds = args.seeds or 20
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
        hardened = set()  # levels hardened this calibration
        if args.only:
            todo = [key for key in todo if re.search(args.only, key)]
        round_no = 0
        played_at = {}  # level key -> fingerprint of the layout its results were taken on
        while todo:
            _, normal, endless, rows = levelgen.build(sky_data, ease_table(ease))
            levelgen.write_levels(os.path.join(resources, "levels"), normal, endless, quiet=True)
            levels = playable_levels(normal, endless)
            played_at.update({row.level: row.fingerprint for row in rows if row.level in todo})
            count = args.seeds if round_no == 0 else args.retry_seeds
            # Random aim is read on twice the seeds: its wins come in runs of luck, and a level it wins
            # half the time can look hard on twenty seeds.
            seeds = {"strong": range(1, count + 1), "random": range(1, RANDOM_SEEDS_FACTOR * count + 1)}
            # A runner a round: it reads the level files of the round.
            runner = botruns.Runner(args.exe, resources, args.jobs, not args.no_cache)
            batch = {(key, skill): [botruns.Run(levels[key][0], seed, skill, max_sim=args.max_sim_seconds)
                                    for seed in seeds[skill]] for key in todo for skill in skills_of(key)}
            runs = runner.play_all(batch, "round %d, %d levels" % (round_no, len(todo)))
            for (key, _), rs in runs.items():
                blocks, fractions = levels[key][1], levels[key][2]
                mismatched += ["%s seed %d" % (key, r["seed"]) for r in rs if r["result"] == "complete" and fractions
                               and "stars" in r and r["stars"] != calibration.stars(r["score"], blocks, *fractions)]
            results.update({key: runs[(key, "strong")] for key in todo})
            steps = {key: ease_step(key, runs, episode_of, ease.get(key, 0), args.max_ease, turned) for key in todo}
            if round_no == args.max_rounds:  # the levels stay as they were played
                break
            todo = [key for key, step in steps.items() if step]
            for key in todo:
                if steps[key] > 0 and (ease.get(key, 0) < 0 or key in hardened):
                    turned.add(key)
                if steps[key] < 0:
                    hardened.add(key)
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
        # The final layouts, played by the three players for the star thresholds.
        _, normal, endless, _ = levelgen.build(sky_data, ease_table(ease))
        levelgen.write_levels(os.path.join(resources, "levels"), normal, endless, quiet=True)
        stars = star_wins(args, resources, playable_levels(normal, endless),
                          sorted(key for key in results if key.startswith("normal/")))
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
                if row.level.startswith("normal/") and stars[row.level][0]:
                    strong, casual, random_wins, random_runs = stars[row.level]
                    strong, casual = sorted(strong), sorted(casual)
                    row.median = float(statistics.median(casual or strong))
                    row.p80 = round(calibration.percentile(strong, calibration.STRONG_THREE), 3)
                    row.two, row.three = calibration.star_fractions(strong, casual, random_wins, row.blocks,
                                                                    random_runs)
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
