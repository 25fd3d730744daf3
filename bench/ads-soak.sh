#!/usr/bin/env bash
# Soaks the interstitial cycle headless: a short run of 100 cycles and a long one of CYCLES
# (default 10000) of the level scene at a fixed frame time, one cycle every second after each
# ad (bench/ads-soak/remote_config.json) with short ads: about 4.6 s of game time a cycle, about
# one attempt in four finding no ad (the network fills nine loads in ten, and an unfilled load
# waits its back-off while the next attempt comes 1 s later). Prints, for each run, the scheduler's pending
# jobs at its first and last cycle attempts (and the most at any) and the peak memory
# (/usr/bin/time -v). Neither may grow with the run's length.
#
#   bench/ads-soak.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build}"
cycles="${CYCLES:-10000}"
dt=0.05
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

soak() {
  local name="$1" seconds="$2"
  mkdir -p "$work/$name/data"
  cp bench/ads-soak/remote_config.json "$work/$name/data/"
  /usr/bin/time -v "$build/app/zelvorn" run --scene 0 --dt "$dt" --seconds "$seconds" \
    --settings bench/ads-soak/settings.json --data-dir "$work/$name/data" --trace "$work/$name/trace.jsonl" \
    >/dev/null 2>"$work/$name/time.txt"
  python3 - "$name" "$seconds" "$work/$name/trace.jsonl" "$work/$name/time.txt" <<'PY'
import json, re, sys
name, seconds, trace, timing = sys.argv[1:]
attempts = [json.loads(l) for l in open(trace) if '"ads_attempt"' in l]
shown = sum(1 for l in open(trace) if '"what":"displayed"' in l and '"interstitial"' in l)
peak = re.search(r"Maximum resident set size \(kbytes\): (\d+)", open(timing).read()).group(1)
print(f"{name}: {float(seconds):.0f} s of game time, {len(attempts)} cycle attempts, {shown} interstitials shown, "
      f"scheduler jobs at the first attempt {attempts[0]['jobs']}, at the last {attempts[-1]['jobs']}, "
      f"at most {max(a['jobs'] for a in attempts)}, "
      f"peak memory {peak} kB")
PY
}

soak short "$(python3 -c "print(100 * 4.6)")"
soak long "$(python3 -c "print($cycles * 4.6)")"
