#!/usr/bin/env python3
"""Prints the systems that no run reaches: those in the `unreached` of every run of the campaign's first ten missions
(seed 1), of every script that the tests run, and of every whole-game test, which plays later missions, bosses and
comrades' abilities from saves that it prepares. A system that one of them reaches is reached.

Each run starts where ctest starts it. Should one fail, or note nothing, what it would have reached is unknown, so
nothing is printed: the runs at fault are named, with the end of what they wrote, and the exit status is 1.

    tools/unreached.py [--build build] [--jobs 3] [--keep FILE]
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCRIPTS = ROOT / "tests/scripts"
PREPARED = ROOT / "tests/tools/prepared_script.py"
SHOWN_LINES = 5  # of the output of a run at fault


@dataclass
class Run:
    name: str
    command: list
    cwd: Path
    env: dict
    notes: Path
    output: Path

    def start(self):
        with self.output.open("w") as output:
            return subprocess.Popen(self.command, cwd=self.cwd, env={**self.env, "PLAYTEST_UNREACHED": str(self.notes)},
                                    stdout=output, stderr=subprocess.STDOUT)

    def lines(self):
        return self.notes.read_text().splitlines() if self.notes.exists() else []

    def fault(self, status):
        """What went wrong, or None."""
        if status != 0:
            why = f"failed with status {status}"
        elif not self.lines():
            why = "noted nothing"
        else:
            return None
        written = self.output.read_text(errors="replace").splitlines()[-SHOWN_LINES:]
        return "\n".join([f"{self.name} {why}", *(f"    {line}" for line in written)])


def plan(build, jobs, work):
    """The game's runs, which start in the build folder, and the shards of the tests, which start in the root."""
    playtest, tests = build / "playtest", build / "playtest_tests"
    commands = [("campaign 10", [playtest, "--seed", "1", "campaign", "10"])]
    commands += [(f"script {script.name}", [playtest, "script", script]) for script in sorted(SCRIPTS.glob("*.txt"))]
    # Scripts in scripts/before_LEVEL start from a save in which the robot has won the missions before that level.
    for script in sorted(SCRIPTS.glob("before_*/*.txt")):
        save = work / "saves" / script.stem
        command = [sys.executable, PREPARED, playtest, script.parent.name, script, save]
        commands.append((f"script {script.parent.name}/{script.name}", command))

    def run(number, name, command, cwd, env=None):
        notes, output = work / f"{number}.jsonl", work / f"{number}.out"
        return Run(name, [str(part) for part in command], cwd, {**os.environ, **(env or {})}, notes, output)

    game = [run(number, name, command, build) for number, (name, command) in enumerate(commands)]
    shards = [
        run(len(game) + shard, f"{tests.name} (shard {shard + 1} of {jobs})", [tests], ROOT,
            {"GTEST_TOTAL_SHARDS": str(jobs), "GTEST_SHARD_INDEX": str(shard)})
        for shard in range(jobs)
    ]
    return game, shards


def missing(build):
    return [path for path in (build / "playtest", build / "playtest_tests") if not path.is_file()]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, default=ROOT / "build")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--keep", type=Path, help="a file for each run's line, kept")
    options = parser.parse_args()
    build = options.build.resolve()
    if absent := missing(build):
        sys.exit(f"unreached.py: there is no {', '.join(map(str, absent))}; build the targets playtest and playtest_tests")
    if options.jobs < 1:
        sys.exit("unreached.py: --jobs takes a number from 1 up")

    with tempfile.TemporaryDirectory() as work:
        game, shards = plan(build, options.jobs, Path(work))
        statuses = {}
        running = [(shard, shard.start()) for shard in shards]
        for run in game:
            statuses[run.name] = run.start().wait()
        for shard, process in running:
            statuses[shard.name] = process.wait()

        runs = game + shards
        lines = [json.loads(line) for run in runs for line in run.lines()]
        if options.keep:
            options.keep.write_text("".join(json.dumps(line) + "\n" for line in lines))
        faults = [fault for run in runs if (fault := run.fault(statuses[run.name]))]
        if faults:
            print("unreached.py: what these runs reach is unknown, so nothing is reported:", *faults, sep="\n",
                  file=sys.stderr)
            return 1

    left = set(lines[0]["unreached"]).intersection(*(line["unreached"] for line in lines))
    for system in sorted(left):
        print(system)
    print(f"{len(left)} unreached across {len(lines)} runs", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
