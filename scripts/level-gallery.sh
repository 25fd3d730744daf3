#!/bin/sh
# The start of every shipped level as a player first sees it, in the portrait window, under
# docs/levels/ (level-N.png), and one contact sheet of them all (docs/levels/all-levels.png).
# Needs a display; without one it runs itself under xvfb-run.
#
# Usage: scripts/level-gallery.sh [ZELVORN]   (default: build/app/zelvorn)
set -eu

zelvorn=${1:-build/app/zelvorn}
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
out=docs/levels
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
cp -r assets "$work/assets"
count=$(ls assets/templates/levels/level-*.json | wc -l)

pictures=""
n=1
while [ "$n" -le "$count" ]; do
  # The level scene as it stands, starting at level n as a stored level index would, and shown
  # past the loading screen.
  python3 - "$work/assets/scenes" "$n" <<'PY'
import json, sys
folder, level = sys.argv[1], int(sys.argv[2])
scene = json.load(open(f"{folder}/level.json"))
def visit(node):
    if isinstance(node, dict):
        if node.get("type") == "LevelSystem":
            node["fields"]["currentLevelIndex"] = level - 1
        if node.get("type") == "TutorialManager":  # a returning player's start
            node.setdefault("fields", {})["state"] = 1
        for value in node.values():
            visit(value)
    elif isinstance(node, list):
        for value in node:
            visit(value)
visit(scene)
json.dump(scene, open(f"{folder}/level-{level}.json", "w"))
PY
  SDL_AUDIODRIVER=dummy "$zelvorn" play --width 270 --height 480 --frames 150 --assets "$work/assets" \
    --scene "scenes/level-$n.json" --data-dir "$work/data-$n" --screenshot "$out/level-$n.png" >/dev/null 2>&1
  pictures="$pictures $out/level-$n.png"
  n=$((n + 1))
done
# shellcheck disable=SC2086
python3 scripts/contact-sheet.py "$out/all-levels.png" 6 $pictures
echo "wrote $count levels and $out/all-levels.png"
