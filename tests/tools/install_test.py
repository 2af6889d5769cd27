"""Installs a build into a new prefix and starts the installed game there. Arguments: cmake, and the build folder.

The game must find its content in the prefix, wherever it is started from, and the source tree must not be needed.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

CMAKE, BUILD = sys.argv.pop(1), os.path.abspath(sys.argv.pop(1))
PATIENCE = 30  # seconds
STARTED = 3  # seconds that the game runs before it is asked to stop


class InstallTest(unittest.TestCase):
    def setUp(self):
        self.prefix = Path(self.enterContext(tempfile.TemporaryDirectory()))
        install = subprocess.run([CMAKE, "--install", BUILD, "--prefix", self.prefix], capture_output=True,
                                 text=True, timeout=PATIENCE)
        self.assertEqual(install.returncode, 0, install.stderr)
        self.game = self.prefix / "bin/quarnel"
        self.env = {**os.environ, "SDL_VIDEODRIVER": "offscreen", "ALSOFT_DRIVERS": "null"}

    def start(self):
        return subprocess.Popen([self.game, "--save-dir", self.prefix / "save"], env=self.env, cwd="/",
                                stderr=subprocess.PIPE, text=True)

    def test_the_installed_game_runs_on_the_installed_content(self):
        self.assertTrue((self.prefix / "share/quarnel/content/scenes/context.json").is_file())
        game = self.start()
        self.addCleanup(lambda: game.poll() is None and game.kill())
        time.sleep(STARTED)
        self.assertIsNone(game.poll(), "the game stopped by itself")
        game.send_signal(signal.SIGTERM)
        _, errors = game.communicate(timeout=PATIENCE)
        self.assertEqual((game.returncode, errors), (0, ""))
        self.assertTrue((self.prefix / "save/prefs.db").is_file())

    def test_without_its_content_it_says_where_it_looked(self):
        shutil.rmtree(self.prefix / "share/quarnel/content")
        game = self.start()
        _, errors = game.communicate(timeout=PATIENCE)
        self.assertEqual(game.returncode, 1)
        self.assertIn(f"There is no folder 'content' beside or above {self.game}", errors)


if __name__ == "__main__":
    unittest.main()
