#!/usr/bin/env python3
"""The figures of whole programs, printed as one table beside their goals: the start-up of the
headless runner, the level scenario at 100, 1,000 and 10,000 cubes (with its reference results),
a loss at 10,000 cubes, peak memory, and the full default level per frame.

    bench/process_figures.py BUILD_DIR RUNS

Exits 1 when a level run misses its reference results; a figure over its goal is only marked."""
import re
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


row("zelvorn run --frames 1", wall_ms([zelvorn, "run", "--frames", "1", "--quiet", "--data-dir", data]), "ms", 20)
row("zelvorn --help", wall_ms([zelvorn, "--help"]), "ms")
for cubes, goal in ((100, 3), (1_000, 8), (10_000, 80)):
    results = [level_run(cubes) for _ in range(runs)]
    row(f"level, {cubes:,} cubes, us per frame", statistics.median(float(r["us_per_frame"]) for r in results), "us",
        goal)
    row(f"level, {cubes:,} cubes, median frame", statistics.median(float(r["median_frame_us"]) for r in results), "us")
    row(f"level, {cubes:,} cubes, build", statistics.median(float(r["build_ms"]) for r in results), "ms")
    print(f"{cubes:>6} cubes: {results[0]['reference_line']}")
    failed |= any(r["exit"] != 0 for r in results)
peak = statistics.median(level_run(10_000)["peak_mb"] for _ in range(runs))
row("peak memory, 10,000 cubes", peak, "MB", 40)
row("build only and quit, 10,000 cubes", wall_ms([level, "--cubes", "10000", "--build-only"]), "ms")
loss = [level_run(10_000, frames=1_300) for _ in range(runs)]
if all("loss_frame_us" in r for r in loss):
    row("loss at 10,000 cubes: its frame", statistics.median(float(r["loss_frame_us"]) for r in loss) / 1e3, "ms", 16)
    row("loss at 10,000 cubes: slowest later frame", statistics.median(float(r["after_max_us"]) for r in loss) / 1e3,
        "ms", 8)
    row("loss at 10,000 cubes: median later frame",
        statistics.median(float(r["after_median_us"]) for r in loss) / 1e3, "ms")
frames = 36_000  # ten minutes of play
one = wall_ms([zelvorn, "run", "--frames", "1", "--quiet", "--data-dir", data])
many = wall_ms([zelvorn, "run", "--frames", str(frames + 1), "--quiet", "--data-dir", data])
row("full default level, us per frame", (many - one) * 1e3 / frames, "us", 10)

width = max(len(r[0]) for r in rows)
for name, value, goal, verdict in rows:
    print(f"{name:<{width}}  {value:>14}  {goal:>12}  {verdict}")
sys.exit(1 if failed else 0)
