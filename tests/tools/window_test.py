"""Starts the game, whose path is the first argument, in a real window on a virtual display, and clicks in it."""

import fcntl
import os
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

QUARNEL = os.path.abspath(sys.argv.pop(1))
CONTENT = Path(__file__).resolve().parents[2] / "content"
PATIENCE = 90  # seconds; a sanitized build on a busy machine loads slowly
DESKTOP = (1280, 720)  # Lower than the game's upright window of 540x960.
# What the game says of its window on that desktop.
SHRUNK = "The window is 380x676: 540x960 does not fit the display\n"
# The middle of the terms' Accept button, in fractions of the window from its top left.
ACCEPT = (0.5, 0.78)


def stored_acceptance(save):
    try:
        with sqlite3.connect(f"file:{save / 'prefs.db'}?mode=ro", uri=True) as store:
            row = store.execute("SELECT value FROM preferences WHERE key = 'UserAcceptTerms'").fetchone()
    except sqlite3.Error:  # Not made yet.
        return None
    return row and row[0]


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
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
        screen = "{}x{}x24".format(*DESKTOP)
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", screen, "-nolisten", "tcp"],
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

    def quarnel(self, *arguments, env=None):
        return subprocess.run([QUARNEL, *arguments], env=env or self.env, capture_output=True, text=True,
                              timeout=PATIENCE)

    def test_the_window_fits_the_desktop_and_answers_a_click(self):
        game = subprocess.Popen([QUARNEL, "--save-dir", self.save], env=self.env, cwd="/", stderr=subprocess.PIPE,
                                text=True)
        self.addCleanup(lambda: game.poll() is None and game.kill())
        window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Quarnel$")[0]
        geometry = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", window))
        width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
        self.assertLess(height, DESKTOP[1])
        self.assertAlmostEqual(width / height, 540 / 960, delta=0.01)

        # Shrunk to nothing and hidden, it goes on.
        for step in [("windowsize", window, 1, 1), ("windowunmap", "--sync", window), ("windowmap", "--sync", window),
                     ("windowsize", window, width, height)]:
            self.xdotool(*step)
            time.sleep(0.2)

        # The terms take a moment to appear, and a click before then finds nothing.
        for _ in range(PATIENCE * 4):
            if stored_acceptance(self.save) == 1:
                break
            self.xdotool("mousemove", "--window", window, round(width * ACCEPT[0]), round(height * ACCEPT[1]),
                         "click", "1")
            time.sleep(0.25)
        self.assertEqual(stored_acceptance(self.save), 1)

        game.send_signal(signal.SIGTERM)
        _, errors = game.communicate(timeout=PATIENCE)
        self.assertEqual((game.returncode, errors), (0, SHRUNK))

    def top_windows(self, name):
        """Where the display shows the windows of that name: x, y, width and height of each."""
        tree = subprocess.run(["xwininfo", "-root", "-children"], env=self.env, capture_output=True, text=True,
                              timeout=PATIENCE).stdout
        places = re.findall(rf'^\s+0x[0-9a-f]+ "{name}": .*?(\d+)x(\d+)\+(-?\d+)\+(-?\d+)', tree, re.MULTILINE)
        return [(int(x), int(y), int(width), int(height)) for width, height, x, y in places]

    def geometry(self, window):
        """Where the display shows it: x, y, width and height."""
        info = subprocess.run(["xwininfo", "-id", window], env=self.env, capture_output=True, text=True,
                              timeout=PATIENCE).stdout
        fields = dict(line.strip().split(": ", 1) for line in info.splitlines() if ": " in line)
        return tuple(int(fields[name]) for name in ["Absolute upper-left X", "Absolute upper-left Y", "Width",
                                                     "Height"])

    def await_geometry(self, window, wanted):
        for _ in range(PATIENCE * 4):
            if self.geometry(window) == wanted:
                break
            time.sleep(0.25)
        self.assertEqual(self.geometry(window), wanted)

    def test_without_a_window_manager_or_a_sound_device(self):
        # A sound library that finds no device, on any machine.
        (self.folder / "asound.conf").write_text("")
        env = {**self.env, "ALSOFT_DRIVERS": "alsa", "ALSA_CONFIG_PATH": str(self.folder / "asound.conf")}
        game = subprocess.Popen([QUARNEL, "--save-dir", self.save], env=env, cwd="/", stderr=subprocess.PIPE,
                                text=True)
        self.addCleanup(lambda: game.poll() is None and game.kill())
        window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Quarnel$")[0]
        windowed = self.geometry(window)

        # F11 covers the display with the picture, and gives the window back where it was.
        self.xdotool("windowfocus", "--sync", window)
        self.xdotool("key", "F11")
        self.await_geometry(window, (0, 0, *DESKTOP))
        self.xdotool("key", "F11")
        self.await_geometry(window, windowed)

        game.send_signal(signal.SIGTERM)
        _, errors = game.communicate(timeout=PATIENCE)
        silent = "warning: There is no sound device; the game will be silent\n"
        self.assertEqual((game.returncode, errors), (0, silent + SHRUNK))

    def test_what_keeps_it_from_starting_is_one_line(self):
        no_display = {key: value for key, value in self.env.items() if key != "DISPLAY"}
        old_drivers = {**self.env, "MESA_GLES_VERSION_OVERRIDE": "2.0"}
        broken = shutil.copytree(CONTENT, self.folder / "content")
        (broken / "sounds/broken.json").write_text("{")
        for arguments, env, why in [
            (["--bogus"], None, "--bogus"),
            (["--size", "0x0"], None, "'0x0' is not a size"),
            (["--size", "1x1"], None, "the least is 360 wide and 640 high"),
            (["--content", str(broken)], None, "sounds/broken.json:1: syntax error"),
            ([], no_display, "There is no display"),
            ([], old_drivers, "does not offer OpenGL ES 3"),
        ]:
            with self.subTest(why):
                run = self.quarnel("--save-dir", self.save, *arguments, env=env)
                self.assertEqual(run.returncode, 1)
                self.assertEqual(len(run.stderr.splitlines()), 1, run.stderr)
                self.assertIn(why, run.stderr)

    def test_a_refusal_is_shown_in_a_box_that_fits_the_desktop_and_ends_when_asked_to(self):
        homeless = {key: value for key, value in self.env.items() if key not in ("HOME", "XDG_DATA_HOME")}
        held = self.folder / ("a-save-folder-with-a-rather-long-name-" * 4) / "quarnel"
        held.mkdir(parents=True)
        lock = open(held / "save.lock", "w")
        self.addCleanup(lock.close)
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)  # As a first game would.
        for arguments, env, why in [([], homeless, "neither XDG_DATA_HOME nor HOME"),
                                    (["--save-dir", str(held)], None, "Another game is using the save")]:
            with self.subTest(why):
                log = self.folder / "refused.log"
                with open(log, "w") as errors:
                    game = subprocess.Popen([QUARNEL, *arguments], env=env or self.env, stderr=errors)
                try:
                    deadline = time.monotonic() + PATIENCE
                    while why not in log.read_text() and time.monotonic() < deadline:  # Told before the box shows.
                        time.sleep(0.1)
                    time.sleep(1)
                    windows = self.top_windows("Quarnel")
                    self.assertEqual(len(windows), 2, windows)  # The game's window, and the box in front of it.
                    for x, y, width, height in windows:
                        self.assertTrue(x >= 0 and y >= 0 and x + width <= DESKTOP[0] and y + height <= DESKTOP[1],
                                        (x, y, width, height))
                    game.send_signal(signal.SIGTERM)
                    self.assertEqual(game.wait(timeout=10), -signal.SIGTERM)
                finally:
                    game.kill()
                    game.wait()
                self.assertIn(why, log.read_text())

    def test_it_tells_its_options_and_version(self):
        help, version = self.quarnel("--help"), self.quarnel("--version")
        for option in ["--size", "--fullscreen", "--save-dir", "--content", "--seed"]:
            self.assertIn(option, help.stdout)
        self.assertRegex(version.stdout, r"^Quarnel \d+\.\d+\.\d+\n$")
        self.assertEqual((help.returncode, version.returncode), (0, 0))


if __name__ == "__main__":
    unittest.main()
