#!/usr/bin/env python3
"""The difficulty curve, measured: per level, the human-like player's win rate over many seeded
attempts, the perfect bot's, the level check's margins, the hop interval, the block budget and
the countdown; then the curve as a chart.

Usage: scripts/level-curve.py [--zelvorn build/app/zelvorn] [--attempts 200] [--generated 20]
                              [--chart docs/levels/curve.png] [--table docs/levels/curve.md] [--jobs 3]

Plays every hand-made level and the first GENERATED generated ones, each from a fresh data folder
with ads switched off (scripts/levels/measuring-settings.json): the curve is the levels' own.
Prints the table (also written to TABLE) and exits 1 when a level falls outside its band.
Drawing the chart needs python3-matplotlib (`make levels-curve` installs it).
"""
import argparse
import concurrent.futures
import json
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
SETTINGS = ROOT / "scripts/levels/measuring-settings.json"
LEVELS = ROOT / "assets/templates/levels"
PERFECT_ATTEMPTS = 20
LATE_BAND = (35.0, 60.0)  # the last hand-made levels and every generated one
FIRST_BAND = 95.0         # level 1
EARLY_BAND = 85.0         # levels 1 to 5
FLOOR = 25.0              # no level below
LAST_HAND_MADE = 5        # how many of the last hand-made levels are held to the late band


def band(number, hand_made):
    """(lowest, highest) win rate in percent that level `number` must keep to."""
    if number == 1:
        return FIRST_BAND, 100.0
    if number <= 5:
        return EARLY_BAND, 100.0
    if number > hand_made or number > hand_made - LAST_HAND_MADE:
        return LATE_BAND
    return FLOOR, 100.0


def wins(zelvorn, number, attempts, player, seed):
    with tempfile.TemporaryDirectory() as data:
        out = subprocess.run(
            [zelvorn, "run", f"--autoplay={player}", "--attempts", str(attempts), "--level", str(number),
             "--seed", str(seed), "--data-dir", data, "--settings", str(SETTINGS), "--quiet"],
            capture_output=True, text=True).stdout
    found = re.search(r"^autoplay: won (\d+) of (\d+) attempts$", out, re.M)
    if not found:
        raise SystemExit(f"level {number}: no result from {player} autoplay:\n{out}")
    return int(found.group(1)), int(found.group(2))


def fields(template, kind):
    for component in template["object"].get("components", []):
        if component["type"] == kind:
            return component["fields"]
    for child in template["object"].get("children", []):
        found = fields({"object": child}, kind)
        if found is not None:
            return found
    return None


def settings_of(path):
    template = json.loads(path.read_text())
    countdown, budget = fields(template, "CountdownTimer"), fields(template, "LimitedCubes")
    return {"hop": round(fields(template, "GameController")["cubeChangePlaceSpeed"], 3),
            "blocks": budget["blocksCount"] if budget else None,
            "countdown": countdown["timeRemaining"] if countdown else None}


def margins(zelvorn, path):
    line = subprocess.run([zelvorn, "check", str(path)], capture_output=True, text=True).stdout
    found = re.search(r"winnable in (\d+) pastes(?:, (-?\d+) blocks to spare)?(?:, ([-\d.]+) s of countdown to spare)?",
                      line)
    if not found:
        raise SystemExit(f"{path}: {line.strip()}")
    return int(found.group(1)), found.group(2), found.group(3)


def measure(zelvorn, number, template, attempts):
    path_length, spare_blocks, spare_seconds = margins(zelvorn, template)
    human, played = wins(zelvorn, number, attempts, "human", number)
    perfect, perfect_played = wins(zelvorn, number, PERFECT_ATTEMPTS, "perfect", number)
    return {"level": number, "human": 100.0 * human / played, "attempts": played,
            "perfect": f"{perfect}/{perfect_played}", "path": path_length,
            "spare blocks": spare_blocks or "-", "spare s": spare_seconds or "-", **settings_of(template)}


def table(rows, hand_made):
    head = "| level | kind | human % | attempts | band % | perfect | path | spare blocks | spare s | hop s | blocks | countdown s |"
    lines = [head, "|" + "---|" * 12]
    for r in rows:
        lo, hi = band(r["level"], hand_made)
        inside = lo <= r["human"] <= hi
        lines.append(f"| {r['level']} | {'made' if r['level'] <= hand_made else 'generated'} | {r['human']:.1f} | "
                     f"{r['attempts']} | {lo:.0f}-{hi:.0f}{'' if inside else ' OUTSIDE'} | {r['perfect']} | {r['path']} | "
                     f"{r['spare blocks']} | {r['spare s']} | {r['hop']} | {r['blocks'] or '-'} | {r['countdown'] or '-'} |")
    return "\n".join(lines) + "\n"


def chart(rows, hand_made, file):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    numbers = [r["level"] for r in rows]
    fig, ax = plt.subplots(figsize=(10, 4.5), dpi=100)
    ax.axhspan(*LATE_BAND, color="#f4d58d", alpha=0.5, label="late band 35-60 %")
    ax.axhline(FLOOR, color="#c0392b", linewidth=1, linestyle="--", label="floor 25 %")
    ax.axvline(hand_made + 0.5, color="#555555", linewidth=1, linestyle=":")
    ax.text(hand_made + 0.8, 97, "generated", fontsize=9, color="#555555", va="top")
    ax.plot(numbers, [r["human"] for r in rows], marker="o", color="#1f6fb2", label="human-like player")
    ax.set_xlabel("level")
    ax.set_ylabel("wins, % of attempts")
    ax.set_ylim(0, 101)
    ax.set_xlim(0.5, numbers[-1] + 0.5)
    ax.set_title(f"Difficulty curve: the human-like player, {rows[0]['attempts']} attempts per level")
    ax.legend(loc="lower left", fontsize=9)
    ax.grid(alpha=0.3)
    fig.tight_layout()
    fig.savefig(file)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zelvorn", default=str(ROOT / "build/app/zelvorn"))
    parser.add_argument("--attempts", type=int, default=200)
    parser.add_argument("--generated", type=int, default=20)
    parser.add_argument("--chart", default=str(ROOT / "docs/levels/curve.png"))
    parser.add_argument("--table", default=str(ROOT / "docs/levels/curve.md"))
    parser.add_argument("--jobs", type=int, default=3)
    args = parser.parse_args()
    hand_made = len(list(LEVELS.glob("level-*.json")))
    work = pathlib.Path(tempfile.mkdtemp())
    templates = {n: LEVELS / f"level-{n}.json" for n in range(1, hand_made + 1)}
    for n in range(hand_made + 1, hand_made + args.generated + 1):
        templates[n] = work / f"level-{n}.json"
        subprocess.run([args.zelvorn, "generate", "--level", str(n), "-o", str(templates[n])], check=True,
                       capture_output=True)
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        rows = list(pool.map(lambda n: measure(args.zelvorn, n, templates[n], args.attempts), sorted(templates)))
    text = table(rows, hand_made)
    print(text, end="")
    if args.table:
        pathlib.Path(args.table).write_text(text)
    if args.chart:
        chart(rows, hand_made, args.chart)
    outside = [r["level"] for r in rows if not band(r["level"], hand_made)[0] <= r["human"] <= band(r["level"], hand_made)[1]]
    if outside:
        print(f"outside their bands: levels {', '.join(map(str, outside))}", file=sys.stderr)
    return 1 if outside else 0


if __name__ == "__main__":
    sys.exit(main())
