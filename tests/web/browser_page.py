"""A phone's page of the browser build in Chromium: the console's lines of a visit, touches, the page's
storage and screenshots, for tests/web/browser_test.py and its cases."""
import base64
import json
import os
import struct
import subprocess
import tempfile
import time
import urllib.parse
import zlib

DATA = "/data"
SAVE = DATA + "/orvanta_save_1"
GENERATION = DATA + "/orvanta_generation"
VISIT_SECONDS = 120
# The players' page, and the test's page around the same module (tests/web/test_page.js).
PLAYER_PAGE = "index.html"
TEST_PAGE = "test.html"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def png_is_blank(png):
    """True when the PNG holds (next to) one colour: its pixel bytes take only a handful of values."""
    check(png[:8] == b"\x89PNG\r\n\x1a\n", "the screenshot is not a PNG")
    pos, idat = 8, b""
    while pos < len(png):
        length, kind = struct.unpack(">I4s", png[pos:pos + 8])
        if kind == b"IDAT":
            idat += png[pos + 8:pos + 8 + length]
        pos += 12 + length
    return len(set(zlib.decompress(idat))) <= 16


class Visit:
    """One page load; collects the console's state lines and log lines. With a script, the test page hands it
    to the game (and seed 7); `page_name` and `query` load another page of the server or a crafted address.
    `navigate=False` follows a load the page starts by itself (a reload button)."""

    def __init__(self, page, origin, script=None, page_name=TEST_PAGE, query=None, navigate=True):
        self.page = page
        self.lines = []
        self.logs = []
        # Every console line with its kind ("info", "warning", "log", ...).
        self.kinds = []
        # Lines of the page before this load still arrive until the browser clears its contexts.
        self._current = False
        self._cursor = 0
        if query is None:
            query = {"script": script, "seed": "7"} if script is not None else {}
        address = f"{origin}/{page_name}" + (f"?{urllib.parse.urlencode(query)}" if query else "")
        if navigate:
            page.call("Page.navigate", url=address)

    def read(self, seconds=0.2):
        """Takes in what the page printed meanwhile."""
        self.page.poll(seconds)
        fresh = self.page.events
        self.page.events = []
        for event in fresh:
            method = event.get("method")
            if method == "Runtime.executionContextsCleared":
                self._current = True
            if not self._current:
                continue
            if method == "Runtime.exceptionThrown":
                raise Failure("the page threw: " + json.dumps(event["params"]["exceptionDetails"])[:600])
            if method != "Runtime.consoleAPICalled":
                continue
            text = " ".join(str(arg.get("value", "")) for arg in event["params"]["args"])
            self.kinds.append((event["params"]["type"], text))
            if text.startswith("{"):
                line = json.loads(text)
                if "error" in line:
                    raise Failure("a script command failed in the browser: " + text)
                self.lines.append(line)
            else:
                self.logs.append((event["params"]["timestamp"], text))

    def wait_for(self, predicate, what, seconds=VISIT_SECONDS):
        """The next line, after those already waited for, that the predicate accepts."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            while self._cursor < len(self.lines):
                line = self.lines[self._cursor]
                self._cursor += 1
                if predicate(line):
                    return line
            self.read()
        raise Failure(f"timed out after {seconds} s waiting for {what}; last lines: {self.lines[-3:]}")

    def wait_for_log(self, text, seconds=VISIT_SECONDS):
        """Waits until a log line of this load holds `text`."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            if self.logged(text):
                return
            self.read()
        raise Failure(f"timed out after {seconds} s waiting for the log line '{text}'; last lines: " +
                      " | ".join(t for _, t in self.logs[-4:]))

    def logged(self, text):
        return any(text in line for _, line in self.logs)

    def wait_until_stored(self):
        """The run quits at the end of its script and saves; waits until the copy to IndexedDB is done."""
        deadline = time.time() + 30
        while time.time() < deadline:
            self.read(0.3)
            if any("Saving the profile on quit" in text for _, text in self.logs) and not self.page.evaluate(
                    "Module.orvantaPersisting()"):
                return
        raise Failure("the save was not copied to the browser's storage within 30 s; last lines: " +
                      " | ".join(text for _, text in self.logs[-4:]))


def open_phone_page(browser):
    page = browser.open_page()
    page.call("Runtime.enable")
    page.call("Page.enable")
    page.call("Emulation.setDeviceMetricsOverride", width=360, height=640, deviceScaleFactor=2, mobile=True)
    page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    return page


def put_save_into_storage(page, origin, save):
    """Writes the save where the page's file system keeps /data: IndexedDB '/data', store FILE_DATA."""
    page.call("Page.navigate", url=f"{origin}/storage-seed")  # any page of the origin; a 404 will do
    page.poll(1.0)
    encoded = base64.b64encode(save).decode()
    page.evaluate(f"""
        new Promise((resolve, reject) => {{
            const open = indexedDB.open('{DATA}', 21);
            open.onupgradeneeded = () => {{
                const store = open.result.createObjectStore('FILE_DATA');
                store.createIndex('timestamp', 'timestamp', {{unique: false}});
            }};
            open.onerror = () => reject(open.error);
            open.onsuccess = () => {{
                const bytes = Uint8Array.from(atob('{encoded}'), c => c.charCodeAt(0));
                const now = new Date();
                const tx = open.result.transaction('FILE_DATA', 'readwrite');
                tx.objectStore('FILE_DATA').put({{timestamp: now, mode: 0o40777}}, '{DATA}');
                tx.objectStore('FILE_DATA').put({{timestamp: now, mode: 0o100666, contents: bytes}}, '{SAVE}');
                tx.oncomplete = () => {{ open.result.close(); resolve(true); }};
                tx.onerror = () => reject(tx.error);
            }};
        }})""", await_promise=True)


def set_page_hidden(page, hidden):
    """What the browser does when the tab goes to the background or comes back: visibilitychange."""
    state = "hidden" if hidden else "visible"
    page.evaluate(f"""
        Object.defineProperty(document, 'hidden', {{value: {'true' if hidden else 'false'}, configurable: true}});
        Object.defineProperty(document, 'visibilityState', {{value: '{state}', configurable: true}});
        document.dispatchEvent(new Event('visibilitychange'));
        true""")


def hide_and_show(visit):
    """Hiding the page pauses the game, which saves; the save must reach IndexedDB before the tab may close.
    Each save is encrypted afresh, so other bytes in the storage mean the pause's save arrived."""
    page = visit.page
    before = stored_save(page)
    set_page_hidden(page, True)
    deadline = time.time() + 30
    while time.time() < deadline:
        visit.read(0.3)
        if any("Saving the profile on pause" in text for _, text in visit.logs) and not page.evaluate(
                "Module.orvantaPersisting()") and stored_save(page) != before:
            break
    else:
        raise Failure("hiding the page did not store a save: " + " | ".join(t for _, t in visit.logs[-4:]))
    set_page_hidden(page, False)


def touch(page, x, y):
    """A real tap of the emulated touch screen at CSS pixels: press, then release a moment later."""
    page.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
    time.sleep(0.1)
    page.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def stored_profile(page, save_tool):
    """The save the page keeps in IndexedDB, decoded by orvanta-save."""
    return decode_save(save_tool, stored_save(page))


def stored_save(page):
    """The save file's bytes as the page keeps them in IndexedDB."""
    encoded = page.evaluate(f"""
        new Promise((resolve, reject) => {{
            const open = indexedDB.open('{DATA}', 21);
            open.onerror = () => reject(open.error);
            open.onsuccess = () => {{
                const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('{SAVE}');
                get.onsuccess = () => {{
                    open.result.close();
                    // The file system keeps bytes as signed Int8Array; btoa needs 0-255.
                    const stored = get.result ? get.result.contents : new Uint8Array();
                    const bytes = new Uint8Array(stored.buffer, stored.byteOffset, stored.byteLength);
                    let text = '';
                    bytes.forEach(b => {{ text += String.fromCharCode(b); }});
                    resolve(btoa(text));
                }};
            }};
        }})""", await_promise=True)
    check(encoded, "the save is not in the browser's storage")
    return base64.b64decode(encoded)


def decode_save(save_tool, save):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "orvanta_save_1")
        with open(path, "wb") as f:
            f.write(save)
        out = subprocess.run([save_tool, "decode", path], check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def is_state(line):
    return line.get("cmd") == "state"


def screenshot(page, screenshots, name, what):
    shot = base64.b64decode(page.call("Page.captureScreenshot", format="png")["data"])
    check(not png_is_blank(shot), f"the {what}'s screenshot is blank")
    path = os.path.join(screenshots, f"{name.replace(' ', '-')}-{what}.png")
    with open(path, "wb") as f:
        f.write(shot)
    return path


def element_shown(page, element_id):
    """True when the element is on the page and not hidden."""
    return page.evaluate(f"(function () {{ var e = document.getElementById('{element_id}'); "
                         f"return !!e && !e.hidden; }})()")


def element_text(page, element_id):
    return page.evaluate(f"document.getElementById('{element_id}').textContent")


def touch_element(page, element_id):
    """A real touch on the middle of an element of the page."""
    x, y = page.evaluate(f"(function () {{ var r = document.getElementById('{element_id}')"
                         f".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; }})()")
    touch(page, x, y)


def wait_until(predicate, what, seconds=30, visit=None):
    """Polls `predicate` (taking in the visit's lines meanwhile) until it holds."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        if predicate():
            return
        if visit is not None:
            visit.read(0.2)
        else:
            time.sleep(0.2)
    raise Failure(f"timed out after {seconds} s waiting for {what}")

