"""Headless bot runs of the game for the calibrator, many at a time, each in a process of its own, with
their results kept on disk.

A run is named by what decides its play: the game's build (the executable's bytes), the resources it
reads (the configuration files, and of the level files only the record played: a Normal level, an
Endless level, or the whole Endless pool for a whole run), its command line and its seed. A run
asked for again with the same name is read back from build/calibrate-cache/ instead of played.
"""

import concurrent.futures
import hashlib
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CACHE = os.path.join(ROOT, "build", "calibrate-cache")
SKILLS = ("strong", "casual", "random")
# The game's warnings that a volley could not end by itself.
FROZEN_WARNING = "ball stuck in flight"
OUTSIDE_WARNING = "ball out of the field"
# Real seconds after which a run's process is given up.
PROCESS_TIMEOUT = 1800
# Star thresholds do not change how a level plays: a level whose stars moved keeps its runs (kept
# without their stars, which the reader counts from the score).
NOT_PLAYED = ("reqStarLvl2", "reqStarLvl3")


class Run:
    """One bot run: a level or a whole Endless run, a player, a seed."""

    def __init__(self, args, seed, skill="strong", power_ups=False, max_sim=None):
        self.args = list(args)
        self.seed = seed
        self.skill = skill
        self.power_ups = power_ups
        self.max_sim = max_sim  # None: the game's own limit for a headless run

    def command(self, exe, resources, data):
        cmd = [exe, "--headless", "--autoplay", "--bot-skill", self.skill, "--seed", str(self.seed),
               "--data-dir", data, "--resources", resources]
        if not self.power_ups:
            cmd.append("--bot-no-powerups")
        if self.max_sim is not None:
            cmd += ["--max-sim-seconds", str(self.max_sim)]
        return cmd + self.args


def _digest(*parts):
    h = hashlib.sha1()
    for part in parts:
        h.update(part if isinstance(part, bytes) else json.dumps(part, sort_keys=True).encode("utf-8"))
        h.update(b"\0")
    return h.hexdigest()


def _file_digest(path):
    h = hashlib.sha1()
    with open(path, "rb") as f:
        for chunk in iter(lambda: f.read(1 << 20), b""):
            h.update(chunk)
    return h.hexdigest()


class Runner:
    """Plays runs `jobs` at a time with one build and one resources folder."""

    def __init__(self, exe, resources, jobs, use_cache=True):
        self.exe = exe
        self.resources = resources
        self.jobs = jobs
        self.use_cache = use_cache
        self.build_id = _file_digest(exe)
        self.config_id = self._config_digest()
        self._levels = None
        self._lock = threading.Lock()

    def _config_digest(self):
        """Every resource file but the level files."""
        parts = []
        for folder, dirs, files in os.walk(self.resources, followlinks=True):
            dirs[:] = sorted(d for d in dirs if os.path.relpath(os.path.join(folder, d), self.resources) != "levels")
            for name in sorted(files):
                path = os.path.join(folder, name)
                parts.append((os.path.relpath(path, self.resources), _file_digest(path)))
        return _digest(parts)

    def _level_files(self):
        with self._lock:
            if self._levels is None:
                folder = os.path.join(self.resources, "levels")
                with open(os.path.join(folder, "NormalModeEpisodes.json"), encoding="utf-8") as f:
                    normal = json.load(f)
                with open(os.path.join(folder, "statesLevels.json"), encoding="utf-8") as f:
                    endless = json.load(f)
                self._levels = (normal, endless)
            return self._levels

    def _level_id(self, args):
        """What the run reads of the level files."""
        normal, endless = self._level_files()
        opts = dict(zip(args[::2], args[1::2]))
        if opts.get("--mode") == "normal":
            for ep in normal["episodesData"]:
                if str(ep["numberEpisode"]) == opts.get("--episode", "1"):
                    for lvl in ep["levelsData"]:
                        if str(lvl["nivel"]) == opts.get("--level", "1"):
                            played = {k: v for k, v in lvl.items() if k not in NOT_PLAYED}
                            return _digest(ep["typeConstelation"], played)
            return _digest(normal)
        if "--endless-level" in opts:
            return _digest(endless["nivelData"][int(opts["--endless-level"]) - 1])
        return _digest(endless)

    def _name(self, run):
        return _digest(self.build_id, self.config_id, self._level_id(run.args), run.args, run.seed, run.skill,
                       run.power_ups, run.max_sim)

    def play(self, run):
        """The run's result line as a dict, with "frozen" and "outside" when the game had to end a
        volley itself; {"result": "error", ...} when it printed none."""
        name = self._name(run)
        path = os.path.join(CACHE, name[:2], name + ".json")
        if self.use_cache and os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                cached = json.load(f)
            # The stars of a kept run were counted with the thresholds of its day: dropped.
            cached.pop("stars", None)
            return cached
        data = tempfile.mkdtemp(prefix="calibrate-")
        try:
            done = subprocess.run(run.command(self.exe, self.resources, data), stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, text=True, timeout=PROCESS_TIMEOUT)
            lines = [line for line in done.stdout.splitlines() if line.startswith("{")]
            result = json.loads(lines[-1]) if lines else {}
            if "result" not in result:
                result = {"result": "error", "code": done.returncode}
            result["frozen"] = FROZEN_WARNING in done.stderr
            result["outside"] = OUTSIDE_WARNING in done.stderr
        except (subprocess.TimeoutExpired, ValueError) as e:
            return {"result": "error", "why": type(e).__name__}
        finally:
            shutil.rmtree(data, ignore_errors=True)
        if result["result"] != "error":
            os.makedirs(os.path.dirname(path), exist_ok=True)
            temp = path + ".%d.tmp" % threading.get_ident()
            with open(temp, "w", encoding="utf-8") as f:
                json.dump({k: v for k, v in result.items() if k != "stars"}, f)
            os.replace(temp, path)
        return result

    def play_all(self, runs, label):
        """{key: [results]} for a dict {key: [Run]}, every run played (or read back) once."""
        todo = [(key, run) for key, rs in runs.items() for run in rs]
        started = time.time()
        print("calibrate: %s, %d runs" % (label, len(todo)), flush=True)
        out = {key: [] for key in runs}
        with concurrent.futures.ThreadPoolExecutor(max_workers=self.jobs) as pool:
            futures = {pool.submit(self.play, run): (key, run) for key, run in todo}
            for n, job in enumerate(concurrent.futures.as_completed(futures), 1):
                key, run = futures[job]
                r = job.result()
                if r["result"] == "error":
                    print("calibrate: no result from: " + " ".join(run.command(self.exe, self.resources, "DIR")),
                          flush=True)
                r["seed"] = run.seed
                out[key].append(r)
                if n % 1000 == 0:
                    print("calibrate:   %d of %d runs, %.0f s" % (n, len(todo), time.time() - started), flush=True)
        for results in out.values():
            results.sort(key=lambda r: r["seed"])
        print("calibrate:   done in %.0f s" % (time.time() - started), flush=True)
        return out
