"""Opens the game, whose path is the first argument, in a real window on a virtual display, and clicks in it."""

import os
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

QUARNEL = sys.argv.pop(1)
PATIENCE = 30  # seconds
# The middle of the terms' Accept button in a window of the default size, 540x960, counted from its top left.
ACCEPT = (270, 750)


def stored_acceptance(save):
    try:
        with sqlite3.connect(f"file:{save / 'prefs.db'}?mode=ro", uri=True) as store:
            row = store.execute("SELECT value FROM preferences WHERE key = 'UserAcceptTerms'").fetchone()
    except sqlite3.Error:  # Not made yet.
        return None
    return row and row[0]


class WindowTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.save = folder / "save"
        self.env = {**os.environ, "DISPLAY": self.start_display(), "ALSOFT_DRIVERS": "null"}
        self.env.pop("SDL_VIDEODRIVER", None)
        # The desktop's message bus, which the window library speaks to, keeps a buffer until the process ends.
        (folder / "leaks.txt").write_text("leak:libdbus-1.so\n")
        leaks = f"suppressions={folder / 'leaks.txt'}:print_suppressions=0"
        self.env["LSAN_OPTIONS"] = f"{os.environ.get('LSAN_OPTIONS', '')}:{leaks}"

    def start_display(self):
        """A display of its own, on the first free number, which goes when the test ends."""
        read, write = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                  pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        self.addCleanup(server.wait)
        self.addCleanup(server.terminate)
        with os.fdopen(read) as number:
            return ":" + number.readline().strip()

    def xdotool(self, *arguments):
        run = subprocess.run(["xdotool", *map(str, arguments)], env=self.env, capture_output=True, text=True,
                             timeout=PATIENCE)
        self.assertEqual(run.returncode, 0, run.stderr)
        return run.stdout.split()

    def test_the_window_answers_a_click(self):
        game = subprocess.Popen([QUARNEL, "--save-dir", self.save], env=self.env, stderr=subprocess.PIPE, text=True)
        self.addCleanup(lambda: game.poll() is None and game.kill())
        window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Quarnel$")[0]
        self.assertEqual(self.xdotool("getwindowgeometry", "--shell", window)[3:5], ["WIDTH=540", "HEIGHT=960"])

        # The terms take a moment to appear, and a click before then finds nothing.
        for _ in range(PATIENCE * 4):
            if stored_acceptance(self.save) == 1:
                break
            self.xdotool("mousemove", "--window", window, *ACCEPT, "click", "1")
            time.sleep(0.25)
        self.assertEqual(stored_acceptance(self.save), 1)

        game.send_signal(signal.SIGTERM)
        _, errors = game.communicate(timeout=PATIENCE)
        self.assertEqual((game.returncode, errors), (0, ""))


if __name__ == "__main__":
    unittest.main()
