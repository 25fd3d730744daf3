#!/usr/bin/env bash
# Writes the traces, stdout and stderr of the shipped input scripts and of the bot for seeds 1-20
# into OUT, one fresh data folder each, so two builds can be compared byte for byte:
#   scripts/trace-corpus.sh build/app/zelvorn before/ && ... && diff -r before/ after/
set -euo pipefail
zelvorn="$(realpath "$1")"
out="$(realpath -m "$2")"
cd "$(dirname "$0")/.."
mkdir -p "$out"
# A fixed data folder: the device id the analytics report is made from its path.
scratch="${TMPDIR:-/tmp}/zelvorn-trace-corpus"
mkdir -p "$scratch"
trap 'rm -rf "$scratch"' EXIT

run() {  # name, then the arguments of `zelvorn run`
  local name="$1"
  shift
  rm -rf "$scratch/data"
  "$zelvorn" run --data-dir "$scratch/data" --trace "$out/$name.jsonl" "$@" >"$out/$name.out" 2>"$out/$name.err" ||
    echo "exit $?" >>"$out/$name.err"
}

while IFS=$'\t' read -r name args; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  read -r -a extra <<<"$args"
  run "state-$name" "${extra[@]}"
done <docs/screenshots/states.txt
for script in docs/terminal-script.txt docs/terminal-ad-script.txt; do
  run "$(basename "$script" .txt)" --seconds 30 --script "$script"
done
for seed in $(seq 1 20); do
  run "bot-$seed" --autoplay --seed "$seed"
done
