"""The game process and its control channel."""

import json
import os
import shutil
import socket
import subprocess
import tempfile
import time


class DriverError(Exception):
    """The game could not be started or reached, or it ended while a command waited for its answer."""


class CommandFailed(Exception):
    """The game answered a command with an error line; ``line`` holds that line as a dict.

    A failed expectation or a command that failed while running ends the game's run (exit code 1); a line
    the game could not read leaves it running.
    """

    def __init__(self, line):
        super().__init__("{}: {}".format(line.get("at", line.get("cmd", "")), line.get("error")))
        self.line = line


def _word(value):
    """A value as one word of a script line: numbers, true, false, null, or a quoted text."""
    if value is None:
        return "null"
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, (int, float)):
        return repr(value)
    text = json.dumps(str(value))
    if any(c.isspace() for c in text):
        raise ValueError("a script word holds no white space: {!r}".format(value))
    return text


def _name(value):
    text = str(value)
    if not text or any(c.isspace() for c in text):
        raise ValueError("an object name is one word: {!r}".format(value))
    return text


class Game:
    """One run of the game, driven line by line.

    ``Game(executable, data_dir, backend="null", seed=None, args=())`` starts
    ``executable --backend BACKEND --data-dir DATA_DIR --control <socket> [--seed SEED] ARGS`` and connects.
    Use it as a context manager, or call :meth:`close`, which ends the run and returns its exit code.
    The game's standard error goes to ``stderr_path`` (a file beside the socket) unless ``stderr`` is given.
    """

    def __init__(self, executable, data_dir, backend="null", seed=None, args=(), stderr=None, timeout=60.0):
        self._folder = tempfile.mkdtemp(prefix="orvanta-control-")
        self.socket_path = os.path.join(self._folder, "control.sock")
        self.stderr_path = os.path.join(self._folder, "stderr.txt")
        command = [str(executable), "--backend", backend, "--data-dir", str(data_dir),
                   "--control", self.socket_path]
        if seed is not None:
            command += ["--seed", str(seed)]
        command += [str(arg) for arg in args]
        self._stderr = open(self.stderr_path, "wb") if stderr is None else None
        self.process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=self._stderr if stderr is None else stderr)
        self._socket = None
        self._reader = None
        self.exit_code = None
        try:
            self._connect(timeout)
        except BaseException:
            self.close()
            raise

    def _connect(self, timeout):
        deadline = time.monotonic() + timeout
        while True:
            if self.process.poll() is not None:
                raise DriverError("the game ended with {} before it opened its channel:\n{}".format(
                    self.process.returncode, self.stderr_text()))
            if os.path.exists(self.socket_path):
                client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                try:
                    client.connect(self.socket_path)
                except OSError:
                    client.close()
                else:
                    self._socket = client
                    self._reader = client.makefile("r", encoding="utf-8", errors="replace")
                    return
            if time.monotonic() > deadline:
                raise DriverError("the game opened no channel within {} s".format(timeout))
            time.sleep(0.02)

    def stderr_text(self):
        """What the game wrote on standard error so far (its log lines)."""
        try:
            with open(self.stderr_path, encoding="utf-8", errors="replace") as log:
                return log.read()
        except OSError:
            return ""

    def command(self, line):
        """Sends one script line and returns the game's answer as a dict; raises CommandFailed on an error
        line."""
        if self._socket is None:
            raise DriverError("the game's channel is closed")
        if "\n" in line:
            raise ValueError("one line at a time")
        self._socket.sendall((line + "\n").encode("utf-8"))
        answer = self._reader.readline()
        if not answer:
            raise DriverError("the game ended without answering {!r}:\n{}".format(line, self.stderr_text()))
        result = json.loads(answer)
        if "error" in result:
            raise CommandFailed(result)
        return result

    def state(self):
        """The state line as a dict, without its "cmd"."""
        result = self.command("state")
        result.pop("cmd", None)
        return result

    def wait(self, seconds):
        return self.command("wait {}".format(_word(seconds)))

    def frames(self, count):
        return self.command("frames {}".format(int(count)))

    def tap(self, x, y):
        """Taps a point of the 1080x1920 reference screen."""
        return self.command("tap {} {}".format(_word(x), _word(y)))

    def drag(self, x1, y1, x2, y2, seconds):
        return self.command("drag {} {} {} {} {}".format(*(_word(v) for v in (x1, y1, x2, y2, seconds))))

    def tap_object(self, name):
        return self.command("tap-object {}".format(_name(name)))

    def tap_bush(self, entity_id):
        return self.command("tap-bush {}".format(int(entity_id)))

    def tap_berry(self, state):
        return self.command("tap-berry {}".format(_name(state)))

    def key(self, name):
        """Presses and releases Escape, Back or Enter."""
        return self.command("key {}".format(_name(name)))

    def objects(self, scope=None):
        """The active named objects (below scope), each a dict of path, type, rect and interactable."""
        return self.command("objects" if scope is None else "objects {}".format(_name(scope)))["objects"]

    def expect(self, field, op, value):
        """Fails the run (CommandFailed) unless the state line's field meets ``op value`` now."""
        return self.command("expect {} {} {}".format(_name(field), _name(op), _word(value)))

    def wait_until(self, field, op, value, timeout):
        """Lets the game run until the field meets ``op value``; CommandFailed after timeout seconds."""
        return self.command("wait-until {} {} {} {}".format(_name(field), _name(op), _word(value),
                                                            _word(timeout)))

    def shift_clock(self, seconds):
        return self.command("shift-clock {}".format(_word(seconds)))

    def screenshot(self, path):
        """Writes the current frame as a PNG (window and offscreen backends)."""
        return self.command("screenshot {}".format(_name(os.path.abspath(path))))

    def close(self, timeout=60.0):
        """Closes the channel, which ends the run, and returns the game's exit code."""
        if self._socket is not None:
            self._reader.close()
            self._socket.close()
            self._socket = None
        if self.exit_code is None:
            try:
                self.exit_code = self.process.wait(timeout)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.exit_code = self.process.wait()
        if self._stderr is not None:
            self._stderr.close()
            self._stderr = None
        shutil.rmtree(self._folder, ignore_errors=True)
        return self.exit_code

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False
