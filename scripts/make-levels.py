#!/usr/bin/env python3
"""Builds the level templates from the ASCII maps in scripts/levels/levels.txt.

Usage: scripts/make-levels.py [--check]

Writes assets/templates/levels/level-N.json for every level of the map file, the level
system's list in assets/scenes/level.json, and the kit the game cuts its generated levels from
(assets/templates/generated-level-kit.json: a kill zone and a coin on every cell of the generated
levels' grid, a win zone on every cell of its top row, both modes; each generated level keeps
what it uses). With --check it writes nothing and exits 1 when a
committed file differs from what the maps give. The parts every level shares (the controller,
the camera, the main cube, the zones and pickups as they look) come from scripts/levels/parts.json;
a map only says where things stand.

Map tokens, one per cell, separated by spaces; the top line is the highest row:
  .  empty             #  initial cube           S  the start cube (the last initial cube)
  X  kill zone         W  win zone               g  gold
  M  magnet power      U  gold multiplier power  L  slow-motion power   A  arrow-panel power
Letters combine in one token ("gL": a coin floating over a slow-motion pickup; "#A": a pickup on
an initial cube). A level's lines before its map: "origin X Y" (the world cell of the map's
bottom-left token; default 0 1), "hop S" (seconds between hops; default 0.7), "countdown S" and
"blocks N" (the modes, when the level has them). ";" starts a comment.
"""
import copy
import json
import math
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
MAPS = ROOT / "scripts/levels/levels.txt"
PARTS = ROOT / "scripts/levels/parts.json"
LEVELS = ROOT / "assets/templates/levels"
SCENE = ROOT / "assets/scenes/level.json"
KIT = ROOT / "assets/templates/generated-level-kit.json"

# The generated levels' grid: the start cube in the middle of its bottom row, the win zone on
# its top row. The game reads the grid from the kit, so these numbers live here only.
KIT_WIDTH, KIT_HEIGHT = 7, 8
KIT_SETTINGS = {"origin": [-3, 1], "countdown": [60], "blocks": [20], "hop": [0.7]}

POWERS = {"M": "Magnet", "U": "Multiplier", "L": "SlowMotion", "A": "Arrows"}
COIN_LIFT = 0.3  # a coin sharing its cell with a power floats above it, so both can be seen

# What the camera must show at a level's start, in the narrowest window (portrait 9:16) at the
# camera's vertical field of view; the top and the bottom of the screen belong to the HUD and
# the banner.
FIELD_OF_VIEW = 50.0
PORTRAIT_ASPECT = 9.0 / 16.0
HUD_TOP = 0.22     # share of the screen height under the level label, the gold and the mode panels
BANNER_BOTTOM = 0.14
EDGE = 0.6         # world units kept free around the level's outer cells
# The camera comes closer by the last paste's neighbour count (the follow target's depth);
# two is the most a path along a corridor gives, so the level still shows then.
DEPTH_SLACK = 2.0
NEAREST_CAMERA = 12.0


class MapError(Exception):
    pass


def read_levels(text):
    levels, level, in_map = [], None, False
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.split(";")[0].rstrip()
        if not line.strip():
            continue
        words = line.split()
        if in_map:
            if words == ["end"]:
                in_map = False
            else:
                level["rows"].append(words)
            continue
        if words[0] == "level":
            level = {"title": " ".join(words[1:]), "rows": [], "line": number, "settings": {}}
            levels.append(level)
        elif level is None:
            raise MapError(f"{MAPS}:{number}: a setting before the first 'level' line")
        elif words[0] == "map":
            in_map = True
        elif words[0] in ("origin", "countdown", "blocks", "hop"):
            level["settings"][words[0]] = [float(w) for w in words[1:]]
        else:
            raise MapError(f"{MAPS}:{number}: unknown line \"{line.strip()}\"")
    return levels


def cells(level):
    """Every token with its world cell, rows bottom-up and left to right."""
    ox, oy = level["settings"].get("origin", [0, 1])
    rows = level["rows"]
    for depth, row in enumerate(reversed(rows)):
        for column, token in enumerate(row):
            yield int(ox) + column, int(oy) + depth, token


def fill(part, name):
    return json.loads(json.dumps(part).replace("{level}", name))


def placed(part, name, position):
    obj = copy.deepcopy(part)
    obj["name"] = name
    obj.setdefault("transform", {})["position"] = position
    return obj


def camera_view(bounds, start, rotation):
    """The camera's offset from the start cell and its place, showing `bounds` below the HUD.

    `rotation`: the camera's Euler angles in degrees (pitch about x, yaw about y); the camera
    aims at the level's centre along its own forward axis, from `distance` in front of the plane."""
    (xmin, ymin), (xmax, ymax) = bounds
    half_height_per_unit = math.tan(math.radians(FIELD_OF_VIEW / 2))
    width = xmax - xmin + 1 + 2 * EDGE
    height = ymax - ymin + 1 + 2 * EDGE
    usable = 1 - HUD_TOP - BANNER_BOTTOM
    distance = max(width / (2 * half_height_per_unit * PORTRAIT_ASPECT), height / (2 * half_height_per_unit * usable))
    distance = max(NEAREST_CAMERA, math.ceil(distance + DEPTH_SLACK))
    half_height = distance * half_height_per_unit
    aim_x = (xmin + xmax) / 2
    aim_y = (ymin + ymax) / 2 + half_height * (HUD_TOP - BANNER_BOTTOM)  # the level sits in the space the HUD leaves
    pitch, yaw = math.radians(rotation[0]), math.radians(rotation[1])
    forward = (math.sin(yaw) * math.cos(pitch), -math.sin(pitch), math.cos(yaw) * math.cos(pitch))
    along = distance / forward[2]
    x, y = round(aim_x - along * forward[0], 2), round(aim_y - along * forward[1], 2)
    return [round(x - start[0], 2), round(y - start[1], 2), -distance], [x, y]


def component(obj, kind):
    """The fields of `obj`'s component of type `kind`."""
    for entry in obj["components"]:
        if entry["type"] == kind:
            return entry.setdefault("fields", {})
    raise MapError(f"scripts/levels/parts.json: {obj['name']} has no {kind}")


def kit_level():
    rows = [["XgW"] * KIT_WIDTH] + [["Xg"] * KIT_WIDTH for _ in range(KIT_HEIGHT - 1)]
    rows[-1][KIT_WIDTH // 2] = "S"
    return {"title": "generated level kit", "rows": rows, "line": 0, "settings": KIT_SETTINGS}


def build(name, level, parts):
    where = f"{MAPS}:{level['line']} ({name})"
    cubes, start, kills, wins, coins, powers = [], None, [], [], [], []
    for x, y, token in cells(level):
        if token == ".":
            continue
        if token[0] in "#S":
            if y == 0:
                raise MapError(f"{where}: a cube on row 0 at ({x}, {y})")
            if token[0] == "S":
                if start:
                    raise MapError(f"{where}: two start cubes")
                start = [x, y]
            else:
                cubes.append([x, y])
        for letter in token.lstrip("#S"):
            if letter == "X":
                kills.append([x, y])
            elif letter == "W":
                wins.append([x, y])
            elif letter == "g":
                coins.append([x, y + (COIN_LIFT if any(c in POWERS for c in token) else 0)])
            elif letter in POWERS:
                powers.append((POWERS[letter], [x, y]))
            else:
                raise MapError(f"{where}: unknown letter '{letter}' in \"{token}\" at ({x}, {y})")
    if not start:
        raise MapError(f"{where}: no start cube 'S'")
    if not wins:
        raise MapError(f"{where}: no win zone 'W'")
    cubes.append(start)  # the start cell is the last initial cube

    settings = level["settings"]
    root = fill(parts["level"], name)
    controller = component(root, "GameController")
    controller["cubeChangePlaceSpeed"] = settings.get("hop", [0.7])[0]
    children = []

    every = [c for c in cubes] + [p for p in kills + wins] + [[c[0], round(c[1])] for c in coins] + [p for _, p in powers]
    bounds = ([min(p[0] for p in every), min(p[1] for p in every)], [max(p[0] for p in every), max(p[1] for p in every)])
    camera = fill(parts["camera"], name)
    offset, centre = camera_view(bounds, start, camera["transform"].get("rotation", [0, 0, 0]))
    camera["transform"]["position"] = [centre[0], centre[1], offset[2]]
    follow = component(camera, "CameraFollow")
    follow["initialOffset"] = offset
    follow["paddingOffset"] = 0
    children.append(camera)
    margins = fill(parts["margins"], name)
    # The camera stays where it shows the whole level: its margins are that one point.
    component(margins, "PolygonCollider2D")["points"] = [[centre[0], centre[1], 0]] * 4
    children.append(margins)

    spawner = {"name": "Cube Spawner", "children": []}
    for i, (x, y) in enumerate(cubes):
        spawner["children"].append(placed(parts["cube"], f"Cube {i}", [x, y, 0]))
    children.append(spawner)
    children.append(fill(parts["mainCube"], name))
    children.append(placed(fill(parts["preview"], name), "Preview Cube", [start[0], start[1], 0]))
    for i, (x, y) in enumerate(kills):
        children.append(placed(parts["killZone"], f"Kill Zone {i}", [x, y, 0]))
    for i, (x, y) in enumerate(wins):
        children.append(placed(parts["winZone"], "Win Zone" if len(wins) == 1 else f"Win Zone {i}", [x, y, 0]))

    modes = {"countdown": "countdown" in settings, "blocks": "blocks" in settings}
    if any(modes.values()):
        game_mode = copy.deepcopy(parts["gameMode"])
        game_mode["fields"] = {"enableCountdownTimmer": modes["countdown"], "enableLimitedCubes": modes["blocks"]}
        root["components"].append(game_mode)
    if modes["countdown"]:
        countdown = fill(parts["countdown"], name)
        component(countdown, "CountdownTimer")["timeRemaining"] = settings["countdown"][0]
        children.append(countdown)
        # The countdown stops with the level's end: a won level keeps its time, and a lost one is
        # not lost a second time, later, to a "Timer Out !" over its fail panel.
        stop_countdown = {"target": {"ref": f"{name}/Countdown"}, "operation": "SetActive", "argument": False}
        controller["onGameWin"].append(stop_countdown)
        controller["onGameLose"].append(copy.deepcopy(stop_countdown))
    if modes["blocks"]:
        budget = fill(parts["blockBudget"], name)
        component(budget, "LimitedCubes")["blocksCount"] = int(settings["blocks"][0])
        children.append(budget)

    effects = fill(parts["powerEffects"], name)
    component(effects, "SppedManage")["cgangeSpeed"] = controller["cubeChangePlaceSpeed"]
    children.append(effects)
    for i, position in enumerate(coins):
        children.append(placed(parts["gold"], f"Gold {i}", [position[0], position[1], 0]))
    seen = {}
    for power, (x, y) in powers:
        seen[power] = seen.get(power, 0) + 1
        label = f"Power {power}" + (f" {seen[power] - 1}" if seen[power] > 1 else "")
        children.append(placed(parts["power"][power], label, [x, y, 0]))
    root["children"] = children
    return {"type": "template", "object": root}


def scene_with_levels(scene_text, count):
    scene = json.loads(scene_text)
    templates = [{"template": f"templates/levels/level-{i}.json"} for i in range(1, count + 1)]

    def visit(node):
        if isinstance(node, dict):
            if node.get("type") == "LevelSystem":
                node["fields"]["levelPrefabs"] = templates
                node["fields"]["generatedLevelKit"] = str(KIT.relative_to(ROOT / "assets"))
            for value in node.values():
                visit(value)
        elif isinstance(node, list):
            for value in node:
                visit(value)

    visit(scene)
    return json.dumps(scene, indent=2) + "\n"


def main(argv):
    check = "--check" in argv[1:]
    try:
        levels = read_levels(MAPS.read_text())
        parts = json.loads(PARTS.read_text())
        outputs = {LEVELS / f"level-{i}.json": json.dumps(build(f"Level {i}", level, parts), indent=2) + "\n"
                   for i, level in enumerate(levels, 1)}
        outputs[KIT] = json.dumps(build("Generated Level", kit_level(), parts), indent=2) + "\n"
    except MapError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    outputs[SCENE] = scene_with_levels(SCENE.read_text(), len(levels))
    stale = [path for path, text in outputs.items() if not path.exists() or path.read_text() != text]
    if check:
        for path in stale:
            print(f"{path.relative_to(ROOT)}: differs from scripts/levels/levels.txt (run scripts/make-levels.py)")
        return 1 if stale else 0
    for path in stale:
        path.write_text(outputs[path])
        print(f"wrote {path.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
