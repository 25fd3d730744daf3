#!/usr/bin/env bash
# scripts/check-layers.sh refuses a wrong include in every spelling, a source in an unlisted
# folder, an internal header reached from outside and a loop between folders, each in a scratch
# tree of a few files, and passes the same tree without the fault.
#   tests/scripts/LayerCheckTest.sh <source root>
set -uo pipefail
check="$(realpath "$1")/scripts/check-layers.sh"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

tree() {  # a fresh tree in which every include is fine
  rm -rf "$scratch/tree"
  mkdir -p "$scratch/tree"/{engine/core/internal,engine/data,game,app}
  cd "$scratch/tree"
  echo '#pragma once' >game/GameController.h
  echo '#pragma once' >engine/data/SceneLoader.h
  echo '#pragma once' >engine/core/internal/Detail.h
  printf '#include "engine/core/internal/Detail.h"\n#include <vector>\n' >engine/core/Engine.cpp
  printf '#include "engine/core/Engine.h"\n#include "game/GameController.h"\n' >app/Main.cpp
  echo '#pragma once' >engine/core/Engine.h
}

expect() {  # name, the message the check must print; the tree has been given its fault
  local name="$1" message="$2" output
  output="$("$check" "$scratch/tree" 2>&1)"
  if [[ $? -eq 0 || "$output" != *"$message"* ]]; then
    echo "FAIL $name: wanted a refusal with \"$message\", got: $output"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

tree
if ! "$check" "$scratch/tree" >/dev/null; then
  echo "FAIL the fault-free tree is refused: $("$check" "$scratch/tree")"
  failures=$((failures + 1))
fi

tree; echo '#include <game/GameController.h>' >>engine/core/Engine.cpp
expect "angle brackets" 'engine/core/Engine.cpp:3: engine/core may not include <game/GameController.h>'
tree; echo '#include "../../game/GameController.h"' >>engine/core/Engine.cpp
expect "relative path" 'engine/core may not include "../../game/GameController.h" (game is not below it)'
tree; echo '#include "engine/data/SceneLoader.h"' >>engine/core/Engine.cpp
expect "the scene graph reaching the scene files" 'engine/core may not include "engine/data/SceneLoader.h"'
tree; printf '#define HEADER "game/GameController.h"\n#include HEADER\n' >>engine/core/Engine.cpp
expect "macro" 'include through a macro (HEADER)'
tree; echo '#include "game/GameController.h"' >engine/core/Inline.inl
expect ".inl file" 'engine/core/Inline.inl:1: engine/core may not include'
tree; mkdir tools; echo '#include "game/GameController.h"' >tools/Tool.cpp
expect "unlisted folder" 'tools/Tool.cpp: tools is no listed layer'
tree; echo '#include "engine/core/internal/Detail.h"' >>app/Main.cpp
expect "internal header" 'is internal to engine/core/'
tree; mkdir engine/core/parts; echo '#include "engine/core/Engine.h"' >engine/core/parts/Part.h
echo '#include "engine/core/parts/Part.h"' >>engine/core/Engine.h
expect "loop between folders" 'folders include each other: engine/core -> engine/core/parts'

if [[ $failures -eq 0 ]]; then echo "layer check: every fault refused"; fi
exit $((failures > 0))
