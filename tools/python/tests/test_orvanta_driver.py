"""The Python client against the real game: run by CTest with ORVANTA_EXE and ORVANTA_SOURCE_DIR set."""

import json
import os
import re
import shutil
import socket
import stat
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "examples"))

from orvanta_driver import CommandFailed, Game  # noqa: E402

EXE = os.environ.get("ORVANTA_EXE", "")
SOURCE = os.environ.get("ORVANTA_SOURCE_DIR", os.path.join(HERE, "..", "..", ".."))


class DriverTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not EXE:
            raise unittest.SkipTest("ORVANTA_EXE names no game")
        cls.work = tempfile.mkdtemp(prefix="orvanta-driver-test-")
        cls.returning = os.path.join(cls.work, "returning")
        subprocess.run(["bash", os.path.join(SOURCE, "scripts", "returning_player.sh"), EXE, cls.returning],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def data_dir(self):
        folder = tempfile.mkdtemp(dir=self.work)
        target = os.path.join(folder, "data")
        shutil.copytree(self.returning, target)
        return target

    def test_a_test_reads_the_state_and_taps_what_it_finds(self):
        with Game(EXE, self.data_dir(), seed=7) as game:
            game.wait(1.5)
            self.assertEqual(game.state()["scene"], 1)
            shop = [o for o in game.objects() if o["path"].endswith("/ShopButton")]
            self.assertEqual(len(shop), 1)
            self.assertTrue(shop[0]["interactable"])
            self.assertEqual(shop[0]["type"], "button")
            self.assertEqual(game.tap_object("ShopButton")["clicked"], True)
            game.wait(0.5)
            self.assertEqual([w["name"] for w in game.state()["windows"]], ["Shop"])
            paths = [o["path"] for o in game.objects("Shop")]
            self.assertTrue(any(p.endswith("/CloseButton") for p in paths), paths)
            self.assertEqual(game.key("Escape")["name"], "Escape")
            game.wait_until("time", ">", 3, 5)
        self.assertEqual(game.exit_code, 0)

    def test_a_failed_expectation_raises_with_the_value_and_ends_the_run(self):
        game = Game(EXE, self.data_dir())
        game.wait(1)
        with self.assertRaises(CommandFailed) as failed:
            game.expect("gold", "<", 0)
        self.assertEqual(failed.exception.line["at"], "control:2")
        self.assertEqual(failed.exception.line["field"], "gold")
        self.assertGreaterEqual(failed.exception.line["value"], 0)
        self.assertEqual(game.close(), 1)

    def test_a_wait_that_times_out_raises(self):
        game = Game(EXE, self.data_dir())
        with self.assertRaises(CommandFailed) as failed:
            game.wait_until("scene", "==", 2, 0.5)
        self.assertIn("timed out", failed.exception.line["error"])
        self.assertEqual(game.close(), 1)

    def test_a_line_the_game_cannot_read_is_answered_and_the_run_goes_on(self):
        with Game(EXE, self.data_dir()) as game:
            for line in ("jump 3", "expect gold ~ 3", "x" * 5000):
                with self.assertRaises(CommandFailed):
                    game.command(line)
            self.assertIn("frame", game.state())
        self.assertEqual(game.exit_code, 0)

    def test_the_channel_is_this_users_alone_and_never_replaces_a_file(self):
        with Game(EXE, self.data_dir()) as game:
            mode = os.stat(game.socket_path).st_mode
            self.assertTrue(stat.S_ISSOCK(mode))
            self.assertEqual(mode & 0o077, 0)
        taken = os.path.join(self.work, "taken.txt")
        with open(taken, "w") as file:
            file.write("keep me\n")
        run = subprocess.run([EXE, "--backend", "null", "--data-dir", self.data_dir(), "--control", taken],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.assertEqual(run.returncode, 2)
        self.assertIn("already exists", run.stderr)
        with open(taken) as file:
            self.assertEqual(file.read(), "keep me\n")

    def test_a_socket_left_by_a_killed_run_is_replaced(self):
        game = Game(EXE, self.data_dir())
        path = game.socket_path
        game.process.kill()
        game.process.wait()
        self.assertTrue(stat.S_ISSOCK(os.stat(path).st_mode))
        run = subprocess.Popen([EXE, "--backend", "null", "--data-dir", self.data_dir(), "--control", path],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            client = None
            for _ in range(500):
                try:
                    client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                    client.connect(path)
                    break
                except OSError:
                    client.close()
                    client = None
                    time.sleep(0.02)
            self.assertIsNotNone(client, "the second run opened no channel")
            client.sendall(b"frames 2\n")
            answer = json.loads(client.makefile("r").readline())
            self.assertEqual(answer["cmd"], "frames")
            client.close()
            self.assertEqual(run.wait(60), 0)
            self.assertFalse(os.path.exists(path))
        finally:
            if run.poll() is None:
                run.kill()
            game.close()

    def test_the_qa_example_runs_and_is_the_one_the_docs_show(self):
        import qa_garden

        self.assertEqual(qa_garden.play(EXE, self.data_dir()), 0)
        with open(os.path.join(SOURCE, "docs", "AUTOMATION.md"), encoding="utf-8") as docs:
            blocks = re.findall(r"```python\n(.*?)```", docs.read(), re.S)
        with open(os.path.join(HERE, "..", "examples", "qa_garden.py"), encoding="utf-8") as example:
            self.assertIn(example.read(), blocks)


if __name__ == "__main__":
    unittest.main()
