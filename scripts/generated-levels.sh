#!/bin/sh
# Generated levels as a level author meets them: `zelvorn generate` writes each of levels FIRST to
# LAST, and `zelvorn check` must find it winnable. One line per level: the generator's own line
# (its pastes, modes and the time it took) and the check's verdict.
#
# Usage: scripts/generated-levels.sh [ZELVORN [FIRST [LAST]]]   (default build/app/zelvorn 25 124)
# Exits 1 at the first level that is not written or cannot be won.
set -eu

zelvorn=${1:-build/app/zelvorn}
first=${2:-25}
last=${3:-124}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

n=$first
while [ "$n" -le "$last" ]; do
  written=$("$zelvorn" generate --level "$n" -o "$work/level-$n.json") || exit 1
  echo "$written" | sed "s|$work/||"
  verdict=$("$zelvorn" check "$work/level-$n.json") || { echo "$verdict" | sed "s|$work/||"; exit 1; }
  echo "$verdict" | sed "s|$work/||"
  n=$((n + 1))
done
