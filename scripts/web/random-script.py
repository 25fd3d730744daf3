#!/usr/bin/env python3
"""Writes a long input script of random taps, keys, focus changes and ad answers, the same for
the same seed: the browser build must replay it as the native one does.
    random-script.py SEED SECONDS > script.txt"""
import random
import sys


def main() -> None:
    seed, seconds = int(sys.argv[1]), float(sys.argv[2])
    rng = random.Random(seed)
    print(f"# random script, seed {seed}, {seconds:g} s")
    print(f"seed {seed}")
    time = 2.1
    print(f"{time:.2f} click /Canvas/Tutorial/Tutorial Panel")
    while (time := time + rng.choice([0.15, 0.3, 0.45, 0.6, 1.0, 2.0])) < seconds:
        kind = rng.random()
        if kind < 0.6:
            line = "tap"
        elif kind < 0.7:
            line = f"tap {rng.random():.3f} {rng.random():.3f}"
        elif kind < 0.8:
            line = "key " + rng.choice(["up", "down", "left", "right", "space"])
        elif kind < 0.95:
            line = "ad " + rng.choice(["close", "watch", "dismiss", "click"])
        else:
            line = "focus " + rng.choice(["lost", "gained"])
        print(f"{time:.2f} {line}")
    print(f"{seconds:.2f} quit")


if __name__ == "__main__":
    main()
