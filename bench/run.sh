#!/usr/bin/env bash
# Builds the benchmark programs in Release and runs every one of them, then prints a summary:
# the time per iteration of each benchmark beside its goal, where it has one.
#
#   bench/run.sh [extra Google Benchmark flags, e.g. --benchmark_repetitions=5]
#
# BUILD_DIR (default build-bench) is the build folder; MIN_TIME (default 0.2) the seconds each
# benchmark runs at least. With repetitions the summary shows the median. Then the figures of
# whole programs (start-up, the level scenario, a loss, memory), each the median of RUNS runs.
set -euo pipefail
cd "$(dirname "$0")/.."

build="${BUILD_DIR:-build-bench}"
min_time="${MIN_TIME:-0.2}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVORN_BENCH=ON -DZELVORN_WINDOW=OFF >/dev/null
cmake --build "$build" --target bench/all zelvorn

results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT

failed=()
mapfile -t programs < <(find "$build/bench" -path '*/CMakeFiles' -prune -o -type f -executable -print | sort)
[ ${#programs[@]} -gt 0 ] || { echo "no benchmark programs under $build/bench" >&2; exit 1; }
for program in "${programs[@]}"; do
  name="$(basename "$program")"
  echo "== $name"
  # Google Benchmark 1.7 takes the minimum time as plain seconds ("0.2", not "0.2s"). Debian's
  # library was built without NDEBUG and says so on every run; our programs are Release builds.
  if ! "$program" --benchmark_min_time="$min_time" --benchmark_out="$results/$name.json" \
      --benchmark_out_format=json "$@" 2>&1 | grep -v '^\*\*\*WARNING\*\*\* Library was built as DEBUG'; then
    failed+=("$name")
  fi
done

echo
echo "== Summary (time per iteration; goal where the benchmark sets one)"
python3 - "$results" <<'PY'
import json, pathlib, sys

to_us = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
rows = []
for path in sorted(pathlib.Path(sys.argv[1]).glob("*.json")):
    runs = json.loads(path.read_text()).get("benchmarks", [])
    has_median = any(r.get("aggregate_name") == "median" for r in runs)
    for r in runs:
        if r.get("error_occurred"):
            rows.append((r["run_name"], "error: " + r.get("error_message", "?"), "", ""))
            continue
        if r.get("run_type") == "aggregate" and r.get("aggregate_name") != "median":
            continue
        if has_median and r.get("run_type") != "aggregate":
            continue
        us = r["real_time"] * to_us[r.get("time_unit", "ns")]
        goal = r.get("goal_us")
        verdict = "" if goal is None else ("ok" if us < goal else "OVER GOAL")
        rows.append((r["run_name"], f"{us:,.1f} us", "" if goal is None else f"< {goal:,.0f} us", verdict))
if not rows:
    print("(no results)")
width = max((len(r[0]) for r in rows), default=0)
for name, time, goal, verdict in rows:
    print(f"{name:<{width}}  {time:>14}  {goal:>12}  {verdict}")
PY

echo
echo "== Whole programs (median of RUNS, default 5; goal where there is one)"
python3 bench/process_figures.py "$build" "${RUNS:-5}" || failed+=("process figures")

if [ ${#failed[@]} -gt 0 ]; then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
