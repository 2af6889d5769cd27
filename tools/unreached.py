#!/usr/bin/env python3
"""Prints the systems that no run reaches: those in the `unreached` of every run of the campaign's first ten missions
(seed 1), of every script that the tests run, and of every whole-game test, which plays later missions, bosses and
comrades' abilities from saves that it prepares. A system that one of them reaches is reached.

    tools/unreached.py [--build build] [--jobs 3] [--keep FILE]
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

root = Path(__file__).resolve().parent.parent
parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
parser.add_argument("--build", type=Path, default=root / "build")
parser.add_argument("--jobs", type=int, default=3)
parser.add_argument("--keep", type=Path, help="a file for each run's line, kept")
options = parser.parse_args()
playtest, tests = options.build / "playtest", options.build / "playtest_tests"

with tempfile.TemporaryDirectory() as work:
    notes = options.keep or Path(work) / "unreached.jsonl"
    notes.unlink(missing_ok=True)
    environment = {**os.environ, "PLAYTEST_UNREACHED": str(notes.resolve())}
    quiet = {"env": environment, "stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL, "cwd": options.build}

    runs = [[playtest, "--seed", "1", "campaign", "10"]]
    runs += [[playtest, "script", script] for script in sorted((root / "tests/scripts").glob("*.txt"))]
    # The mission tests, shared among the jobs.
    shards = [{"GTEST_TOTAL_SHARDS": str(options.jobs), "GTEST_SHARD_INDEX": str(shard)} for shard in range(options.jobs)]
    running = [subprocess.Popen([tests], **{**quiet, "env": {**environment, **shard}}) for shard in shards]
    for run in runs:
        subprocess.run(run, **quiet)
    # Scripts in scripts/before_LEVEL start from a save in which the robot has won the missions before that level.
    prepared = root / "tests/tools/prepared_script.py"
    for script in sorted((root / "tests/scripts").glob("before_*/*.txt")):
        save = Path(work) / script.stem
        subprocess.run([sys.executable, prepared, playtest, script.parent.name, script, save], **quiet)
    for test in running:
        test.wait()

    lines = [json.loads(line) for line in notes.read_text().splitlines()]
    if not lines:
        sys.exit("no run noted what it reached")
    left = set(lines[0]["unreached"]).intersection(*(line["unreached"] for line in lines))
    for system in sorted(left):
        print(system)
    print(f"{len(left)} unreached across {len(lines)} runs", file=sys.stderr)
