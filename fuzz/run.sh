#!/usr/bin/env bash
# Runs each fuzz target for a while from its seed corpus, then prints the executions per target
# and their total. Usage: fuzz/run.sh BUILD_DIR SECONDS PARALLEL TARGET...
# New inputs go to BUILD_DIR/corpus/<target> (the seeds in fuzz/corpus stay as committed); a
# finding is written to BUILD_DIR/findings/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1 seconds=$2 parallel=$3
shift 3

run_one() {
  local build=$1 seconds=$2 target=$3
  mkdir -p "$build/corpus/$target" "$build/findings"
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
    -artifact_prefix="$build/findings/$target-" "$build/corpus/$target" "fuzz/corpus/$target" \
    >"$build/fuzz-$target.log" 2>&1
}
export -f run_one

status=0
printf '%s\n' "$@" | xargs -P "$parallel" -I{} bash -c 'run_one "$@"' _ "$build" "$seconds" {} || status=1

total=0
for target in "$@"; do
  log="$build/fuzz-$target.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  finding=$(grep -m1 -E '^==[0-9]+==ERROR|^SUMMARY|broken promise|Test unit written' "$log" || true)
  [ -z "$runs" ] && [ -z "$finding" ] && finding="did not run, see $log"
  printf '%-14s %12s executions  %s\n' "$target" "${runs:-?}" "${finding:-no finding}"
  total=$((total + ${runs:-0}))
done
printf '%-14s %12s executions\n' "total" "$total"
exit $status
