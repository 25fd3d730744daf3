#!/usr/bin/env python3
"""The figures of whole programs, printed as one table beside their goals: the start-up of the
headless runner (with a data folder and on a first launch), the whole game as the bot plays it,
the level scenario at 100 to 100,000 cubes (with its reference results, a tap's frame and frame
1), the level build and memory per cube, a loss at 10,000 cubes and its tail, and the full
default level per frame.

    bench/process_figures.py BUILD_DIR RUNS

Exits 1 when a level run misses its reference results; a figure over its goal is only marked."""
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

build, runs = sys.argv[1], int(sys.argv[2])
zelvorn, level = f"{build}/app/zelvorn", f"{build}/bench/level_bench"
data = tempfile.mkdtemp(prefix="zelvorn-figures-")
rows, failed = [], False


def wall_ms(command):
    times = []
    for _ in range(runs + 1):  # the first run warms the file cache and is dropped
        start = time.perf_counter()
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        times.append((time.perf_counter() - start) * 1e3)
    return statistics.median(times[1:])


def level_run(cubes, frames=600, extra=()):
    """level_bench's key=value figures, and its peak memory in MB, from /usr/bin/time."""
    done = subprocess.run(["/usr/bin/time", "-f", "peak_kb=%M", level, "--cubes", str(cubes), "--frames", str(frames),
                           *extra], capture_output=True, text=True)
    figures = dict(re.findall(r"(\w+)=(\S+)", done.stdout + done.stderr))
    figures["peak_mb"] = int(figures["peak_kb"]) / 1024
    figures["exit"] = done.returncode
    figures["reference_line"] = next((l for l in done.stdout.splitlines() if l.startswith("reference=")), "")
    return figures


def row(name, value, unit, goal=None):
    verdict = "" if goal is None else ("ok" if value <= goal else "OVER GOAL")
    rows.append((name, f"{value:,.2f} {unit}", "" if goal is None else f"<= {goal:,} {unit}", verdict))


def fresh_folder():
    return tempfile.mkdtemp(prefix="zelvorn-first-", dir=data)


def frame_times(command):
    """Each frame's work in us, from the runner's --frame-times file."""
    with tempfile.NamedTemporaryFile(mode="r", suffix=".txt") as out:
        subprocess.run([*command, "--frame-times", out.name], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       check=True)
        return [float(line) for line in out]


def first_launches(frames):
    """Wall ms of `run --frames F` from an empty data folder each time, and frame 2's work in us."""
    walls, second = [], []
    for _ in range(runs + 1):
        folder = fresh_folder()
        start = time.perf_counter()
        times = frame_times([zelvorn, "run", "--frames", str(frames), "--quiet", "--data-dir", folder])
        walls.append((time.perf_counter() - start) * 1e3)
        second.append(times[1])
        shutil.rmtree(folder)
    return statistics.median(walls[1:]), statistics.median(second[1:])


row("zelvorn run --frames 1", wall_ms([zelvorn, "run", "--frames", "1", "--quiet", "--data-dir", data]), "ms", 5)
launch_ms, frame2_us = first_launches(2)
row("first launch (empty data folder): run --frames 2", launch_ms, "ms", 7)
row("first launch (empty data folder): frame 2", frame2_us, "us")
row("zelvorn --help", wall_ms([zelvorn, "--help"]), "ms")

game = []
for _ in range(runs):
    folder = fresh_folder()
    game.append(frame_times([zelvorn, "run", "--autoplay", "--seed", "1", "--quiet", "--data-dir", folder]))
    shutil.rmtree(folder)
row("whole game (run --autoplay --seed 1), us per frame", statistics.median(statistics.fmean(g) for g in game),
    "us", 3)
row("whole game, median frame", statistics.median(statistics.median(g) for g in game), "us")
row("whole game, worst frame", statistics.median(max(g) for g in game), "us")

played = {}
for cubes, goal in ((100, 0.8), (1_000, 0.8), (10_000, 1.0), (100_000, 1.5)):
    results = played[cubes] = [level_run(cubes) for _ in range(runs)]
    row(f"level, {cubes:,} cubes, us per frame", statistics.median(float(r["us_per_frame"]) for r in results), "us",
        goal)
    row(f"level, {cubes:,} cubes, median frame", statistics.median(float(r["median_frame_us"]) for r in results), "us")
    row(f"level, {cubes:,} cubes, tap frame (median of 20)",
        statistics.median(float(r["tap_median_us"]) for r in results), "us", 5)
    row(f"level, {cubes:,} cubes, slowest tap frame", statistics.median(float(r["tap_max_us"]) for r in results), "us",
        5)
    row(f"level, {cubes:,} cubes, frame 1", statistics.median(float(r["first_frame_us"]) for r in results), "us", 20)
    row(f"level, {cubes:,} cubes, build", statistics.median(float(r["build_ms"]) for r in results), "ms",
        250 if cubes == 100_000 else None)
    print(f"{cubes:>7} cubes: {results[0]['reference_line']}")
    failed |= any(r["exit"] != 0 for r in results)

built = {cubes: [level_run(cubes, extra=("--build-only",)) for _ in range(runs)] for cubes in (100, 10_000, 100_000)}
peak_kb = {cubes: statistics.median(float(r["peak_kb"]) for r in results) for cubes, results in built.items()}
for cubes in (10_000, 100_000):
    row(f"memory per cube, {cubes:,} cubes (peak over 100 cubes')", (peak_kb[cubes] - peak_kb[100]) / (cubes - 100),
        "KiB", 1)
row("peak memory, 10,000 cubes", statistics.median(r["peak_mb"] for r in played[10_000]), "MB", 40)
row("build only and quit, 10,000 cubes", wall_ms([level, "--cubes", "10000", "--build-only"]), "ms")
loss = [level_run(10_000, frames=4_000) for _ in range(runs)]
if all("loss_frame_us" in r for r in loss):
    row("loss at 10,000 cubes: its frame", statistics.median(float(r["loss_frame_us"]) for r in loss) / 1e3, "ms", 3)
    row("loss at 10,000 cubes: slowest later frame", statistics.median(float(r["after_max_us"]) for r in loss) / 1e3,
        "ms", 1)
    row("loss at 10,000 cubes: median later frame",
        statistics.median(float(r["after_median_us"]) for r in loss) / 1e3, "ms")
    row("loss at 10,000 cubes: median frame 3 s on (of 4,000)",
        statistics.median(float(r["late_median_us"]) for r in loss), "us", 3)
    row("loss at 10,000 cubes: slowest frame 3 s on", statistics.median(float(r["late_max_us"]) for r in loss), "us")
frames = 36_000  # ten minutes of play
one = wall_ms([zelvorn, "run", "--frames", "1", "--quiet", "--data-dir", data])
many = wall_ms([zelvorn, "run", "--frames", str(frames + 1), "--quiet", "--data-dir", data])
row("full default level, us per frame", (many - one) * 1e3 / frames, "us", 10)

width = max(len(r[0]) for r in rows)
for name, value, goal, verdict in rows:
    print(f"{name:<{width}}  {value:>14}  {goal:>12}  {verdict}")
sys.exit(1 if failed else 0)
