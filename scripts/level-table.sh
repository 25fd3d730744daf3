#!/bin/sh
# The difficulty curve in numbers: for every shipped level, the level check's shortest winning
# path and margins, and what the autoplay bot needed over a run of seeds (one full round of the
# level list per seed, from a fresh data folder): wins, pastes and seconds.
#
# Usage: scripts/level-table.sh [ZELVORN [FIRST_SEED [LAST_SEED]]]
#   default: build/app/zelvorn, seeds 1 to 20. Exits 1 unless the bot won every level at every seed.
set -eu

zelvorn=${1:-build/app/zelvorn}
first=${2:-1}
last=${3:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$zelvorn" check >"$work/check.txt" || { cat "$work/check.txt"; exit 1; }

seed=$first
while [ "$seed" -le "$last" ]; do
  "$zelvorn" run --autoplay --quiet --seed "$seed" --data-dir "$work/data-$seed" 2>/dev/null |
    sed -n "s/^autoplay: Level \([0-9]*\): \(won\|lost\) after \([0-9]*\) pastes in \([0-9.]*\) s$/\1 \2 \3 \4/p" \
      >"$work/bot-$seed.txt" || true
  seed=$((seed + 1))
done

seeds=$((last - first + 1))
cat "$work"/bot-*.txt | awk -v seeds="$seeds" -v checkfile="$work/check.txt" '
  BEGIN {
    while ((getline line < checkfile) > 0) {
      if (match(line, /level-[0-9]+\.json/) == 0) continue
      n = substr(line, RSTART + 6, RLENGTH - 11) + 0
      sub(/^[^:]*: winnable in /, "", line)
      path[n] = line + 0
      blocks[n] = "-"; secs[n] = "-"
      if (match(line, /[0-9]+ blocks to spare/)) blocks[n] = substr(line, RSTART, RLENGTH) + 0
      if (match(line, /[0-9.]+ s of countdown/)) secs[n] = substr(line, RSTART, RLENGTH) + 0
      if (n > levels) levels = n
    }
  }
  {
    n = $1
    if ($2 == "won") { wins[n]++; pastes[n] += $3; time[n] += $4; if ($4 > slowest[n]) slowest[n] = $4 }
  }
  END {
    printf "%-5s %5s %6s %7s | %4s %7s %7s %7s\n", "level", "path", "blocks", "seconds", "wins", "pastes", "mean s", "max s"
    printf "%-5s %5s %6s %7s | %4s %7s %7s %7s\n", "", "", "spare", "spare", "", "mean", "", ""
    all = 1
    for (n = 1; n <= levels; n++) {
      w = wins[n] + 0
      if (w < seeds) all = 0
      if (w > 0)
        printf "%-5d %5d %6s %7s | %2d/%d %7.1f %7.1f %7.1f\n", n, path[n], blocks[n], secs[n], w, seeds, pastes[n] / w, time[n] / w, slowest[n]
      else
        printf "%-5d %5d %6s %7s | %2d/%d %7s %7s %7s\n", n, path[n], blocks[n], secs[n], 0, seeds, "-", "-", "-"
    }
    exit all ? 0 : 1
  }'
