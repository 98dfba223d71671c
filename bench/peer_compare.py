#!/usr/bin/env python3
"""How Orvanta compares with a mainstream engine's headless build on the same workloads.

Runs our game and benchmarks and a small Godot 3 project (bench/peer/godot) in turns, round after round, on
the same cores, and prints each figure's medians and their ratio. Installs Debian's godot3-server when it is
missing. Not part of the test command; docs/PERFORMANCE.md defines every workload.

    python3 bench/peer_compare.py [--build build/default] [--rounds 5] [--cores 0,1]
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PEER = "godot3-server"
START_RUNS = 5

# figure, what the peer runs, what we run, the target ratio
FIGURES = [
    ("start-up to the first interactive frame, ms", "startup", 0.33),
    ("peak resident memory, MiB", "memory", 0.5),
    ("120 rays, us", "rays", 0.25),
    ("1,000 updates, us", "updates", 0.03),
    ("1,000 tweens, us", "tweens", 0.06),
]


def ensure_peer():
    if shutil.which(PEER):
        return
    print(f"installing Debian's {PEER} ...", flush=True)
    command = ["apt-get", "install", "-y", PEER]
    if os.geteuid() != 0:
        command = ["sudo"] + command
    result = subprocess.run(command, env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
    if result.returncode != 0 or not shutil.which(PEER):
        sys.exit(f"peer_compare: cannot install {PEER}; install it with apt-get and run again")


def pinned(cores, command):
    return ["taskset", "-c", cores] + command


def run_measured(command, env):
    """Wall time in ms and peak resident memory in MiB of one whole process."""
    begin = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    _, status, usage = os.wait4(process.pid, 0)
    took = (time.perf_counter() - begin) * 1000.0
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"peer_compare: {' '.join(command)} failed")
    return took, usage.ru_maxrss / 1024.0


def start_ups(command, env):
    runs = [run_measured(command, env) for _ in range(START_RUNS)]
    return statistics.median(r[0] for r in runs), statistics.median(r[1] for r in runs)


def peer_result(cores, project, env, args, key):
    output = subprocess.run(pinned(cores, [PEER, "--path", project] + args), capture_output=True, text=True,
                            env=env, check=True).stdout
    for line in output.splitlines():
        words = line.split()
        if words[:1] == ["RESULT"] and key in words:
            return float(words[words.index(key) + 1])
    sys.exit(f"peer_compare: the peer printed no {key}:\n{output}")


def our_results(cores, bench, env):
    output = subprocess.run(pinned(cores, [bench, "--benchmark_format=json"]), capture_output=True, text=True,
                            env=env, check=True).stdout
    times = {b["name"].split("/")[0]: b["real_time"] for b in json.loads(output)["benchmarks"]}
    return {"rays": times["Rays120"], "updates": times["Updates1000"] - times["EmptyFrame"],
            "tweens": times["Tweens1000"]}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "default"))
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--cores", default="0,1")
    options = parser.parse_args()

    game = os.path.join(options.build, "app", "orvanta", "orvanta")
    bench = os.path.join(options.build, "bench", "peer", "bench_peer")
    for path in (game, bench):
        if not os.access(path, os.X_OK):
            sys.exit(f"peer_compare: {path} is missing: cmake --build --preset default --target orvanta bench_peer")
    ensure_peer()
    env = dict(os.environ, LP_NUM_THREADS="2", ALSOFT_DRIVERS="null", SDL_AUDIODRIVER="dummy")

    with tempfile.TemporaryDirectory() as work:
        project = os.path.join(work, "peer")
        shutil.copytree(os.path.join(ROOT, "bench", "peer", "godot"), project)
        data = os.path.join(work, "data")
        subprocess.run(["bash", os.path.join(ROOT, "scripts", "returning_player.sh"), game, data], check=True,
                       stdout=subprocess.DEVNULL)
        # The peer imports its project once; that is not its start-up.
        subprocess.run([PEER, "--path", project, "--quit"], capture_output=True, env=env)

        ours = {key: [] for _, key, _ in FIGURES}
        peer = {key: [] for _, key, _ in FIGURES}
        for round_number in range(1, options.rounds + 1):
            print(f"round {round_number} of {options.rounds}", flush=True)
            took, memory = start_ups(
                pinned(options.cores, [game, "--backend", "null", "--data-dir", data, "--frames", "4"]), env)
            ours["startup"].append(took)
            ours["memory"].append(memory)
            took, memory = start_ups(pinned(options.cores, [PEER, "--path", project, "--quit"]), env)
            peer["startup"].append(took)
            peer["memory"].append(memory)
            for key, value in our_results(options.cores, bench, env).items():
                ours[key].append(value)
            peer["rays"].append(peer_result(options.cores, project, env, ["-s", "res://rays.gd"], "rays_us"))
            for workload in ("updates", "tweens"):
                peer[workload].append(peer_result(options.cores, project, env,
                                                  ["-s", "res://frames.gd", workload], workload + "_us"))

    print(f"\n{'figure':44} {'peer':>10} {'ours':>10} {'ratio':>8} {'target':>8}")
    for name, key, target in FIGURES:
        mine = statistics.median(ours[key])
        theirs = statistics.median(peer[key])
        ratio = mine / theirs if theirs > 0 else float("inf")
        verdict = "met" if ratio <= target else "NOT MET"
        print(f"{name:44} {theirs:10.2f} {mine:10.2f} {ratio:7.3f}x {target:7.2f}x {verdict}")


if __name__ == "__main__":
    main()
