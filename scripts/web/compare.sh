#!/usr/bin/env bash
# Plays the same runs with the native program and the WebAssembly one under node, each in a
# data folder of its own, and compares what they leave byte for byte: the trace, the final
# dump and every file of the data folder (stored preferences, the events file, the launch
# counter). Both start from the same install id, which a first launch would draw at random.
# Prints a Markdown table, one run a row, also kept in OUT_DIR.md; exits 1 when any run differs.
#   compare.sh NATIVE_ZELVORN WASM_ZELVORN_JS OUT_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
native="$1"
wasm="$2"
out="$3"
rm -rf "$out"
mkdir -p "$out"
exec > >(tee "$out.md")

cases=()
for script in "$root"/docs/screenshots/scripts/*.txt "$root"/docs/terminal-script.txt "$root"/docs/terminal-ad-script.txt; do
  cases+=("$(basename "$script" .txt)|--script $script")
done
"$root/scripts/web/random-script.py" 26 240 >"$out/random-240s.txt"
cases+=("random-240s (ad lines)|--script $out/random-240s.txt")
for seed in 1 7 42; do
  cases+=("autoplay seed $seed|--autoplay --seed $seed")
done

# run PROGRAM... -- FOLDER ARGS: one headless run whose files all land in FOLDER.
run() {
  local folder="$1" args="$2"
  shift 2
  mkdir -p "$folder/data"
  echo "2a6f0e1c-4d3b-4c8a-9e7f-5b1d2c3e4f60" >"$folder/data/install_id.txt"
  # shellcheck disable=SC2086 # the case's arguments are words
  "$@" run --quiet --assets "$root/assets" --settings "$root/config/settings.json" --data-dir "$folder/data" \
    --trace "$folder/trace.jsonl" --dump "$folder/dump.json" $args >"$folder/stdout.txt" 2>"$folder/stderr.txt" ||
    echo "exit $?" >>"$folder/stdout.txt"
}

status=0
echo "| run | native | wasm | trace lines | identical |"
echo "|---|---|---|---|---|"
for entry in "${cases[@]}"; do
  name="${entry%%|*}"
  args="${entry#*|}"
  slug="$(echo "$name" | tr -c 'a-zA-Z0-9\n' '-')"
  start=$(date +%s.%N)
  run "$out/native/$slug" "$args" "$native"
  mid=$(date +%s.%N)
  run "$out/wasm/$slug" "$args" node --no-experimental-fetch "$wasm"
  end=$(date +%s.%N)
  verdict="yes"
  if ! diff -r "$out/native/$slug" "$out/wasm/$slug" >"$out/$slug.diff" 2>&1; then
    verdict="**no**: see $out/$slug.diff"
    status=1
  fi
  lines=$(wc -l <"$out/native/$slug/trace.jsonl")
  printf '| %s | %.1f s | %.1f s | %s | %s |\n' "$name" "$(awk "BEGIN {print $mid - $start}")" "$(awk "BEGIN {print $end - $mid}")" \
    "$lines" "$verdict"
done
exit $status
