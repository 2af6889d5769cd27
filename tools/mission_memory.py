#!/usr/bin/env python3
"""Shows whether memory grows from one playing of a mission to the next, in one process.

On a copy of a save, `build/playtest script` plays the current mission to its end and goes back to the lobby, as
often as asked, and the game's resident memory is read each time the lobby is back. On a save whose current mission
the robot loses, that is the same mission every time: at seed 1, mission 13 after `build/playtest --save-dir DIR
campaign 12`. A mission that is won moves the save on to the next.
"""

import argparse
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ONE_PLAY = """tap Screens/Lobby/Map
until Screens/LevelsMap
tap Screens/LevelsMap/SelectLevel
until Popups/SelectLevel
tap Popups/SelectLevel/StartLevel
until Screens/Game
play
until Screens/MissionResult
tap Continue
until Screens/Lobby
dump
"""
LOBBY = "screen Screens/Lobby"  # The line of `dump` that shows the lobby.


def resident_megabytes(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    raise RuntimeError("no VmRSS")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", default="build/playtest")
    parser.add_argument("--save", required=True, type=Path, help="the save to start from, which is left as it is")
    parser.add_argument("--plays", type=int, default=8)
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        save = Path(folder) / "save"
        shutil.copytree(options.save, save)
        # Lines of the standard output as they are written, so that each is read while the lobby shows.
        game = subprocess.Popen(["stdbuf", "-oL", options.playtest, "--save-dir", save, "script", "-"],
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        game.stdin.write("lobby\ndump\n" + ONE_PLAY * options.plays)
        game.stdin.close()
        readings, outcome = [], ""
        for line in game.stdout:
            if line.startswith("mission "):
                outcome = line.strip()
            elif line.startswith(LOBBY):
                readings.append(resident_megabytes(game.pid))
                print(f"after {len(readings) - 1} plays: {readings[-1]:.1f} MB resident {outcome}", flush=True)
        game.wait()
    if game.returncode != 0 or len(readings) != options.plays + 1:
        sys.exit(f"playtest failed ({game.returncode})")
    print(f"from the first play to the last: {readings[-1] - readings[1]:+.1f} MB")


if __name__ == "__main__":
    main()
