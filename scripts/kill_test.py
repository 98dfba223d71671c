#!/usr/bin/env python3
"""The kill test: SIGKILL at random moments of the whole loop, then the save must load and be whole.

    python3 scripts/kill_test.py [--build DIR] [--kills N] [--seed N]

Most runs continue one returning player's data folder: each run does one to three operations the saved
state allows (a level ended from the menu, cooking the blueberry lemonade, buying a pack, planting a
seedling, the rewarded gold, a level and then the bush card's advertisement) and ends with quit, whose save on exit is the background save. One operation,
or the quit, is the target: the run is killed a random time after the line before its tap, within the time
that operation takes (measured on an uncut run first); the kind killed least so far is chosen. A new
returning player starts every 100 runs, so planting finds free slots. Every eighth run starts a new profile instead and is
killed anywhere in the new player's walk: the privacy notice, the tutorial's steps in the garden and the
level, the first level's end, the first cooking, then the ad-tracking consent and the first rewarded gold.

After each kill: `orvanta-save check` passes; the decoded save equals the state before the run with a whole
prefix of the run's operations applied (gold, storage, bushes and recipes of one moment, never half of an
operation; a rewarded gold comes with its cool-down, a harvest with its bush played, and the regrowth of a
bush card's advertisement, once a state line showed it); the next run's first
state line shows the same gold and storage; no tutorial step that was shown before the kill is shown again,
and every step a state line showed before the kill is in the save.

Every eighth run of a returning player is killed at an exact system call instead (with strace, when it is
installed): after one of its saves has replaced `orvanta_save_1` and before its copy `orvanta_save_1.prev`
is renamed into place. Both files must then pass `orvanta-save check`. Exit code 1 on any failure.
"""

import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orvanta_play as play  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ADS = "fill=1,latency=0.5,fail=0"
# Five blueberries, so cooking does not wait for the levels' harvest.
BLUEBERRY_BASKET = ("BlueberryBasket", play.BLUEBERRY, 25, 5)
# Runs on one returning player's folder before a new one starts, so the garden has free slots again.
ROUNDS_PER_PLAYER = 100


def tutorial_walk():
    """The new player's road by real taps, then the first advertisement with its consent."""
    script = ("wait 2\ntap-object PrivacyConsent/OkButton\nwait 1\nstate\n"
              "tap-object TutorialSpeech\nwait 0.5\nstate\ntap-object TutorialSpeech\nwait 1\nstate\n"
              "tap-bush 0\nwait 0.5\ntap-object PlayButton\nwait 3\nstate\n"
              "tap-object TutorialSpeech\nwait 0.5\ntap-object TutorialSpeech\nwait 0.5\n"
              "tap-object TutorialSpeech\nwait 0.5\nstate\nwait 4.5\ntap-berry FLOWER\nwait 0.3\nstate\n")
    script += "tap-berry READY\nwait 0.5\n" * 14 + "tap-berry ROTTEN\nwait 0.5\n" * 20
    script += ("state\ntap-object MenuButton\nframes 18\ntap-object ExitButton\nwait 2\n"
               "tap-object ResultButton\nwait 3\nstate\ntap-object TutorialSpeech\nwait 1\nstate\n"
               "tap-object StorageButton\nwait 1\nstate\n"
               "tap-object TutorialSpeech\nwait 0.5\ntap-object Storage/CloseButton\nwait 1\n"
               "tap-object TutorialSpeech\nwait 1\nstate\n"
               "tap-object RecipesButton\nwait 1\ntap-object TutorialSpeech\nwait 0.5\n"
               "tap-object Recipe.BlueberryLemonade\nwait 1\nstate\ntap-object CookButton\nwait 1\nstate\n"
               "tap-object TutorialSpeech\nwait 0.5\ntap-object RecipeCard/CloseButton\nwait 0.5\n"
               "tap-object RecipeList/CloseButton\nwait 1\ntap-object TutorialSpeech\nwait 1\nstate\n"
               "tap-object ShopButton\nwait 1\nstate\ntap-object TutorialSpeech\nwait 1\nstate\n"
               "tap-object RestoreGoldButton\nwait 0.5\ntap-object RewardedGold/ActionButton\nwait 1\nstate\n"
               "tap-object AdsConsent/AcceptButton\nwait 7\ntap-object TestAd/CloseButton\nwait 1\nstate\n"
               "quit\n")
    return script


class Snapshot:
    """What a whole operation changes: gold, the stored ingredients, the bushes and the recipes."""

    def __init__(self, gold, storage, bushes, recipes):
        self.gold = gold
        self.storage = dict(storage)
        self.bushes = bushes
        self.recipes = frozenset(recipes)

    @staticmethod
    def of_save(save):
        return Snapshot(save["_goldData"], play.saved_storage(save), len(save.get("_bushesMetaData", [])),
                        save.get("_recipes", []))

    @staticmethod
    def of_state(state):
        return Snapshot(state["gold"], play.state_storage(state), len(state["bushes"]), state["recipes"])

    def key(self):
        return (self.gold, tuple(sorted(self.storage.items())), self.bushes, self.recipes)

    def moved(self, gold=0, storage=None, bushes=0, unlock=None):
        changed = dict(self.storage)
        for item, amount in (storage or {}).items():
            changed[item] = changed.get(item, 0) + amount
            if changed[item] == 0:
                del changed[item]
        recipes = set(self.recipes) | ({unlock} if unlock else set())
        return Snapshot(self.gold + gold, changed, self.bushes + bushes, recipes)


class Operation:
    """A piece of script with its anchor: the index of its line before the tap the kill aims at."""

    def __init__(self, kind, script, anchor, apply):
        self.kind = kind
        self.script = script
        self.anchor = anchor
        self.apply = apply  # Snapshot -> list of Snapshots (a level's harvest is any amount)
        self.lines = script.count("\n")


def level_op():
    # A level whose berries ripen out of the bot's reach harvests nothing and is still a whole level (its
    # bush played), so 0 is one of its outcomes.
    def apply(s):
        return [s.moved(storage={play.BLUEBERRY: h}) for h in range(0, 13)]
    script = play.level()
    # The line before the menu's tap: the kill lands in the exit, the result and the return.
    return Operation("level", script, script.split("\n").index("tap-object MenuButton") - 1, apply)


def cook_op(s):
    unlock = play.CHERRY_COMPOTE if play.CHERRY_COMPOTE not in s.recipes else None
    need = {item: -amount for item, amount in play.LEMONADE.items()}
    return Operation("cook", play.cook(), 3,
                     lambda s: [s.moved(gold=play.LEMONADE_PRICE, storage=need, unlock=unlock)])


def buy_op(product, item, price, quantity):
    script = play.open_shop() + play.buy(product) + play.close_shop()
    return Operation("buy", script, 3, lambda s: [s.moved(gold=-price, storage={item: quantity})])


def plant_op():
    script = play.open_shop() + play.buy("BlueberryBushSeedling") + play.close_shop()
    return Operation("plant", script, 3, lambda s: [s.moved(gold=-play.SEEDLING_PRICE, bushes=1)])


def rewarded_op():
    script = play.open_shop() + play.rewarded_gold() + play.close_shop()
    return Operation("rewarded", script, 3, lambda s: [s.moved(gold=play.REWARDED_GOLD)])


def regrow_op():
    """A level, the clock set back so the played bush is short of a level's berries, then the card's
    advertisement that regrows it, and a state line with the moment the save must hold from then on."""
    def apply(s):
        return [s.moved(storage={play.BLUEBERRY: h}) for h in range(0, 13)]
    script = (play.level() + "shift-clock -400\nwait 1.5\ntap-bush 0\nwait 0.5\n"
              "tap-object AdButton\nwait 7\ntap-object TestAd/CloseButton\nwait 1\nstate\nwait 1\n")
    return Operation("regrow", script, script.split("\n").index("tap-object AdButton") - 1, apply)


def choose_operations(rng, start):
    """One to three operations that the state surely allows, in order."""
    ops = []
    s = start
    used = set()
    for _ in range(rng.randint(1, 3)):
        choices = []
        if "level" not in used:
            choices.append(level_op())
            # It plays a level too, and no level may follow it: its last state line holds the bush's moment.
            if "regrow" not in used:
                choices.append(regrow_op())
        if "rewarded" not in used:
            choices.append(rewarded_op())
        if all(s.storage.get(item, 0) >= amount for item, amount in play.LEMONADE.items()):
            choices.append(cook_op(s))
        for pack in play.PACKS + [BLUEBERRY_BASKET]:
            if s.gold >= pack[2]:
                choices.append(buy_op(*pack))
        rare = [op for op in choices if op.kind in ("cook", "plant")]
        if s.gold >= play.SEEDLING_PRICE and s.bushes < play.GARDEN_SLOTS:
            rare.append(plant_op())
            choices.append(rare[-1])
        # Cooking and planting are seldom possible, so they go first when they are.
        op = rng.choice(rare if rare and rng.random() < 0.7 else choices)
        used.add(op.kind)
        if op.kind == "regrow":
            used.add("level")
        ops.append(op)
        # A harvest may be any amount, so what follows counts on none of it.
        s = op.apply(s)[-1] if op.kind not in ("level", "regrow") else s
    return ops


class KillTest:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.game, self.save_tool = play.game_paths(args.build)
        self.work = tempfile.mkdtemp(prefix="orvanta-kill-")
        self.windows = {}
        self.kills = 0
        self.runs = 0
        self.failures = []
        self.by_kind = {}
        self.shift = 0
        self.returning = os.path.join(self.work, "returning")
        self.strace = shutil.which("strace") is not None
        if not self.strace:
            print("kill test: strace is not installed, so no run is killed between a save and its copy",
                  file=sys.stderr)
        play.returning_player(ROOT, self.game, self.returning)

    def fail(self, message):
        self.failures.append(message)
        print("FAILED: " + message, file=sys.stderr, flush=True)

    def start(self, data, script, seed, prefix=()):
        path = os.path.join(self.work, "kill.script")
        with open(path, "w") as f:
            f.write(script)
        self.runs += 1
        return subprocess.Popen(list(prefix) + [self.game, "--backend", "null", "--data-dir", data, "--seed",
                                                str(seed), "--script", path, "--ads", ADS],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def copy_renames(self, data, script, seed):
        """The numbers (from 1) of the game's renames that put a save's copy in place, in a run of the
        script on a copy of `data` under strace: the same run makes the same renames in the same order."""
        trial = os.path.join(self.work, "trial")
        shutil.rmtree(trial, ignore_errors=True)
        shutil.copytree(data, trial)
        trace = os.path.join(self.work, "renames.txt")
        proc = self.start(trial, script, seed, ["strace", "-f", "-qq", "-o", trace, "-e", "trace=rename"])
        proc.communicate()
        shutil.rmtree(trial, ignore_errors=True)
        with open(trace) as f:
            renames = [line.split(None, 1) for line in f if " rename(" in line]
        # The saves run on the game's main thread, the first one traced; strace counts per thread.
        main = [call for pid, call in renames if pid == renames[0][0]] if renames else []
        return [number for number, call in enumerate(main, 1) if '.prev")' in call]

    def between_writes_round(self, data, before, start, ops, script):
        """Kills the run as a save has been written and its copy not yet: the save is the newer one."""
        copies = self.copy_renames(data, script, 7)
        if not copies:
            self.fail("a run of a returning player made no copy of its save")
            return
        when = self.rng.choice(copies)
        proc = self.start(data, script, 7, ["strace", "-f", "-qq", "-o", os.devnull, "-e", "trace=rename",
                                            "-e", f"inject=rename:signal=SIGKILL:when={when}"])
        out, _ = proc.communicate()
        lines = out.splitlines(keepends=True)
        killed = proc.returncode != 0
        if not killed:
            self.fail(f"the run was not killed at its rename {when}")
        self.kills += 1
        self.by_kind["between writes"] = self.by_kind.get("between writes", 0) + 1
        self.first_state_matches(lines, start)
        self.check_after(data, before, ops, lines, killed)
        copy = play.save_file(data) + ".prev"
        check = subprocess.run([self.save_tool, "check", copy], capture_output=True, text=True)
        if check.returncode != 0:
            self.fail("orvanta-save check of the copy: " + check.stdout + check.stderr)

    def run(self, data, script, seed, kill_after_line=None, delay=0.0):
        """Runs the game, killing it `delay` seconds after its output line `kill_after_line` (0-based)
        or, with None, letting it end. Returns the lines read, their times and whether it was killed."""
        proc = self.start(data, script, seed)
        lines, times = [], []
        killed = threading.Event()

        def kill():
            if proc.poll() is None:
                proc.send_signal(signal.SIGKILL)
                killed.set()
        timer = None
        if kill_after_line == -1:
            timer = threading.Timer(delay, kill)
            timer.start()
        for line in proc.stdout:
            lines.append(line)
            times.append(time.monotonic())
            if kill_after_line is not None and len(lines) == kill_after_line + 1 and timer is None:
                timer = threading.Timer(delay, kill)
                timer.start()
        code = proc.wait()
        end = time.monotonic()
        if timer is not None:
            timer.join()
        if not killed.is_set() and code != 0:
            self.fail(f"the game exited with {code}; last lines: {''.join(lines[-3:])}")
        return lines, times, end, killed.is_set()

    def check_save(self, data):
        if not os.path.exists(play.save_file(data)):
            return None
        check = subprocess.run([self.save_tool, "check", play.save_file(data)], capture_output=True, text=True)
        if check.returncode != 0:
            self.fail("orvanta-save check: " + check.stdout + check.stderr)
            return None
        return play.decode_save(self.save_tool, data)

    def returning_round(self, between_writes=False):
        before = play.decode_save(self.save_tool, self.returning)
        start = Snapshot.of_save(before)
        ops = choose_operations(self.rng, start)
        self.shift += 1000
        header = f"shift-clock {self.shift}\nwait 1.5\nstate\n"
        script = header + "".join(op.script for op in ops) + "quit\n"
        # Output line indexes: the header's three, then each operation's lines.
        anchors, ends, line = [], [], 3
        for op in ops:
            anchors.append(line + op.anchor)
            ends.append(line + op.lines - 1)
            line += op.lines
        quit_line = line
        if between_writes:
            self.between_writes_round(self.returning, before, start, ops, script)
            return
        targets = [(op.kind, anchors[i], ends[i]) for i, op in enumerate(ops)] + [("quit", quit_line, None)]
        # The kind killed least so far is the target, so every kind gets its share.
        kind, anchor, end = min(targets, key=lambda t: (self.by_kind.get(t[0], 0), self.rng.random()))
        if kind not in self.windows:
            lines, times, finished, _ = self.run(self.returning, script, 7)
            self.first_state_matches(lines, start)
            for k, a, e in targets:
                if a < len(times):
                    self.windows[k] = (times[e] if e is not None and e < len(times) else finished) - times[a]
            self.check_after(self.returning, before, ops, lines, killed=False)
            return
        delay = self.rng.uniform(0.0, self.windows[kind] * 1.2)
        lines, _, _, killed = self.run(self.returning, script, 7, anchor, delay)
        self.first_state_matches(lines, start)
        if killed:
            self.kills += 1
            self.by_kind[kind] = self.by_kind.get(kind, 0) + 1
        self.check_after(self.returning, before, ops, lines, killed)

    def first_state_matches(self, lines, start):
        for line in lines:
            if line.startswith('{"cmd":"state"'):
                state = json.loads(line)
                if Snapshot.of_state(state).key() != start.key():
                    self.fail(f"the run read another state than the save held: {state['gold']} gold, "
                              f"{state['storage']} against {start.gold}, {start.storage}")
                if state["tutorial"]["shown"]:
                    self.fail(f"a returning player was shown tutorial steps {state['tutorial']['shown']}")
                return

    def check_after(self, data, before, ops, lines, killed):
        after = self.check_save(data)
        if after is None:
            return
        got = Snapshot.of_save(after)
        snapshot = Snapshot.of_save(before)
        allowed = [(0, snapshot)]
        frontier = [snapshot]
        for index, op in enumerate(ops):
            frontier = [s2 for s in frontier for s2 in op.apply(s)]
            allowed += [(index + 1, s) for s in frontier]
        matches = [count for count, s in allowed if s.key() == got.key()]
        if not matches:
            self.fail(f"a save of no whole moment after {[op.kind for op in ops]} (killed {killed}): "
                      f"{got.gold} gold, {got.storage}, {got.bushes} bushes, {sorted(got.recipes)}; before "
                      f"{snapshot.gold} gold, {snapshot.storage}, {snapshot.bushes} bushes")
            return
        done = [op.kind for op in ops[:max(matches)]]
        if not killed and max(matches) != len(ops):
            self.fail(f"an uncut run saved only {done} of {[op.kind for op in ops]}")
        if "rewarded" in done and after.get("_rewardedGoldDelay", 0) <= before.get("_rewardedGoldDelay", 0):
            self.fail("the rewarded gold was saved without its cool-down")
        # A harvest of nothing looks like no level at all, so only the operations every matching moment
        # holds surely happened.
        surely = [op.kind for op in ops[:min(matches)]]
        if "level" in surely and after["_bushesMetaData"][0] == before["_bushesMetaData"][0]:
            self.fail("the harvest was saved but its bush not played")
        regrown = self.regrown_moment(ops, lines)
        if regrown is not None and after["_bushesMetaData"][0]["RestoringTime"] != regrown:
            self.fail(f"the advertisement's regrowth was lost: the save holds "
                      f"{after['_bushesMetaData'][0]['RestoringTime']}, the garden showed {regrown}")

    @staticmethod
    def regrown_moment(ops, lines):
        """The bush's moment on the regrowth's state line, when the run got that far; nothing after it moves
        that moment, so the save must hold it."""
        if "regrow" not in [op.kind for op in ops]:
            return None
        states = [json.loads(line) for line in lines if line.startswith('{"cmd":"state"')]
        # The header's state line comes first; the regrowth's is the only other one.
        if len(states) < 2:
            return None
        return states[1]["bushes"][0]["restoringTime"]

    def new_player_round(self):
        data = os.path.join(self.work, "new-%d" % self.runs)
        script = tutorial_walk()
        if "walk" not in self.windows:
            started = time.monotonic()
            lines, _, finished, _ = self.run(data, script, 2)
            self.windows["walk"] = finished - started
            killed = False
        else:
            lines, _, _, killed = self.run(data, script, 2, -1, self.rng.uniform(0.0, self.windows["walk"]))
            if killed:
                self.kills += 1
                self.by_kind["new player"] = self.by_kind.get("new player", 0) + 1
        after = self.check_save(data)
        if after is None:
            if any('"cmd":"state"' in line for line in lines):
                self.fail("a new player's run reached the garden and left no save")
            shutil.rmtree(data, ignore_errors=True)
            return
        passed = set(after.get("_tutorialPassedSteps") or [])
        for line in lines:
            if line.startswith('{"cmd":"state"'):
                state = json.loads(line)
                lost = set(state["tutorial"]["shown"]) - passed
                if lost:
                    self.fail(f"steps {sorted(lost)} were shown but are not in the save")
        snapshot = Snapshot.of_save(after)
        lines, _, _, _ = self.run(data, "wait 2\nstate\nquit\n", 2)
        states = [json.loads(line) for line in lines if line.startswith('{"cmd":"state"')]
        if not states:
            self.fail("no state line after a new player's kill")
        else:
            state = states[0]
            again = set(state["tutorial"]["shown"]) & passed
            if again:
                self.fail(f"tutorial steps {sorted(again)} shown twice")
            if Snapshot.of_state(state).key() != snapshot.key():
                self.fail("the run after a new player's kill read another state than the save held")
            consent = state["consent"]
            if consent["privacyPolicy"] != bool(after.get("_privacyPolicyConsent", False)) or \
                    consent["adsTracking"] != after.get("_adsTrackingConsent", 0):
                self.fail(f"consents {consent} against the save's")
            if snapshot.gold > 150 + play.LEMONADE_PRICE and after.get("_adsTrackingConsent", 0) != 1:
                self.fail("the rewarded gold was saved without the consent it followed")
        shutil.rmtree(data, ignore_errors=True)

    def play(self):
        round_number = 0
        while self.kills < self.args.kills and len(self.failures) < 5:
            if round_number % 8 == 7:
                self.new_player_round()
            elif round_number % 8 == 3 and self.strace:
                self.returning_round(between_writes=True)
            else:
                if round_number and round_number % ROUNDS_PER_PLAYER == 0:
                    shutil.rmtree(self.returning)
                    play.returning_player(ROOT, self.game, self.returning)
                    self.shift = 0
                self.returning_round()
            round_number += 1
        print(f"kills {self.kills} in {self.runs} runs ({', '.join(f'{k} {n}' for k, n in sorted(self.by_kind.items()))}), "
              f"failures {len(self.failures)}")
        shutil.rmtree(self.work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "default"))
    parser.add_argument("--kills", type=int, default=500)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    test = KillTest(args)
    test.play()
    sys.exit(1 if test.failures else 0)


if __name__ == "__main__":
    main()
