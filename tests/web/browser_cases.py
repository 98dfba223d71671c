"""The browser test's cases around the game: the server's caching, a crafted link on the players' page, two
tabs of one player, a lost WebGL context, and a repeat visit."""
import base64
import http.client
import io
import json
import os
import threading
import time
import urllib.parse

import web_serve
from browser_page import (GENERATION, PLAYER_PAGE, TEST_PAGE, Visit, check, decode_save, element_shown,
                          element_text, hide_and_show, is_state, png_is_blank, screenshot, set_page_hidden,
                          stored_profile, stored_save, touch_element, wait_until)

HERE = os.path.dirname(os.path.abspath(__file__))
ANOTHER_TAB = "The garden is open in another tab"
ANOTHER_TAB_DE = "Der Garten ist in einem anderen Tab geöffnet"
# A further tab's notice: the browser's languages, the language the player chose in the game (kept in the
# stored settings) and the notice expected. The stored choice wins; else the first language the game has.
LANGUAGE_CASES = [
    ("de-DE,de", None, ANOTHER_TAB_DE),
    ("fr-FR,de-AT", None, ANOTHER_TAB_DE),
    ("en-GB,de", None, ANOTHER_TAB),
    ("de-DE,de", "en", ANOTHER_TAB),
]
SETTINGS = "/data/orvanta_settings.json"
CONTEXT_GONE = "The browser took the game's picture away and did not give it back."
# A tab that keeps the garden, long enough for the other tab's whole case.
KEEP_PLAYING_SCRIPT = "wait 1.5\nstate\nwait 900\n"
# What a crafted link would have the game do for the player: accept the privacy notice, then print a state.
CRAFTED_SCRIPT = "wait 2\ntap-object PrivacyConsent/OkButton\nwait 1\nstate\n"
GARDEN_LOADED = "Scene 1 'garden' loaded"


class TestPageHandler(web_serve.GameRequestHandler):
    """The game's server plus the test's page: the players' page with tests/web/test_page.js after its own
    script. Every response's path and status is recorded, so a case can see what a visit downloaded."""

    test_page = b""
    served = []
    # Unreachable: every request is dropped unanswered, as a phone without network sees it.
    offline = False

    def send_head(self):
        if self.offline:
            self.served.append((urllib.parse.urlsplit(self.path).path, "dropped"))
            self.close_connection = True
            return None
        if urllib.parse.urlsplit(self.path).path == "/" + TEST_PAGE:
            self.send_response(200)
            self.send_header("Content-Type", "text/html; charset=utf-8")
            self.send_header("Content-Length", str(len(self.test_page)))
            self.send_header("Cache-Control", "no-store")
            self.end_headers()
            return io.BytesIO(self.test_page)
        return super().send_head()

    def send_response(self, code, message=None):
        self.served.append((urllib.parse.urlsplit(self.path).path, code))
        super().send_response(code, message)


def start_server(web):
    with open(os.path.join(web, PLAYER_PAGE), encoding="utf-8") as f:
        page = f.read()
    with open(os.path.join(HERE, "test_page.js"), encoding="utf-8") as f:
        hooks = f.read()
    check(page.count("</body>") == 1, "the players' page has no single </body> to put the test's script before")
    TestPageHandler.test_page = page.replace("</body>", f"<script>\n{hooks}</script>\n</body>").encode()
    server = web_serve.make_server(web, port=0, handler=TestPageHandler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}"


def content_named(web):
    return sorted(name for name in os.listdir(web) if web_serve.GameRequestHandler.CONTENT_NAMED.search(name))


def check_caching(origin, web):
    """The page is revalidated by its tag or its date; the content-named files are kept for good. A table of
    requests: path, request headers taken from a first answer, the status and Cache-Control expected."""
    host, port = urllib.parse.urlsplit(origin).netloc.split(":")

    def get(path, headers):
        connection = http.client.HTTPConnection(host, int(port), timeout=30)
        connection.request("GET", path, headers=headers)
        response = connection.getresponse()
        response.read()
        connection.close()
        return response

    named = content_named(web)
    check(len(named) == 3 and {name.rsplit(".", 1)[1] for name in named} == {"js", "wasm", "data"},
          f"the build's files are not all named by their content: {sorted(os.listdir(web))}")
    plain = get("/" + PLAYER_PAGE, {})
    zipped = get("/" + PLAYER_PAGE, {"Accept-Encoding": "gzip"})
    cases = [
        ("/" + PLAYER_PAGE, {}, 200, "no-cache"),
        ("/", {"Accept-Encoding": "gzip", "If-None-Match": zipped.getheader("ETag")}, 304, "no-cache"),
        ("/" + PLAYER_PAGE, {"If-None-Match": plain.getheader("ETag")}, 304, "no-cache"),
        # The plain body's tag does not stand for the compressed one.
        ("/" + PLAYER_PAGE, {"Accept-Encoding": "gzip", "If-None-Match": plain.getheader("ETag")}, 200, "no-cache"),
        ("/" + PLAYER_PAGE, {"If-Modified-Since": plain.getheader("Last-Modified")}, 304, "no-cache"),
        ("/" + PLAYER_PAGE, {"If-Modified-Since": "Mon, 01 Jan 2001 00:00:00 GMT"}, 200, "no-cache"),
    ] + [("/" + name, {"Accept-Encoding": "gzip"}, 200, web_serve.GameRequestHandler.FOR_GOOD) for name in named]
    for path, headers, status, cache in cases:
        response = get(path, headers)
        check(response.status == status and response.getheader("Cache-Control") == cache and
              response.getheader("Vary") == "Accept-Encoding" and response.getheader("ETag") and
              response.getheader("Last-Modified"),
              f"GET {path} with {headers}: {response.status}, Cache-Control {response.getheader('Cache-Control')}, "
              f"Vary {response.getheader('Vary')}; expected {status} and {cache}")
    print(f"caching: the page revalidates (ETag, Last-Modified, Vary: Accept-Encoding), {', '.join(named)} "
          "are kept for good")


def crafted_link_does_nothing(page, origin):
    """A link to the players' page with a script and a seed that is no number: the game starts as it would
    without them, prints no state and accepts nothing for the player. Returns the visit."""
    visit = Visit(page, origin, page_name=PLAYER_PAGE, query={"script": CRAFTED_SCRIPT, "seed": "abc"})
    visit.wait_for_log(GARDEN_LOADED)
    deadline = time.time() + 5
    while time.time() < deadline:
        visit.read(0.3)
    check(not visit.lines, f"the players' page ran the link's script: {visit.lines[:2]}")
    shot = base64.b64decode(page.call("Page.captureScreenshot", format="png")["data"])
    check(not png_is_blank(shot), "the players' page with a crafted link shows a blank screen")
    print("crafted link: the players' page ignores ?script= and ?seed=, starts the game as it is")
    return visit


def put_into_storage(page, path, text):
    """Writes a file of the data folder straight into the page's IndexedDB, as another tab's copy would."""
    page.evaluate(f"""
        new Promise((resolve, reject) => {{
            const open = indexedDB.open('/data', 21);
            open.onsuccess = () => {{
                const tx = open.result.transaction('FILE_DATA', 'readwrite');
                tx.objectStore('FILE_DATA').put({{timestamp: new Date(), mode: 0o100666,
                    contents: new TextEncoder().encode({json.dumps(text)})}}, '{path}');
                tx.oncomplete = () => {{ open.result.close(); resolve(true); }};
                tx.onerror = () => reject(tx.error);
            }};
            open.onerror = () => reject(open.error);
        }})""", await_promise=True)


def notices_speak_the_players_language(browser, origin, open_page, playing):
    """Further tabs beside `playing`, the tab that holds the game, each with other languages."""
    agent = playing.evaluate("navigator.userAgent")
    for languages, chosen, expected in LANGUAGE_CASES:
        tab = open_page(browser)
        tab.call("Emulation.setUserAgentOverride", userAgent=agent, acceptLanguage=languages)
        if chosen is not None:
            put_into_storage(playing, SETTINGS, json.dumps({"locale": chosen}))
        visit = Visit(tab, origin, "wait 1.5\nstate\n")
        wait_until(lambda: element_shown(tab, "elsewhere"), f"the notice for {languages}", visit=visit)
        text = element_text(tab, "elsewhere-text")
        check(text == expected, f"a tab with the languages {languages} and the choice {chosen} says '{text}'")
        tab.call("Page.close")


def two_tabs(browser, first, origin, save_tool, open_page, screenshots):
    """The player's garden in a first tab; a second tab of the same player says so and plays only after its
    button, when the first has saved and stopped. The stopped tab then writes nothing; and a tab that finds
    the stored save written by another since it read it stops instead of writing over it."""
    keeper = Visit(first, origin, KEEP_PLAYING_SCRIPT)
    keeper.wait_for(is_state, "the first tab's garden")
    second = open_page(browser)
    # The second tab's game switches the sound on: the stored save has it off from the first tab's level.
    newcomer = Visit(second, origin, "wait 1.5\nstate\ntap-object MenuButton\nwait 0.5\ntap-object SoundButton\n"
                     "wait 0.5\nstate\nwait 900\n")
    wait_until(lambda: element_shown(second, "elsewhere"), "the second tab's another-tab notice", visit=newcomer)
    check(element_text(second, "elsewhere-text") == ANOTHER_TAB,
          f"the second tab says '{element_text(second, 'elsewhere-text')}'")
    check(element_shown(second, "take-over"), "the second tab has no button to play there")
    screenshot(second, screenshots, "second tab", "another-tab")
    notices_speak_the_players_language(browser, origin, open_page, first)
    time.sleep(1.0)
    newcomer.read()
    check(not newcomer.logged(GARDEN_LOADED) and not second.evaluate("!!Module.calledRun"),
          "the second tab started the game while the first plays")
    before = decode_save(save_tool, stored_save(first))

    touch_element(second, "take-over")
    keeper.wait_for_log("Stopping: the game was taken over in another tab")
    wait_until(lambda: element_shown(first, "elsewhere"), "the first tab's another-tab notice", visit=keeper)
    newcomer.wait_for(is_state, "the second tab's garden")
    switched = newcomer.wait_for(is_state, "the second tab's sound switch")
    check(switched.get("scene") == 1, f"the second tab is not in the garden: {switched.get('scene')}")
    hide_and_show(newcomer)
    profile = decode_save(save_tool, stored_save(second))
    check(before["_soundOn"] is False and profile["_soundOn"] is True,
          f"the second tab's sound switch is not in the stored save: {before['_soundOn']} -> {profile['_soundOn']}")

    # The stopped first tab going to the background and back writes nothing.
    stored = stored_save(second)
    set_page_hidden(first, True)
    set_page_hidden(first, False)
    first.evaluate("Module.orvantaPersist(); true")
    deadline = time.time() + 3
    while time.time() < deadline:
        keeper.read(0.3)
    check(stored_save(second) == stored, "the stopped first tab wrote the save over the second tab's")

    # Another tab wrote meanwhile (its generation is not the one this tab wrote): the next save is refused.
    put_into_storage(second, GENERATION, "999")
    set_page_hidden(second, True)
    newcomer.wait_for_log("another tab wrote the saved game")
    wait_until(lambda: element_shown(second, "elsewhere"), "the refused tab's another-tab notice", visit=newcomer)
    time.sleep(1.0)
    check(stored_save(second) == stored, "a tab wrote over a save another tab had written since")
    check(stored_profile(second, save_tool)["_soundOn"] is True, "the stored save lost the sound switch")
    second.call("Page.close")
    print("two tabs: the second says the garden is open in another tab (in German too, or as the player chose), "
          "its button has the first save and stop, "
          "the stopped tab writes nothing, a save written by another tab is never written over")


def lose_context(page, restore):
    page.evaluate("""
        window.orvantaLoseContext = window.orvantaLoseContext ||
            document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
        window.orvantaLoseContext.loseContext();
        true""")
    if restore:
        time.sleep(1.0)
        page.evaluate("window.orvantaLoseContext.restoreContext(); true")


def context_lost_and_restored(page, origin):
    """WEBGL_lose_context takes the context away and gives it back: the game draws again and goes on."""
    visit = Visit(page, origin, "wait 1.5\nstate\nwait 4\ntap-object MenuButton\nwait 0.5\nstate\nwait 900\n")
    visit.wait_for(is_state, "the garden before the context is lost")
    lose_context(page, restore=True)
    visit.wait_for_log("WebGL context lost")
    visit.wait_for_log("WebGL context restored")
    menu = visit.wait_for(is_state, "the menu opened after the context came back")
    check(menu.get("scene") == 1, f"the game did not go on after the context came back: {menu.get('scene')}")
    frames = page.evaluate("JSON.parse(Module.ccall('orvanta_frame_stats','string',[],[])).frames")
    time.sleep(1.0)
    later = page.evaluate("JSON.parse(Module.ccall('orvanta_frame_stats','string',[],[])).frames")
    check(later > frames, "no frames after the context came back")
    shot = base64.b64decode(page.call("Page.captureScreenshot", format="png")["data"])
    check(not png_is_blank(shot), "the garden is blank after the context came back")
    errors = [text for _, text in visit.logs if "GL_INVALID" in text]
    check(not errors, f"GL errors after the context came back: {errors[:3]}")
    print("context lost and restored: the game draws the garden again and goes on")


def context_gone(page, origin, save_tool, screenshots):
    """The context does not come back: the game saves, stops, and the page asks for a reload, which plays on."""
    visit = Visit(page, origin, KEEP_PLAYING_SCRIPT)
    visit.wait_for(is_state, "the garden before the context is lost for good")
    lose_context(page, restore=False)
    visit.wait_for_log("WebGL context lost")
    wait_until(lambda: element_shown(page, "reload"), "the reload screen", seconds=20, visit=visit)
    check(element_text(page, "reload-text").startswith(CONTEXT_GONE),
          f"the reload screen says '{element_text(page, 'reload-text')}'")
    screenshot(page, screenshots, "context gone", "reload")
    check(visit.logged("Saving the profile on pause"), "the game did not save when its context stayed lost")
    wait_until(lambda: not page.evaluate("Module.orvantaPersisting()"), "the save's copy to the storage")
    decode_save(save_tool, stored_save(page))
    again = Visit(page, origin, navigate=False)
    touch_element(page, "reload-button")
    again.wait_for(is_state, "the garden after the reload button")
    print("context gone: the game saved and stopped, the page's reload screen brings the garden back")


def repeat_visit_revalidates(page, origin, web):
    """A visit of the players' page after an earlier one downloads nothing again: the page and its icons come
    as 304s, the content-named files from the browser's cache without a request, and nothing is missing."""
    named = {"/" + name for name in content_named(web)}
    for visit_number in (1, 2):
        TestPageHandler.served.clear()
        Visit(page, origin, page_name=PLAYER_PAGE).wait_for_log(GARDEN_LOADED)
        responses = list(TestPageHandler.served)
        fetched = [response for response in responses if response[0] in named]
        check(not fetched, f"visit {visit_number} of the players' page downloaded {fetched} again")
    check(("/" + PLAYER_PAGE, 304) in responses and all(code == 304 for _, code in responses),
          f"the repeat visit did not revalidate the page: {responses}")
    print("repeat visit: the page and its icons revalidated (304), the module and its assets came from the "
          "browser's cache")
