"""Runs tools/unreached.py over stand-ins for the game and its tests, which note what they are told to."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools/unreached.py"

# Both note the systems in UNREACHED_<RUN>, where RUN is "campaign", "script" or "tests", unless it is "none"; they fail
# where the run is in FAIL. The tests read the content from where they start, as the real ones do.
STAND_IN = """#!/usr/bin/env python3
import json, os, sys
from pathlib import Path
run = "tests" if Path(sys.argv[0]).name == "playtest_tests" else "campaign" if "campaign" in sys.argv else "script"
if run == "tests" and not Path("content/databases/levels.json").is_file():
    sys.exit("cannot read content/databases/levels.json")
if run in os.environ.get("FAIL", "").split():
    sys.exit(f"the {run} broke down")
unreached = os.environ.get(f"UNREACHED_{run.upper()}", "")
if unreached != "none":
    with open(os.environ["PLAYTEST_UNREACHED"], "a") as notes:
        print(json.dumps({"run": run, "unreached": unreached.split()}), file=notes)
"""


class UnreachedTest(unittest.TestCase):
    def setUp(self):
        self.build = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name in ("playtest", "playtest_tests"):
            (self.build / name).write_text(STAND_IN)
            (self.build / name).chmod(0o755)

    def unreached(self, *arguments, **environment):
        noted = {"UNREACHED_CAMPAIGN": "Doors Boss Hostages", "UNREACHED_SCRIPT": "Boss Doors", "UNREACHED_TESTS": "Doors"}
        env = {**os.environ, **noted, **environment}
        command = [sys.executable, TOOL, "--build", self.build, "--jobs", "2", *arguments]
        return subprocess.run(command, env=env, cwd=self.build, capture_output=True, text=True)

    def test_it_prints_what_no_run_reaches(self):
        keep = self.build / "kept.jsonl"
        run = self.unreached("--keep", keep)
        self.assertEqual((run.returncode, run.stdout), (0, "Doors\n"), run.stderr)
        runs = len(keep.read_text().splitlines())
        self.assertGreater(runs, 3)
        self.assertEqual(run.stderr, f"1 unreached across {runs} runs\n")

    def test_a_run_that_fails_or_notes_nothing_ends_it_with_an_error(self):
        for environment, said in [
            ({"FAIL": "tests"}, "playtest_tests (shard 1 of 2) failed with status 1\n    the tests broke down"),
            ({"FAIL": "campaign"}, "campaign 10 failed with status 1\n    the campaign broke down"),
            ({"FAIL": "script"}, "script escape_key.txt failed with status 1"),
            ({"FAIL": "script"}, "script before_Level_2/first_aid_offer.txt failed with status 1"),
            ({"UNREACHED_TESTS": "none"}, "playtest_tests (shard 2 of 2) noted nothing"),
        ]:
            with self.subTest(said):
                run = self.unreached(**environment)
                self.assertEqual((run.returncode, run.stdout), (1, ""))
                self.assertIn(said, run.stderr)
                self.assertIn("unreached.py: what these runs reach is unknown", run.stderr)

    def test_a_build_without_the_programs_is_refused(self):
        (self.build / "playtest_tests").unlink()
        run = self.unreached()
        self.assertEqual(run.returncode, 1)
        self.assertIn(f"there is no {self.build / 'playtest_tests'}; build the targets", run.stderr)


if __name__ == "__main__":
    unittest.main()
