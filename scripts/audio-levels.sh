#!/usr/bin/env bash
# Plays every state of docs/screenshots/states.txt in the window with SDL's disk audio driver and
# prints, as a table, the peak and RMS level of what the game sent to the sound card (sox stats
# on the raw float stream). A peak under 0 dBFS means no sample reached full scale.
#
#   scripts/audio-levels.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build}"
zelvorn="$build/app/zelvorn"
[ -x "$zelvorn" ] || { echo "no $zelvorn: build first (make build)" >&2; exit 1; }
command -v sox >/dev/null || { echo "no sox: run scripts/install-deps.sh" >&2; exit 1; }

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

printf '| state | seconds | peak (dBFS) | RMS (dBFS) | samples at full scale |\n|---|---|---|---|---|\n'
while IFS=$'\t' read -r name args; do
  [ -z "$name" ] || [ "${name:0:1}" = "#" ] && continue
  read -r -a extra <<<"$args"
  export SDL_DISKAUDIOFILE="$scratch/$name.raw"
  "$zelvorn" play --screenshot "$scratch/$name.png" "${extra[@]}" --data-dir "$scratch/data-$name" >/dev/null 2>&1 ||
    { echo "state $name failed" >&2; exit 1; }
  raw=(-t raw -r 48000 -e floating-point -b 32 -c 2 "$SDL_DISKAUDIOFILE")
  stats="$(sox "${raw[@]}" -n stats 2>&1)"
  # The first figure after the name: both channels together where sox splits them.
  field() { awk -v f="$1" 'index($0, f) == 1 { split(f, words, " "); print $(length(words) + 1) }' <<<"$stats"; }
  # Samples whose magnitude is 1.0 or more: sox's own count only covers the loudest value.
  full="$(od -An -v -f -w4 "$SDL_DISKAUDIOFILE" | awk '{ if ($1 >= 1.0 || $1 <= -1.0) n++ } END { print n + 0 }')"
  printf '| %s | %s | %s | %s | %s |\n' "$name" "$(field 'Length s')" "$(field 'Pk lev dB')" "$(field 'RMS lev dB')" "$full"
done <docs/screenshots/states.txt
