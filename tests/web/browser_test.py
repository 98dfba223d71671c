#!/usr/bin/env python3
"""The browser build in Debian's headless Chromium, driven through the DevTools protocol.

Two players, each in a browser profile of its own, on a phone's viewport (360x640 CSS pixels at a pixel ratio
of 2) with touch emulation:
- a returning player: the save of scripts/returning_player.sh is put into the page's storage (IndexedDB)
  before the first load;
- a new player: starts from empty storage, closes the privacy notice with a touch on its button, then meets
  Pip's speeches in the garden (a touch each) until the hand points at the bush, and in the level Pip's
  three speeches before the countdown.
Each waits for the garden, takes a screenshot of it, touches the first bush, plays its level, takes a
screenshot, checks that the pictures are not blank and that the state on the console reached the level,
hides the page (the save must reach the storage), then reloads the page and checks that the save survived.
Every tap of the game's screen is a real touch of the emulated touch screen. It prints the download size,
the time to the garden and the level's frame time.

    python3 tests/web/browser_test.py [--web build/emscripten/web] [--game build/default/app/orvanta/orvanta]
                                      [--screenshots DIR] [--desktop]
"""
import argparse
import gzip
import json
import os
import subprocess
import sys
import tempfile
import time
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "scripts"))

import browser_cases  # noqa: E402
import devtools  # noqa: E402
import phone_app_cases  # noqa: E402
from browser_page import (Failure, Visit, check, decode_save, hide_and_show, is_state,  # noqa: E402
                          open_phone_page, put_save_into_storage, screenshot, stored_profile, touch)

PRIVACY_WINDOW = "PrivacyConsent"
PRIVACY_BUTTON = "OkButton"
SPEECH = "TutorialSpeech"
MAX_DOWNLOAD_BYTES = 12 * 1000 * 1000
DOWNLOAD_TARGET_BYTES = 2.2e6
# Icons only a home screen fetches, when the player adds the page there.
INSTALL_ONLY = {"apple-touch-icon.png", "icon-192.png", "icon-512.png"}

# The level for twelve seconds from its countdown, where the sound is switched off in the menu: a fresh
# profile has it on, so the reload shows whether the stored save was read. The game saves when it quits at
# the end.
LEVEL_SCRIPT = """tap-berry READY
wait 4
state
tap-berry READY
wait 4
tap-berry READY
tap-object MenuButton
frames 30
tap-object SoundButton
frames 30
state
"""
# The returning player's visit: the garden, then the bush touched by the test between the two states.
RETURNING_SCRIPT = "wait 1.5\nstate\nwait 2.5\nstate\ntap-object PlayButton\nwait 4\n" + LEVEL_SCRIPT
# The new player's: the privacy notice, Pip's two speeches and the hand on the bush, each a state the test
# answers with a touch; then the bush's card; in the level Pip's three speeches, then the countdown.
NEW_PLAYER_SCRIPT = ("wait 2\nstate\n" + "wait 1.5\nstate\n" * 3 + "wait 2.5\nstate\n" +
                     "tap-object PlayButton\nwait 4\nstate\n" + "wait 1.5\nstate\n" * 3 + "wait 4\n" +
                     LEVEL_SCRIPT)
GARDEN_SPEECHES = (0, 1)
LEVEL_SPEECHES = (10, 11, 12)
# The desktop game's default screen, on which it reports where the notice's button and the speech lie.
DESKTOP_SCREEN = (540.0, 960.0)
# A reload: what the game read from the storage.
RELOAD_SCRIPT = "wait 1.5\nstate\n"


def returning_player_save(game):
    with tempfile.TemporaryDirectory() as data:
        subprocess.run(["bash", os.path.join(ROOT, "scripts", "returning_player.sh"), game, data], check=True)
        with open(os.path.join(data, "orvanta_save_1"), "rb") as f:
            return f.read()


def download_size(web):
    """The page as a server would send it with gzip: every file of the folder a visit loads, compressed."""
    total = 0
    for name in sorted(set(os.listdir(web)) - INSTALL_ONLY):
        with open(os.path.join(web, name), "rb") as f:
            total += len(gzip.compress(f.read(), compresslevel=6))
    return total


def window_names(state):
    return [window.get("name") for window in state.get("windows", [])]


def check_step(state, step_id, kind, target=None):
    step = state["tutorial"]["step"]
    check(step is not None and step["id"] == step_id and step["kind"] == kind and step["target"] == target,
          f"the tutorial shows {step} where step {step_id} ({kind}) belongs")


def desktop_points(game):
    """Where the privacy notice's button and Pip's speech lie, as shares of the screen: the desktop game taps
    them on its own screen and reports the points, and the layout is the same on the phone's 9:16 one."""
    with tempfile.TemporaryDirectory() as data:
        script = os.path.join(data, "points.script")
        with open(script, "w") as f:
            f.write(f"wait 2\ntap-object {PRIVACY_WINDOW}/{PRIVACY_BUTTON}\nwait 1.5\ntap-object {SPEECH}\n")
        out = subprocess.run([game, "--backend", "null", "--data-dir", data, "--script", script], check=True,
                             capture_output=True, text=True).stdout
    taps = [json.loads(line) for line in out.splitlines() if line.startswith('{"cmd":"tap-object"')]
    check([tap.get("target") for tap in taps] == [PRIVACY_BUTTON, SPEECH],
          f"the desktop game did not tap the notice's button and the speech: {taps}")
    return {tap["target"]: (tap["x"] / DESKTOP_SCREEN[0], tap["y"] / DESKTOP_SCREEN[1]) for tap in taps}


def touch_share(page, share):
    """A touch at a point given as shares of the page's width and height."""
    width, height = page.evaluate("[innerWidth, innerHeight]")
    touch(page, share[0] * width, share[1] * height)


def meet_the_garden_tutorial(visit, notice, points):
    """A new player's garden: the privacy notice, then Pip's speeches, each closed by a touch; returns the
    state in which the hand points at the bush."""
    check(PRIVACY_WINDOW in window_names(notice), f"a new player's garden shows no privacy notice: {notice}")
    check(notice["tutorial"]["step"] is None, "the tutorial began under the privacy notice")
    touch_share(visit.page, points[PRIVACY_BUTTON])
    for step_id in GARDEN_SPEECHES:
        speech = visit.wait_for(is_state, f"Pip's speech {step_id}")
        check(PRIVACY_WINDOW not in window_names(speech), "the privacy notice is still open after its touch")
        check_step(speech, step_id, "speech")
        touch_share(visit.page, points[SPEECH])
    hand = visit.wait_for(is_state, "the hand on the bush")
    check_step(hand, -1, "hand", "GardenBush")
    return hand


def meet_the_level_tutorial(visit, points):
    """A new player's level waits in its loading phase while Pip speaks; the countdown follows the last."""
    for step_id in LEVEL_SPEECHES:
        speech = visit.wait_for(is_state, f"Pip's speech {step_id} in the level")
        check(speech.get("scene") == 2 and speech["level"]["phase"] == "loading",
              f"Pip's speech {step_id} is not in the waiting level: {speech.get('level')}")
        check_step(speech, step_id, "speech")
        touch_share(visit.page, points[SPEECH])
    countdown = visit.wait_for(is_state, "the countdown after Pip's speeches")
    check(countdown["tutorial"]["step"] is None and countdown["level"]["phase"] == "countdown",
          f"the level did not start after Pip's speeches: {countdown['tutorial']} {countdown['level']}")


def play(page, origin, screenshots, name, new_player, save_tool, seeded, points):
    """The first visit and the reload; returns the figures. `seeded` is the profile put into the storage."""
    figures = {}
    visit = Visit(page, origin, NEW_PLAYER_SCRIPT if new_player else RETURNING_SCRIPT)
    garden = visit.wait_for(is_state, "the garden")
    check(garden.get("scene") == 1 and garden.get("garden"), f"the first state is not the garden: {garden}")
    origin_ms = page.evaluate("performance.timeOrigin")
    loaded = [ts for ts, text in visit.logs if "Scene 1 'garden' loaded" in text]
    check(loaded, "the garden's scene-loaded line is missing from the console")
    figures["load_to_garden_ms"] = loaded[0] - origin_ms
    figures["garden_frames"] = json.loads(page.evaluate("Module.ccall('orvanta_frame_stats','string',[],[])"))
    figures["audio_before_touch"] = page.evaluate("Module.orvantaAudioState()")
    if new_player:
        garden = meet_the_garden_tutorial(visit, garden, points)
    else:
        check(not window_names(garden) and garden["tutorial"]["step"] is None,
              f"the returning player meets a window or the tutorial: {garden['windows']} {garden['tutorial']}")
    garden_shot = screenshot(page, screenshots, name, "garden")

    bush = garden["garden"]["bushes"][0]
    check(bush["reachable"], f"the first bush cannot be touched: {garden['garden']}")
    ratio = page.evaluate("devicePixelRatio")
    touch(page, bush["x"] / ratio, bush["y"] / ratio)
    card = visit.wait_for(is_state, "the bush's card")
    check(card["garden"]["card"] is not None and card["garden"]["card"]["entityID"] == bush["entityID"],
          f"the touch on the bush did not open its card: {card['garden']}")
    if new_player:
        meet_the_level_tutorial(visit, points)

    level = visit.wait_for(lambda line: is_state(line) and line.get("scene") == 2, "the level")
    check(level.get("level") and level["level"].get("phase") in ("countdown", "picking", "result"),
          f"the state did not reach the level: {level.get('level')}")
    level_shot = screenshot(page, screenshots, name, "level")
    hide_and_show(visit)
    last = visit.wait_for(is_state, "the level's end")
    figures["level_frames"] = json.loads(page.evaluate("Module.ccall('orvanta_frame_stats','string',[],[])"))
    figures["audio"] = page.evaluate("Module.orvantaAudioState()")
    check(figures["audio"] == "running", f"the sound did not start after the touch ({figures['audio']})")
    check(last.get("scene") == 2, "the level ended early")
    visit.wait_until_stored()
    profile = stored_profile(page, save_tool)
    check(profile["_soundOn"] is False, "the sound switched off in the level is not in the stored save")
    if seeded is not None:
        check(profile["_entityID"] == seeded["_entityID"] and
              profile["_tutorialPassedSteps"] == seeded["_tutorialPassedSteps"],
              "the game's save in the browser's storage is not the returning player's profile")
    else:
        met = set(GARDEN_SPEECHES) | {-1} | set(LEVEL_SPEECHES)
        check(met <= set(profile["_tutorialPassedSteps"]),
              f"the stored save does not list the tutorial's steps met: {profile['_tutorialPassedSteps']}")

    again = Visit(page, origin, RELOAD_SCRIPT)
    after = again.wait_for(is_state, "the state after the reload")
    again.wait_until_stored()
    reloaded = stored_profile(page, save_tool)
    # The reloaded game saved again on quitting: with the sound still off only if it had read the stored save.
    # A new player's tutorial goes on where it stopped: no step met before comes again.
    passed = profile["_tutorialPassedSteps"]
    check(reloaded["_soundOn"] is False and set(passed) <= set(reloaded["_tutorialPassedSteps"]) and
          not set(passed) & set(after["tutorial"]["shown"]), f"the save did not survive the reload: {reloaded}")
    check(after.get("gold") == last.get("gold") and after.get("storage") == last.get("storage"),
          f"the reloaded game shows other gold or storage: {after.get('gold')} {after.get('storage')}")
    check(PRIVACY_WINDOW not in window_names(after), "the privacy notice came back after the reload")
    met = "the privacy notice and Pip's speeches closed by touches, " if new_player else ""
    print(f"{name}: {met}garden ({garden_shot}), touch on the bush, level ({level['level']['phase']}, "
          f"{level_shot}), saved on hiding the page, the save kept over a reload")
    return figures


def desktop_level_frame(game):
    """The desktop offscreen level's frame in ms (540x960, the default window): two runs of the same
    level that differ by 600 frames, so start-up cancels out; llvmpipe on two threads, as the
    benchmarks' 2-core figure."""
    env = {**os.environ, "LP_NUM_THREADS": "2"}

    def seconds(frames):
        with tempfile.TemporaryDirectory() as data:
            start = time.perf_counter()
            subprocess.run([game, "--backend", "offscreen", "--data-dir", data, "--start-level", "101",
                            "--seed", "7", "--frames", str(frames)], check=True, env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            return time.perf_counter() - start

    return (seconds(900) - seconds(300)) / 600 * 1000


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--web", default=os.path.join(ROOT, "build", "emscripten", "web"))
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "default", "app", "orvanta", "orvanta"))
    parser.add_argument("--screenshots", default=os.path.join(ROOT, "build", "emscripten", "screenshots"))
    parser.add_argument("--desktop", action="store_true",
                        help="also time the desktop game's offscreen level, for comparison")
    args = parser.parse_args()
    check(os.path.exists(os.path.join(args.web, "index.html")), f"no browser build in {args.web}")
    os.makedirs(args.screenshots, exist_ok=True)

    size = download_size(args.web)
    print(f"download size (gzip): {size / 1e6:.2f} MB of at most {MAX_DOWNLOAD_BYTES / 1e6:.0f} MB (target "
          f"{DOWNLOAD_TARGET_BYTES / 1e6:.1f} MB)")
    check(size <= MAX_DOWNLOAD_BYTES, "the page is larger than 12 MB compressed")

    save = returning_player_save(args.game)
    save_tool = os.path.join(os.path.dirname(args.game), "..", "orvanta-save", "orvanta-save")
    seeded = decode_save(save_tool, save)
    points = desktop_points(args.game)
    server, origin = browser_cases.start_server(args.web)
    # The server compresses each file on its first request; that is not the page's load time.
    for name in os.listdir(args.web):
        request = urllib.request.Request(f"{origin}/{name}", headers={"Accept-Encoding": "gzip"})
        with urllib.request.urlopen(request) as response:
            response.read()
    figures = {}
    try:
        browser_cases.check_caching(origin, args.web)
        for name, returning in (("returning", True), ("new", False)):
            browser = devtools.Browser()
            try:
                page = open_phone_page(browser)
                if returning:
                    put_save_into_storage(page, origin, save)
                else:
                    # Before the new player's visit, which then shows that the link accepted nothing.
                    browser_cases.crafted_link_does_nothing(page, origin)
                figures[name] = play(page, origin, args.screenshots, f"{name} player", not returning, save_tool,
                                     seeded if returning else None, points)
                if returning:
                    figures["slow CPU"] = phone_app_cases.level_work_on_a_slow_cpu(
                        page, origin, stored_profile(page, save_tool)["_soundOn"])
                    browser_cases.two_tabs(browser, page, origin, save_tool, open_phone_page, args.screenshots)
                else:
                    browser_cases.context_lost_and_restored(page, origin)
                    browser_cases.context_gone(page, origin, save_tool, args.screenshots)
                    browser_cases.repeat_visit_revalidates(page, origin, args.web)
                    phone_app_cases.check_installable(page, args.web)
                    offline = phone_app_cases.kept_for_offline(page, origin, args.web)
            finally:
                browser.close()
        phone_app_cases.orientation_and_safe_areas(origin, args.screenshots)
        networks = phone_app_cases.first_visits(origin)
    finally:
        server.shutdown()

    slow = figures.pop("slow CPU")
    for name, figure in figures.items():
        level = figure["level_frames"]
        print(f"{name} player: page load to the garden {figure['load_to_garden_ms']:.0f} ms; level frames "
              f"{level['intervalMeanMs']:.1f} ms apart (median {level['intervalMedianMs']:.1f} ms), the game's "
              f"own work {level['workMeanMs']:.2f} ms a frame (median {level['workMedianMs']:.2f} ms), "
              f"over {level['sampled']} frames; audio {figure['audio_before_touch']} before the first touch, "
              f"{figure['audio']} after it")
    print(f"targets: download {size / 1e6:.2f} MB (at most {DOWNLOAD_TARGET_BYTES / 1e6:.1f} MB); " +
          "; ".join(f"first visit on {name} {figure['first_ms']:.0f} ms (at most {figure['target_ms']} ms), "
                    f"wasm memory {figure['memory'] / 1e6:.0f} MB (at most "
                    f"{phone_app_cases.MEMORY_TARGET_BYTES / 1e6:.0f} MB)" for name, figure in networks.items()) +
          f"; repeat visit on {phone_app_cases.NETWORKS[0][0]} {networks[phone_app_cases.NETWORKS[0][0]]['repeat_ms']:.0f} ms, "
          f"unthrottled {offline[0]:.0f} ms, offline {offline[1]:.0f} ms (at most "
          f"{phone_app_cases.REPEAT_TARGET_MS} ms); level work on a 4x slower CPU {slow['workMedianMs']:.2f} ms "
          f"(at most {phone_app_cases.LEVEL_WORK_TARGET_MS} ms)")
    if args.desktop:
        print(f"desktop offscreen level frame (540x960, llvmpipe with LP_NUM_THREADS=2): "
              f"{desktop_level_frame(args.game):.1f} ms")
    print("browser test passed")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print(f"browser test FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
