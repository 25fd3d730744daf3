#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own. Each layer may include
# itself and the layers listed for it; tests/ and bench/ may include anything.
#   scripts/check-layers.sh [source root]
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"

engine_base="engine/platform engine/storage engine/core engine/data"
engine_all="$engine_base engine/physics engine/anim engine/audio engine/ui engine/mesh"

# The layers a layer may include besides itself. engine/core and engine/data are one pair: the
# scene graph calls operations by name and builds scenes from blueprints, which describe it.
allowed_for() {
  case "$1" in
    engine/platform) echo "" ;;
    engine/storage) echo "engine/platform" ;;
    engine/core) echo "engine/platform engine/storage engine/data" ;;
    engine/data) echo "engine/platform engine/storage engine/core" ;;
    engine/*) echo "$engine_base" ;;
    sdk) echo "$engine_all" ;;
    services) echo "$engine_all sdk" ;;
    presentation) echo "$engine_all" ;;
    game) echo "$engine_all presentation" ;;
    ads) echo "$engine_all sdk services presentation game" ;;
    app) echo "$engine_all sdk services presentation game ads app" ;;
    *) echo "" ;;
  esac
}

# The layer of a path: engine/<part> inside the engine, else the top folder.
layer_of() {
  case "$1" in
    engine/*) local rest="${1#engine/}"; echo "engine/${rest%%/*}" ;;
    *) echo "${1%%/*}" ;;
  esac
}

status=0
while IFS= read -r file; do
  own="$(layer_of "$file")"
  allowed=" $own $(allowed_for "$own") "
  while IFS=: read -r line include; do
    target="$(layer_of "$include")"
    case "$target" in
      engine/* | sdk | services | presentation | game | ads | app) ;;
      *) continue ;;  # a system or library header
    esac
    if [[ "$allowed" != *" $target "* ]]; then
      echo "$file:$line: $own may not include \"$include\" ($target is not below it)"
      status=1
    fi
  done < <(grep -n -oE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$file" | sed -E 's/^([0-9]+):.*"([^"]+)"/\1:\2/')
done < <(find engine sdk services presentation game ads app -name '*.h' -o -name '*.cpp' 2>/dev/null | sort)

if [[ $status -eq 0 ]]; then echo "layers: every include points to the same layer or one below"; fi
exit $status
