"""Runs a playtest script on a save in which the robot has first won the missions before it.

Arguments: the playtest program, the number of missions to win first, the script, and a folder for the save,
which is emptied first.
"""

import shutil
import subprocess
import sys
from pathlib import Path

playtest, missions, script, save = sys.argv[1], sys.argv[2], sys.argv[3], Path(sys.argv[4])
shutil.rmtree(save, ignore_errors=True)
save.mkdir(parents=True)
for command in (["campaign", missions], ["script", script]):
    if subprocess.run([playtest, "--save-dir", str(save), *command]).returncode != 0:
        sys.exit(f"playtest {' '.join(command)} failed")
