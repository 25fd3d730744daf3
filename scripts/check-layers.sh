#!/usr/bin/env bash
# Fails when a source file includes what its layer may not see, in any spelling: <a/b.h>,
# "a/b.h", "../../a/b.h", a header named through a macro (refused: no check can follow it), .inl
# and other included files alike. Also fails on a source in a folder no layer lists, on an
# internal/ header included from outside the folder that holds it, and on any loop between the
# folders of the layers in the structure drawn from the includes (so no arrow runs back up,
# inside a layer either). tests/, bench/ and fuzz/ may include every layer; no layer includes them.
#   scripts/check-layers.sh [source root]
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
exec python3 - "$root" <<'PYTHON'
import os
import re
import sys

root = os.path.realpath(sys.argv[1])

engine_base = ["engine/platform", "engine/storage", "engine/core", "engine/data"]
engine_all = engine_base + ["engine/physics", "engine/anim", "engine/audio", "engine/ui", "engine/mesh"]
game_all = engine_all + ["sdk", "services", "presentation", "game", "ads"]
# The layers each layer may include besides itself (keep CONVENTIONS.md's table in step).
ALLOWED = {
    "engine/platform": [],
    "engine/storage": ["engine/platform"],
    "engine/core": ["engine/platform", "engine/storage"],
    "engine/data": ["engine/platform", "engine/storage", "engine/core"],
    "engine/physics": engine_base,
    "engine/anim": engine_base,
    "engine/audio": engine_base,
    "engine/ui": engine_base,
    "engine/mesh": engine_base,
    "sdk": engine_all,
    "services": engine_all + ["sdk"],
    "presentation": engine_all,
    "game": engine_all + ["presentation"],
    "ads": engine_all + ["sdk", "services", "presentation", "game"],
    "app": game_all,
}
OPEN = ["tests", "bench", "fuzz"]  # may include every layer; no layer includes them
SKIPPED = {"build", "docs", "assets", "config", "scripts", "cmake"}
SOURCE = re.compile(r"\.(h|hh|hpp|hxx|c|cc|cpp|cxx|inl|ipp|tpp|inc)$")
INCLUDE = re.compile(r"^\s*#\s*(?:include|include_next|import)\b\s*(.*)$")


def layer_of(path):
    parts = path.split("/")
    if parts[0] == "engine" and len(parts) > 2:
        return "engine/" + parts[1]
    return parts[0] if len(parts) > 1 else None


def sources():
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel == ".":
            dirs[:] = [d for d in dirs if not d.startswith(".") and not d.startswith("build") and d not in SKIPPED]
            continue
        for name in files:
            if SOURCE.search(name):
                yield os.path.join(rel, name).replace(os.sep, "/")


def target_of(file, spelled, quoted):
    """The repo-relative path an include reaches, or None for a system or library header."""
    if quoted or spelled.startswith("."):
        beside = os.path.normpath(os.path.join(os.path.dirname(file), spelled))
        if spelled.startswith(".") or os.path.exists(os.path.join(root, beside)):
            return beside.replace(os.sep, "/")
    top = spelled.split("/")[0]
    if "/" in spelled and os.path.isdir(os.path.join(root, top)) and top not in SKIPPED:
        return os.path.normpath(spelled).replace(os.sep, "/")
    return None


problems = []
edges = {}  # folder -> {folder: first "file:line" that draws the arrow}
for file in sorted(sources()):
    own = layer_of(file)
    if own not in ALLOWED and own not in OPEN:
        problems.append(f"{file}: {own or 'the top folder'} is no listed layer (add it to scripts/check-layers.sh)")
        continue
    with open(os.path.join(root, file), encoding="utf-8", errors="replace") as text:
        lines = text.read().splitlines()
    for number, line in enumerate(lines, 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        where = f"{file}:{number}"
        written = match.group(1).strip()
        spelled = re.match(r'^(<([^>]+)>|"([^"]+)")', written)
        if not spelled:
            problems.append(f"{where}: include through a macro ({written}): spell the header so that its layer shows")
            continue
        quoted = spelled.group(3) is not None
        target = target_of(file, spelled.group(3) or spelled.group(2), quoted)
        if target is None:
            continue
        if target.startswith(".."):
            problems.append(f"{where}: {written} reaches outside the source tree")
            continue
        layer = layer_of(target)
        if own in ALLOWED and layer != own and layer not in ALLOWED[own]:
            why = "no listed layer" if layer not in ALLOWED else "not below it"
            problems.append(f"{where}: {own} may not include {written} ({layer} is {why})")
        if "/internal/" in target:
            owner = target.split("/internal/")[0]
            if not file.startswith(owner + "/"):
                problems.append(f"{where}: {written} is internal to {owner}/")
        source_folder, target_folder = os.path.dirname(file), os.path.dirname(target)
        if own in ALLOWED and source_folder != target_folder:
            edges.setdefault(source_folder, {}).setdefault(target_folder, where)

# Loops between folders (Tarjan's strongly connected components over the folder graph).
index, low, stack, on_stack, loops = {}, {}, [], set(), []


def visit(node):
    index[node] = low[node] = len(index)
    stack.append(node)
    on_stack.add(node)
    for nxt in edges.get(node, {}):
        if nxt not in index:
            visit(nxt)
            low[node] = min(low[node], low[nxt])
        elif nxt in on_stack:
            low[node] = min(low[node], index[nxt])
    if low[node] == index[node]:
        component = []
        while True:
            member = stack.pop()
            on_stack.discard(member)
            component.append(member)
            if member == node:
                break
        if len(component) > 1:
            loops.append(sorted(component))


sys.setrecursionlimit(10000)
for node in sorted(edges):
    if node not in index:
        visit(node)
for loop in loops:
    arrows = [f"{a} -> {b} ({edges[a][b]})" for a in loop for b in edges.get(a, {}) if b in loop]
    problems.append("folders include each other: " + "; ".join(arrows))

for problem in problems:
    print(problem)
if problems:
    sys.exit(1)
folders = len(set(edges) | {b for targets in edges.values() for b in targets})
print(f"layers: every include points to the same layer or one below; {folders} folders, no loop between them")
PYTHON
