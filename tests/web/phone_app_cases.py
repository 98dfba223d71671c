"""The browser test's cases of the page as a phone app: what makes it installable (manifest, icons, favicon, a
text without JavaScript), its service worker keeping it for a repeat start and for offline play, its first
visit on throttled networks with the loading bar, the level on a throttled CPU, the turn-your-phone screen
and the screen's safe areas."""
import base64
import json
import os
import struct
import time

import browser_cases
import devtools
from browser_page import (PLAYER_PAGE, Visit, check, element_text, is_state, open_phone_page, png_is_blank,
                          screenshot, touch, wait_until)

GARDEN_LOADED = browser_cases.GARDEN_LOADED
# The files of the page's icons and their sizes in pixels.
MANIFEST_ICONS = {"icon-192.png": 192, "icon-512.png": 512}
PAGE_ICONS = {"icon-32.png": 32, "apple-touch-icon.png": 180}
THEME = "#cfe8c4"
# A first visit in a fresh profile on each network: name, bits a second, round trip in ms, target in ms.
NETWORKS = [
    ("9 Mbit/s, 60 ms", 9e6, 60, 3500),
    ("1.6 Mbit/s, 150 ms", 1.6e6, 150, 12500),
]
REPEAT_TARGET_MS = 500
# The game's buzz on a pick.
PICK_VIBRATION_MS = 15
MEMORY_TARGET_BYTES = 96 * 1000 * 1000
LEVEL_WORK_TARGET_MS = 2.0
TURN_EN = "Please turn your phone upright: the garden grows in portrait."
TURN_DE = "Bitte dreh dein Handy hochkant: Der Garten wächst im Hochformat."
# The page's shape and input: width, height, a touch screen, the browser's languages, the turn text expected
# (None: the game shows).
ORIENTATION_CASES = [
    (640, 360, True, "en-US,en", TURN_EN),
    (915, 412, True, "de-DE,de", TURN_DE),
    (360, 640, True, "de-DE,de", None),
    (412, 915, True, "en-US,en", None),
    # A desktop browser's wide window plays as it is.
    (1280, 720, False, "en-US,en", None),
]
# The first tap's fullscreen: the browser's user agent, and whether the page fills the screen after it.
ANDROID = "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36"
IPHONE = ("Mozilla/5.0 (iPhone; CPU iPhone OS 18_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
          "Version/18.0 Mobile/15E148 Safari/604.1")
FULLSCREEN_CASES = [(ANDROID, True), (IPHONE, False)]
SAFE_AREA = {"top": 44, "bottom": 34, "left": 0, "right": 0}


def png_size(data):
    check(data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR", "not a PNG")
    return struct.unpack(">II", data[16:24])


def read(web, name):
    with open(os.path.join(web, name), "rb") as f:
        return f.read()


def garden_ms(visit):
    """From the start of the visit's navigation to the garden's scene-loaded line."""
    visit.wait_for_log(GARDEN_LOADED)
    loaded = [ts for ts, text in visit.logs if GARDEN_LOADED in text]
    return loaded[0] - visit.page.evaluate("performance.timeOrigin")


def check_installable(page, web):
    """On a page of the players' visit: the manifest a home screen needs, the icons it and the page name at
    their sizes, a favicon.ico for browsers that ask without reading the page, and a text without scripts."""
    manifest = page.evaluate("fetch('manifest.webmanifest').then(r => r.json())", await_promise=True)
    check(manifest.get("name") == "Orvanta" and manifest.get("display") == "standalone" and
          manifest.get("orientation") == "portrait" and manifest.get("theme_color") == THEME and
          manifest.get("start_url"), f"the manifest lacks what a home screen needs: {manifest}")
    listed = {icon["src"]: icon["sizes"] for icon in manifest.get("icons", [])}
    check(listed == {name: f"{size}x{size}" for name, size in MANIFEST_ICONS.items()},
          f"the manifest's icons: {listed}")
    links = page.evaluate("[...document.querySelectorAll('link')].map(l => [l.rel, l.getAttribute('href')])")
    expected = [["manifest", "manifest.webmanifest"], ["icon", "icon-32.png"],
                ["apple-touch-icon", "apple-touch-icon.png"]]
    check(all(link in links for link in expected), f"the page links {links}")
    for name, size in {**MANIFEST_ICONS, **PAGE_ICONS}.items():
        data = read(web, name)
        check(png_size(data) == (size, size) and not png_is_blank(data), f"{name} is no {size}-pixel picture")
    ico = read(web, "favicon.ico")
    check(ico[:6] == b"\x00\x00\x01\x00\x01\x00" and png_size(ico[22:]) == (32, 32),
          "favicon.ico is no icon holding the 32-pixel picture")
    html = read(web, PLAYER_PAGE).decode()
    check("<noscript>" in html and "JavaScript" in html.split("<noscript>", 1)[1].split("</noscript>", 1)[0],
          "the page says nothing to a browser without JavaScript")
    print("installable: manifest (standalone, portrait, theme colour, icons 192 and 512), favicon, "
          "apple-touch-icon, favicon.ico, a <noscript> text")


def cached_paths(page):
    return page.evaluate("""
        caches.keys().then(names => Promise.all(names.map(name => caches.open(name).then(cache => cache.keys()))))
            .then(lists => lists.flat().map(request => new URL(request.url).pathname))""", await_promise=True)


def kept_for_offline(page, origin, web):
    """After a first visit of the players' page its service worker keeps the build's files: a repeat visit
    fetches none of them, and with the server unreachable the page still starts the garden. Returns the two
    visits' times to the garden."""
    visit = Visit(page, origin, page_name=PLAYER_PAGE)
    visit.wait_for_log(GARDEN_LOADED)
    named = ["/" + name for name in browser_cases.content_named(web)]
    wait_until(lambda: page.evaluate("!!navigator.serviceWorker.controller") and
               set(named + ["/" + PLAYER_PAGE]) <= set(cached_paths(page)),
               "the service worker's cache of the build", visit=visit)
    handler = browser_cases.TestPageHandler
    handler.served.clear()
    repeat = Visit(page, origin, page_name=PLAYER_PAGE)
    repeat_ms = garden_ms(repeat)
    fetched = [served for served in handler.served if served[0] in named]
    check(not fetched, f"the repeat start fetched {fetched} from the network")
    missing = [served for served in handler.served if served[1] == 404]
    check(not missing, f"the page asked for files the server does not have: {missing}")

    handler.served.clear()
    handler.offline = True
    try:
        offline = Visit(page, origin, page_name=PLAYER_PAGE)
        offline_ms = garden_ms(offline)
        garden = page.evaluate("!!Module.calledRun && !document.getElementById('canvas').hidden")
        check(garden, "the offline start shows no game")
    finally:
        handler.offline = False
    answered = [served for served in handler.served if served[1] != "dropped"]
    check(not answered, f"the server answered while it was unreachable: {answered}")
    shot = base64.b64decode(page.call("Page.captureScreenshot", format="png")["data"])
    check(not png_is_blank(shot), "the offline start is blank")
    print(f"kept for offline: the service worker keeps {', '.join(n[1:] for n in named)}; the repeat start "
          f"fetched none of them ({repeat_ms:.0f} ms to the garden), the offline start reached the garden "
          f"({offline_ms:.0f} ms)")
    return repeat_ms, offline_ms


def bar_share(page):
    width = page.evaluate("document.getElementById('fill').style.width") or "0%"
    return float(width.rstrip("%"))


def throttled_first_visit(origin, bits, rtt):
    """A fresh profile on a throttled network: the time to the garden, the loading bar's values on the way
    (it counts the module and the assets together, so it climbs through the whole download), the memory and
    the repeat start on the same network."""
    browser = devtools.Browser()
    try:
        page = open_phone_page(browser)
        page.call("Network.enable")
        page.call("Network.emulateNetworkConditions", offline=False, latency=rtt,
                  downloadThroughput=bits / 8, uploadThroughput=bits / 8)
        visit = Visit(page, origin, page_name=PLAYER_PAGE)
        # The network's events flood in while the page loads: the bar is sampled on a clock instead.
        shares = []
        deadline = time.time() + 120
        while not page.evaluate("!!(window.Module && Module.calledRun)") and time.time() < deadline:
            if page.evaluate("!!document.getElementById('fill')"):
                shares.append(bar_share(page))
            time.sleep(0.2)
        shares.append(bar_share(page))
        first_ms = garden_ms(visit)
        memory = page.evaluate("Module.HEAP8.length")
        kinds = [kind for kind, text in visit.kinds if GARDEN_LOADED in text]
        wait_until(lambda: page.evaluate("!!navigator.serviceWorker.controller"), "the service worker",
                   visit=visit)
        repeat_ms = garden_ms(Visit(page, origin, page_name=PLAYER_PAGE))
        return first_ms, shares, memory, kinds, repeat_ms
    finally:
        browser.close()


def first_visits(origin):
    """The first visit on each network; returns its figures by network."""
    figures = {}
    for name, bits, rtt, target in NETWORKS:
        first_ms, shares, memory, kinds, repeat_ms = throttled_first_visit(origin, bits, rtt)
        climbing = [share for share in shares if 0 < share < 100]
        check(shares == sorted(shares) and len(set(climbing)) >= 3,
              f"the loading bar on {name} did not climb through the download: {shares}")
        check(kinds == ["info"], f"the garden's log line went to the console as {kinds}, not info")
        figures[name] = {"first_ms": first_ms, "target_ms": target, "memory": memory, "repeat_ms": repeat_ms,
                         "bar": climbing}
        print(f"first visit on {name}: {first_ms:.0f} ms to the garden (target {target} ms); the loading bar "
              f"climbed through {len(set(climbing))} values; wasm memory {memory / 1e6:.0f} MB (target "
              f"{MEMORY_TARGET_BYTES / 1e6:.0f} MB); the repeat start {repeat_ms:.0f} ms (target "
              f"{REPEAT_TARGET_MS} ms)")
    return figures


# The level: the sound switched on in the menu if it is off, picks, the state; the sound switched off, more
# picks, the state; the sound back as it was, as the later cases expect it. Some forty seconds, long enough for
# 600 frames at any frame rate; the seed makes the same berries ready.
# The level's menu holds the level still, so game time stands while it is open: frames, not seconds.
SOUND_SWITCH = "tap-object MenuButton\nframes 30\ntap-object SoundButton\nframes 30\ntap-object MenuButton\nframes 30\n"


def slow_level_script(sound_on_before):
    switch_on = "" if sound_on_before else SOUND_SWITCH
    switch_back = SOUND_SWITCH if sound_on_before else ""
    return (switch_on + "tap-berry READY\nwait 4\n" + "tap-berry READY\nwait 1\n" * 10 + "state\nwait 3\n" +
            SOUND_SWITCH + "tap-berry READY\nwait 1\n" * 20 + "state\nwait 3\n" + switch_back + "state\n")


TAPS = ("tap-berry", "tap-object")


def picks(visit):
    return len([line for line in visit.lines if line.get("cmd") == "tap-berry" and line.get("result") == "tapped"])


def level_work_on_a_slow_cpu(page, origin, sound_on_before):
    """The returning player's level with the CPU throttled 4x: the frame callback's own time, median over
    the last 600 level frames; and a buzz for every pick while the sound is on, none while it is off."""
    page.call("Emulation.setCPUThrottlingRate", rate=4)
    try:
        visit = Visit(page, origin, "wait 1.5\nstate\nwait 2.5\nstate\ntap-object PlayButton\nwait 4\n" +
                      slow_level_script(sound_on_before))
        garden = visit.wait_for(is_state, "the garden on the slow CPU")
        bush = garden["garden"]["bushes"][0]
        ratio = page.evaluate("devicePixelRatio")
        touch(page, bush["x"] / ratio, bush["y"] / ratio)
        visit.wait_for(is_state, "the bush's card on the slow CPU")
        # Two rounds of picks, the sound switched between them; the script waits three seconds after each
        # round's state, so the buzzes counted then are that round's.
        rounds = []
        sound_on = True
        for name in ("first", "second"):
            visit.wait_for(is_state, f"the level's {name} round of picks")
            rounds.append((sound_on, picks(visit), len(page.evaluate("window.orvantaVibrations"))))
            sound_on = not sound_on
        visit.wait_for(is_state, "the level's end on the slow CPU")
        stats = json.loads(page.evaluate("Module.ccall('orvanta_frame_stats','string',[],[])"))
        buzzes = page.evaluate("window.orvantaVibrations")
        taps = [(line.get("cmd"), line.get("result") or line.get("target"), (line.get("level") or {}).get("phase"))
                for line in visit.lines if line.get("cmd") in TAPS + ("state",)]
        (first_on, first_picks, first_buzzes), (_, all_picks, all_buzzes) = rounds
        second = (all_picks - first_picks, all_buzzes - first_buzzes)
        for on, (count, buzzed) in ((first_on, (first_picks, first_buzzes)), (not first_on, second)):
            check(count > 0 and buzzed == (count if on else 0),
                  f"{count} picks with the sound {'on' if on else 'off'} buzzed {buzzed} times; the taps: {taps}")
        check(set(buzzes) == {PICK_VIBRATION_MS}, f"the picks' buzzes: {buzzes}")
    finally:
        page.call("Emulation.setCPUThrottlingRate", rate=1)
    print(f"picks on a 4x throttled CPU: {len(buzzes)} buzzes of {PICK_VIBRATION_MS} ms for the picks with the "
          "sound on, none for those with it off")
    print(f"level on a 4x throttled CPU: the game's own work {stats['workMedianMs']:.2f} ms a frame (median over "
          f"{stats['sampled']} frames; target {LEVEL_WORK_TARGET_MS} ms), {stats['intervalMedianMs']:.1f} ms "
          "between frames")
    return stats


def orientation_and_safe_areas(origin, screenshots):
    """The turn-your-phone screen for a phone on its side, in the player's language, and never on a desktop;
    with the screen's safe areas set, the game's picture stays inside them. Each case in a profile of its own:
    a closed tab of the same profile may still hold the game's lock when the next one opens."""
    orientations(origin, screenshots)
    safe_areas(origin, screenshots)
    fullscreen_on_the_first_tap(origin)
    print("orientation: a phone on its side is asked to turn (English, German), upright and desktop windows "
          "play; the game's picture keeps out of the screen's safe-area insets; the first tap on Android fills "
          "the screen")


class FreshProfile:
    """A browser of its own for one case."""

    def __enter__(self):
        self.browser = devtools.Browser()
        return self.browser

    def __exit__(self, *exc):
        self.browser.close()


def orientations(origin, screenshots):
    for width, height, touchscreen, languages, expected in ORIENTATION_CASES:
        with FreshProfile() as browser:
            orientation_case(browser, origin, screenshots, width, height, touchscreen, languages, expected)


def orientation_case(browser, origin, screenshots, width, height, touchscreen, languages, expected):
    page = browser.open_page()
    page.call("Runtime.enable")
    page.call("Page.enable")
    agent = page.evaluate("navigator.userAgent")
    page.call("Emulation.setUserAgentOverride", userAgent=agent, acceptLanguage=languages)
    page.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=2,
              mobile=touchscreen)
    page.call("Emulation.setTouchEmulationEnabled", enabled=touchscreen, maxTouchPoints=5 if touchscreen else 1)
    visit = Visit(page, origin, page_name=PLAYER_PAGE)
    visit.wait_for_log(GARDEN_LOADED)
    shown = page.evaluate("getComputedStyle(document.getElementById('turn')).display !== 'none'")
    case = f"{width}x{height} ({'touch' if touchscreen else 'mouse'}, {languages})"
    if expected is None:
        check(not shown, f"{case} shows the turn-your-phone screen")
    else:
        check(shown and element_text(page, "turn-text") == expected,
              f"{case}: the turn screen shown {shown}, saying '{element_text(page, 'turn-text')}'")
    # The garden drawn a moment after its load.
    time.sleep(1.0)
    screenshot(page, screenshots, f"page {width}x{height} {languages.split('-')[0]}",
               "turn" if expected else "garden")


def safe_areas(origin, screenshots):
    with FreshProfile() as browser:
        safe_area_case(browser, origin, screenshots)


def safe_area_case(browser, origin, screenshots):
    page = open_phone_page(browser)
    page.call("Emulation.setSafeAreaInsetsOverride", insets=SAFE_AREA)
    visit = Visit(page, origin, page_name=PLAYER_PAGE)
    visit.wait_for_log(GARDEN_LOADED)
    rect = page.evaluate("(r => [r.top, r.bottom, r.left, r.right])"
                         "(document.getElementById('canvas').getBoundingClientRect())")
    inner = page.evaluate("[innerWidth, innerHeight]")
    check(rect == [SAFE_AREA["top"], inner[1] - SAFE_AREA["bottom"], 0, inner[0]],
          f"the game's picture {rect} is not inside the safe area {SAFE_AREA} of {inner}")
    time.sleep(1.0)
    screenshot(page, screenshots, "safe area", "garden")


def fullscreen_on_the_first_tap(origin):
    for agent, expected in FULLSCREEN_CASES:
        with FreshProfile() as browser:
            fullscreen_case(browser, origin, agent, expected)


def fullscreen_case(browser, origin, agent, expected):
    page = open_phone_page(browser)
    page.call("Emulation.setUserAgentOverride", userAgent=agent)
    visit = Visit(page, origin, page_name=PLAYER_PAGE)
    visit.wait_for_log(GARDEN_LOADED)
    check(not page.evaluate("!!document.fullscreenElement"), "the page filled the screen before a tap")
    touch(page, 180, 320)
    if expected:
        wait_until(lambda: page.evaluate("!!document.fullscreenElement"), "fullscreen after the first tap",
                   seconds=10, visit=visit)
    else:
        time.sleep(1.0)
        check(not page.evaluate("!!document.fullscreenElement"), f"the first tap filled the screen on {agent}")
