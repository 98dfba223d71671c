#!/usr/bin/env python3
"""The soak: a returning player plays many levels and garden visits on one data folder, headless.

    python3 scripts/soak.py [--build DIR] [--levels N] [--visits N] [--every N] [--restart-every N]

Each level is played from the garden (the first bush's card, its play button, a few ripe berries, the
menu's exit, the result button). Each garden visit watches the rewarded advertisement for gold, buys lemons,
sugar and water, plants a blueberry seedling when the gold surely suffices and a slot is free (once the
garden is full it tries one and closes the refusal), and cooks the blueberry lemonade when the storage
holds its ingredients. Before each level and visit the wall clock moves on, so the bush regrows and the
rewarded gold's cool-down ends, as between a player's sessions.

With --restart-every 0 (the default) one process plays everything; otherwise the game is restarted after
that many levels, the clock shifted on by what the runs before shifted it. Every --every levels it prints
the game's resident memory, the save file's size, the log's size and the mean frame time since the last
line, and at the end the slope of each per 100 levels. It fails on a run that does not end cleanly (a
failing command, a sanitizer report), on a state line out of the garden, and when the save left at the end
does not hold the last state line's gold and storage.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orvanta_play as play  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class Plan:
    """Chooses what each visit does; the gold it counts on is a lower bound, since cooking only adds."""

    def __init__(self, levels, visits, gold):
        self.visit_every = max(1, levels // visits) if visits else 0
        self.visits_left = visits
        self.min_gold = gold
        self.bushes = 1
        self.refusals = 0

    def visit(self):
        script = f"shift-clock {play.REST_SECONDS}\n" + play.open_shop() + play.rewarded_gold()
        self.min_gold += play.REWARDED_GOLD
        for product, _, price, _ in play.PACKS:
            script += play.buy(product)
            self.min_gold -= price
        if self.bushes < play.GARDEN_SLOTS and self.min_gold >= play.SEEDLING_PRICE + 50:
            script += play.buy("BlueberryBushSeedling")
            self.min_gold -= play.SEEDLING_PRICE
            self.bushes += 1
        elif self.bushes == play.GARDEN_SLOTS and self.refusals < 3:
            # A full garden refuses the seedling (or a short purse does): a warning either way.
            script += play.buy("BlueberryBushSeedling", closes_itself=False)
            self.refusals += 1
        script += play.close_shop() + play.cook()
        self.visits_left -= 1
        return script

    def levels(self, first, count, every):
        """The script of levels first+1 .. first+count, with the visits due among them."""
        script = ""
        for number in range(first + 1, first + count + 1):
            script += f"shift-clock {play.REST_SECONDS}\n" + play.level()
            if self.visit_every and self.visits_left > 0 and number % self.visit_every == 0:
                script += self.visit()
            if number % every == 0 or number == first + count:
                script += "state\n"
        return script


def rss_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def file_size(path):
    return os.path.getsize(path) if os.path.exists(path) else 0


class Soak:
    def __init__(self, args):
        self.args = args
        self.game, self.save_tool = play.game_paths(args.build)
        if args.game:
            self.game = args.game
        self.data = args.data
        self.rows = []
        self.last_state = None
        self.levels_done = 0
        self.work = tempfile.mkdtemp(prefix="orvanta-soak-")
        self.failures = []
        self.leak_reports = 0
        self.wall = 0.0
        self.frames = 0

    def run(self, script, shift):
        """Runs one process; calls back on each checkpoint state line with the process still alive."""
        path = os.path.join(self.work, "soak.script")
        with open(path, "w") as f:
            if shift:
                f.write(f"shift-clock {shift}\n")
            f.write("wait 2\n" + script)
        err_path = os.path.join(self.work, "stderr.txt")
        with open(err_path, "w") as err:
            proc = subprocess.Popen([self.game, "--backend", "null", "--data-dir", self.data, "--seed",
                                     str(self.args.seed), "--script", path, "--ads", self.args.ads],
                                    stdout=subprocess.PIPE, stderr=err, text=True)
            mark_wall = time.monotonic()
            mark_frame = 0
            recent = []
            for line in proc.stdout:
                recent = (recent + [line.strip()[:300]])[-4:]
                if '"error":' in line:
                    self.failures.append("\n".join(recent))
                if not line.startswith('{"cmd":"state"'):
                    continue
                now = time.monotonic()
                state = play.json.loads(line)
                self.wall += now - mark_wall
                self.frames += state["frame"] - mark_frame
                mark_wall, mark_frame = now, state["frame"]
                self.checkpoint(state, rss_kb(proc.pid))
            code = proc.wait()
        with open(err_path) as err:
            text = err.read()
        if "LeakSanitizer" in text or "AddressSanitizer" in text or "runtime error:" in text:
            self.leak_reports += 1
            self.failures.append("sanitizer report:\n" + text[-4000:])
        if code != 0:
            self.failures.append(f"the game exited with {code}:\n" + text[-2000:])

    def checkpoint(self, state, rss):
        self.levels_done += self.args.every if self.args.restart_every == 0 else 0
        self.last_state = state
        if state["scene"] != 1 or state["windows"]:
            self.failures.append(f"not back in the garden: scene {state['scene']}, windows {state['windows']}")
        if self.args.restart_every == 0:
            self.row(rss)
        else:
            self.pending_rss = rss

    def row(self, rss):
        frame_ms = 1000.0 * self.wall / self.frames if self.frames else 0.0
        row = (self.levels_done, rss / 1024.0, file_size(play.save_file(self.data)),
               file_size(os.path.join(self.data, "orvanta.log")),
               file_size(os.path.join(self.data, "analytics.jsonl")), frame_ms, self.last_state["gold"],
               len(self.last_state["bushes"]))
        self.rows.append(row)
        print("%6d %9.1f %8d %9d %10d %9.3f %6d %6d" % row, flush=True)
        self.wall = 0.0
        self.frames = 0

    def play(self):
        os.makedirs(self.data, exist_ok=True)
        if play.decode_save(self.save_tool, self.data) is None:
            play.returning_player(ROOT, self.game, self.data)
        gold = play.decode_save(self.save_tool, self.data)["_goldData"]
        plan = self.plan = Plan(self.args.levels, self.args.visits, gold)
        print(" level   rss(MB)  save(B)    log(B)  events(B)  frame(ms)   gold bushes", flush=True)
        if self.args.restart_every == 0:
            self.run(plan.levels(0, self.args.levels, self.args.every), 0)
        else:
            shift = 0
            per_level = play.REST_SECONDS
            while self.levels_done < self.args.levels and not self.failures:
                count = min(self.args.restart_every, self.args.levels - self.levels_done)
                visits_before = plan.visits_left
                script = plan.levels(self.levels_done, count, self.args.every)
                self.run(script, shift)
                shift += count * per_level + (visits_before - plan.visits_left) * play.REST_SECONDS
                self.levels_done += count
                if self.levels_done % self.args.every == 0 or self.levels_done == self.args.levels:
                    self.row(self.pending_rss)
        self.finish()

    def finish(self):
        save = play.decode_save(self.save_tool, self.data)
        if self.last_state is not None and save is not None:
            if save["_goldData"] != self.last_state["gold"]:
                self.failures.append(f"saved gold {save['_goldData']}, last state {self.last_state['gold']}")
            if play.saved_storage(save) != play.state_storage(self.last_state):
                self.failures.append("the saved storage differs from the last state line's")
        check = subprocess.run([self.save_tool, "check", play.save_file(self.data)], capture_output=True,
                               text=True)
        if check.returncode != 0:
            self.failures.append("orvanta-save check: " + check.stdout + check.stderr)
        if len(self.rows) >= 2:
            xs = [row[0] / 100.0 for row in self.rows]
            names = ["rss MB", "save B", "log B", "events B", "frame ms"]
            print("slope per 100 levels: " + ", ".join(
                "%s %+.3f" % (name, play.slope(xs, [row[i + 1] for row in self.rows]))
                for i, name in enumerate(names)))
        print(f"levels {self.levels_done}, visits {self.args.visits - self.plan.visits_left}, "
              f"sanitizer reports {self.leak_reports}, failures {len(self.failures)}")
        for failure in self.failures:
            print("FAILED: " + failure, file=sys.stderr)
        shutil.rmtree(self.work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "default"))
    parser.add_argument("--game", help="the orvanta executable (default: the build's)")
    parser.add_argument("--data", help="the data folder (default: a new temporary one)")
    parser.add_argument("--levels", type=int, default=1000)
    parser.add_argument("--visits", type=int, default=200)
    parser.add_argument("--every", type=int, default=100, help="levels between lines of figures")
    parser.add_argument("--restart-every", type=int, default=0, help="levels a process plays (0: all)")
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--ads", default="fill=1,latency=0.5,fail=0")
    args = parser.parse_args()
    temporary = args.data is None
    if temporary:
        args.data = tempfile.mkdtemp(prefix="orvanta-soak-data-")
    soak = Soak(args)
    soak.play()
    if temporary and not soak.failures:
        shutil.rmtree(args.data, ignore_errors=True)
    sys.exit(1 if soak.failures else 0)


if __name__ == "__main__":
    main()
