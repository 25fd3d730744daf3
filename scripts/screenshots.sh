#!/usr/bin/env bash
# Plays every state listed in docs/screenshots/states.txt in the window, offscreen, and writes
# docs/screenshots/NAME.png for each. A line of states.txt is NAME<TAB>ARGS, ARGS being what
# `zelvorn play` gets after `--screenshot docs/screenshots/NAME.png`; '#' lines are comments.
#
#   scripts/screenshots.sh [BUILD]                 write the PNGs
#   scripts/screenshots.sh --frame-times [BUILD]   median work per frame of each state at
#                                                  1280x720, as a table; no PNG is kept
set -euo pipefail
cd "$(dirname "$0")/.."

frame_times=false
if [ "${1:-}" = "--frame-times" ]; then
  frame_times=true
  shift
fi
build="${1:-build}"
zelvorn="$build/app/zelvorn"
[ -x "$zelvorn" ] || { echo "no $zelvorn: build first (make build)" >&2; exit 1; }

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

$frame_times && printf '| state | median work per frame (ms) |\n|---|---|\n'
while IFS=$'\t' read -r name args; do
  [ -z "$name" ] || [ "${name:0:1}" = "#" ] && continue
  data="$scratch/data-$name"  # a fresh data folder: every state starts from a first launch
  read -r -a extra <<<"$args"
  if $frame_times; then
    out="$("$zelvorn" play --screenshot "$scratch/$name.png" "${extra[@]}" --data-dir "$data" \
      --width 1280 --height 720 --report-frame-time 2>/dev/null | grep '^frame time:')"
    printf '| %s | %s |\n' "$name" "$(sed -E 's/frame time: median ([0-9.]+) ms.*/\1/' <<<"$out")"
  else
    "$zelvorn" play --screenshot "docs/screenshots/$name.png" "${extra[@]}" --data-dir "$data" >/dev/null 2>&1 ||
      { echo "state $name failed: $zelvorn play --screenshot docs/screenshots/$name.png $args" >&2; exit 1; }
    echo "docs/screenshots/$name.png"
  fi
done <docs/screenshots/states.txt
