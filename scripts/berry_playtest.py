#!/usr/bin/env python3
"""How well a player can see and pick the ripe berries of the starter bush, headless.

    python3 scripts/berry_playtest.py [--build DIR] [--seeds N] [--jobs N]

Both play at the offscreen backend's 540x960.

Visibility: for each seed a level of the starter bush (BLUE0, --start-level 101) plays untouched, the bush
not turned; every 0.5 s of game time the berry-pixels line gives each berry's pixels on screen that pass the
depth test (the renderer draws each berry in a colour of its own and counts them). A ripe-berry moment is
one ripe berry in one sample; it is seen when at least 40 pixels of it show.

Picking: for each seed a scripted player taps the reachable ripe berry where it is drawn (tap-berry READY)
and turns the bush when none is reachable (tap-berry READY turn), until the level ends; it prints the
distribution of berries picked out of the quota.
"""

import argparse
import collections
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SEEN_PIXELS = 40
SAMPLE_SECONDS = 0.5
LEVEL_SECONDS = 90
COUNTDOWN_SECONDS = 5


def run(game, seed, script):
    with tempfile.TemporaryDirectory() as data:
        path = os.path.join(data, "playtest.script")
        with open(path, "w") as f:
            f.write(script)
        # A returning player: the level's tutorial is passed, so the level starts with its countdown.
        subprocess.run(["bash", os.path.join(ROOT, "scripts", "returning_player.sh"), game, data], check=True,
                       stdout=subprocess.DEVNULL)
        out = subprocess.run([game, "--backend", "offscreen", "--data-dir", data, "--seed", str(seed),
                              "--start-level", "101", "--script", path],
                             check=True, capture_output=True, text=True)
    return [json.loads(line) for line in out.stdout.splitlines() if line.startswith("{")]


def visibility(game, seed):
    """Ripe-berry moments and how many of them were seen."""
    script = f"wait {COUNTDOWN_SECONDS}\n" + f"wait {SAMPLE_SECONDS}\nberry-pixels\n" * int(LEVEL_SECONDS / SAMPLE_SECONDS)
    moments = seen = 0
    for line in run(game, seed, script):
        if line.get("cmd") != "berry-pixels" or line["phase"] != "picking":
            continue
        for berry in line["berries"]:
            if berry["state"] == "READY":
                moments += 1
                seen += berry["pixels"] >= SEEN_PIXELS
    return moments, seen


def picking(game, seed):
    """Berries picked and the quota."""
    script = f"wait {COUNTDOWN_SECONDS}\n" + "tap-berry READY turn\nwait 0.1\n" * int(LEVEL_SECONDS / 0.2)
    script += "state\n"
    lines = run(game, seed, script)
    level = lines[-1]["level"]
    return level["collected"], level["quota"]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "default"))
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=3)
    args = parser.parse_args()
    game = os.path.join(args.build, "app", "orvanta", "orvanta")
    seeds = range(1, args.seeds + 1)
    with ThreadPoolExecutor(args.jobs) as pool:
        seen_runs = list(pool.map(lambda s: visibility(game, s), seeds))
        picked_runs = list(pool.map(lambda s: picking(game, s), seeds))
    moments = sum(m for m, _ in seen_runs)
    seen = sum(s for _, s in seen_runs)
    share = seen / moments if moments else 0.0
    print(f"ripe-berry moments: {moments}, seen (>= {SEEN_PIXELS} px): {seen} ({share:.1%})")
    full = sum(1 for picked, quota in picked_runs if picked == quota)
    spread = collections.Counter(picked for picked, _ in picked_runs)
    print("picked per level: " + ", ".join(f"{n}: {spread[n]}" for n in sorted(spread, reverse=True)))
    print(f"levels with every berry picked: {full} of {len(picked_runs)} ({full / len(picked_runs):.0%})")
    return 0 if share >= 0.95 and full >= 0.8 * len(picked_runs) else 1


if __name__ == "__main__":
    sys.exit(main())
