#!/usr/bin/env bash
# The level benchmark: builds level_bench in Release, then for N = 100, 1,000 and 10,000 runs the
# 600 timed frames RUNS times and the whole process of --build-only RUNS times under GNU time,
# and prints the medians: time per frame, level build time, process wall time and peak memory.
#
#   bench/level/run.sh
#
# BUILD_DIR (default build-bench, in the source tree) is the build folder, RUNS (default 3) the
# runs per figure, CUBES (default "100 1000 10000") the level sizes.
set -euo pipefail
cd "$(dirname "$0")/../.."

build="${BUILD_DIR:-build-bench}"
runs="${RUNS:-3}"
read -r -a sizes <<<"${CUBES:-100 1000 10000}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVORN_WINDOW=OFF >/dev/null
cmake --build "$build" --target level_bench >/dev/null
program="$build/bench/level_bench"

gnu_time=""
if [ -x /usr/bin/time ] && /usr/bin/time --version 2>&1 | grep -q "GNU"; then
  gnu_time=/usr/bin/time
else
  echo "GNU time (/usr/bin/time) is missing: the process time and peak memory columns are left out"
fi

# The median of the numbers given, one per argument (the mean of the middle two for an even count).
median() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { m = int((NR + 1) / 2); print (NR % 2 ? v[m] : (v[m] + v[m + 1]) / 2) }'
}

# The value of key=value in a line of the program's output.
field() { grep -o "$1=[^ ]*" <<<"$2" | head -n 1 | cut -d= -f2; }

# GNU time's "h:mm:ss" or "m:ss.ss" as seconds.
seconds() { awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }' <<<"$1"; }

rows=()
for n in "${sizes[@]}"; do
  frame_us=() build_ms=() wall_s=() rss_mb=() outcomes=()
  for ((run = 1; run <= runs; run++)); do
    out="$("$program" --cubes "$n" 2>/dev/null)"
    frames_line="$(grep '^frames=' <<<"$out")"
    frame_us+=("$(field us_per_frame "$frames_line")")
    build_ms+=("$(field build_ms "$out")")
    outcomes+=("cubes_end=$(field cubes_end "$frames_line") hits_total=$(field hits_total "$frames_line") lost_at_frame=$(field lost_at_frame "$out")")
    if [ -n "$gnu_time" ]; then
      report="$("$gnu_time" -v "$program" --cubes "$n" --build-only 2>&1 >/dev/null)"
      wall_s+=("$(seconds "$(sed -n 's/.*Elapsed (wall clock) time.*: //p' <<<"$report")")")
      rss_mb+=("$(sed -n 's/.*Maximum resident set size (kbytes): //p' <<<"$report" | awk '{ printf "%.1f", $1 / 1024 }')")
    fi
  done
  echo "== N=$n: $frames_line"
  grep '^#' <<<"$out"
  if [ "$(printf '%s\n' "${outcomes[@]}" | sort -u | wc -l)" -ne 1 ]; then
    echo "warning: the runs for N=$n did not play alike:" >&2
    printf '  %s\n' "${outcomes[@]}" >&2
  fi
  row="$(printf '%8s %14.2f %10.1f' "$n" "$(median "${frame_us[@]}")" "$(median "${build_ms[@]}")")"
  if [ -n "$gnu_time" ]; then
    row+="$(printf ' %11.2f %11.1f' "$(median "${wall_s[@]}")" "$(median "${rss_mb[@]}")")"
  fi
  rows+=("$row")
done

echo
echo "== Medians of $runs runs (frames: 600 at 1/60 s; process: --build-only under GNU time)"
header="$(printf '%8s %14s %10s' N us_per_frame build_ms)"
[ -n "$gnu_time" ] && header+="$(printf ' %11s %11s' process_s max_rss_MB)"
echo "$header"
printf '%s\n' "${rows[@]}"
