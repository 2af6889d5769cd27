"""Runs a playtest script on a save in which the robot has first won the missions before a level of the campaign.

Arguments: the playtest program, the level's name as the folder of the script writes it (with '_' for ' '), the script,
and a folder for the save, which is emptied first.
"""

import json
import shutil
import subprocess
import sys
from pathlib import Path

LEVELS = Path(__file__).resolve().parents[2] / "content/databases/levels.json"

playtest, folder, script, save = sys.argv[1], sys.argv[2], sys.argv[3], Path(sys.argv[4])
level = folder.removeprefix("before_").replace("_", " ")
sequence = json.loads(LEVELS.read_text())["levelsSequence"]
if level not in sequence:
    sys.exit(f"{LEVELS} has no level '{level}' in its levelsSequence")
won = sequence.index(level)
shutil.rmtree(save, ignore_errors=True)
save.mkdir(parents=True)
commands = ([["campaign", str(won)]] if won else []) + [["script", script]]
for command in commands:
    if subprocess.run([playtest, "--save-dir", str(save), *command]).returncode != 0:
        sys.exit(f"playtest {' '.join(command)} failed")
