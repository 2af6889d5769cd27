"""Runs the playtest program, whose path is the first argument, as its users do."""

import json
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PLAYTEST = sys.argv.pop(1)
CONTENT = Path(__file__).resolve().parents[2] / "content"
SCRIPTS = Path(__file__).resolve().parents[1] / "scripts"


def playtest(*arguments, script=""):
    return subprocess.run([PLAYTEST, *map(str, arguments)], input=script, text=True, capture_output=True)


def report_of(run):
    return json.loads(run.stdout.splitlines()[-1])


class PlaytestTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_a_line_that_fails_is_named_by_its_number(self):
        for line, why in [
            ("dance", "there is no command 'dance'"),
            ("wait soon", "'soon' is not"),
            ("until Screens/Nowhere", "there is no screen"),
            ("tap Screens/Lobby/Map", "the button 'Screens/Lobby/Map' is not to be seen"),
            ("stick 0 1 1", "the joystick is hidden"),
            ("play", "no mission is open"),
        ]:
            with self.subTest(line):
                run = playtest("script", "-", script=f"# A comment\n\n{line}\n")
                self.assertIn(f"stdin:3: {why}", run.stderr)
                self.assertEqual((run.returncode, report_of(run)["ok"]), (1, False))

    def test_a_campaign_is_played_again_alike(self):
        first, again = (report_of(playtest("--seed", "2", "campaign", "2")) for _ in range(2))
        self.assertEqual(first["missions_won"], 2)
        self.assertEqual(first["hash"], again["hash"])

    def test_the_same_seed_gives_the_same_game(self):
        first, again, other = (report_of(playtest("--seed", seed, "monkey", 900)) for seed in (5, 5, 6))
        self.assertEqual(first["frames"], 900)
        self.assertEqual(first["hash"], again["hash"])
        self.assertNotEqual(first["hash"], other["hash"])

    def test_a_seed_that_is_not_a_whole_number_that_fits_is_refused(self):
        for seed in ["18446744073709551616", "9" * 131000, "-1", "7x", ""]:
            with self.subTest(seed[:30]):
                run = playtest("--seed", seed, "content")
                self.assertEqual(run.returncode, 1)
                self.assertIn("is not a whole number from 0 to 18446744073709551615", run.stderr)
                self.assertLess(len(run.stderr), 500)
        self.assertEqual(playtest("--seed", "18446744073709551615", "content").returncode, 0)

    def test_the_content_passes_its_checks(self):
        run = playtest("content")
        self.assertEqual((run.returncode, report_of(run)["errors"], run.stderr), (0, 0, ""))

    def test_all_faults_of_the_content_are_reported_and_the_game_refuses_it_alike(self):
        content = shutil.copytree(CONTENT, self.folder / "content")
        faults = {
            "sounds/broken.json": "{",
            "sounds/instruments/odd.json": '{"colour": 1}',
            "screens/lost.json": '{"components": {"ButtonView": {"button": "Screens/Lobby/Nowhere"}}}',
            "screens/mute.json": '{"components": {"Text": {}, "KRLocalizationView": {"localizationKey": "No/Key"}}}',
            "templates/empty.json": '{"components": {"FixedJoystickView": {}}}',
        }
        for name, text in faults.items():
            (content / name).parent.mkdir(exist_ok=True)
            (content / name).write_text(text)
        check, start = (playtest("--content", content, *command) for command in (["content"], ["monkey", 1]))
        for name in faults:
            self.assertIn(f"{name}:1", check.stderr)
        self.assertEqual((check.returncode, start.returncode, start.stderr), (1, 1, check.stderr))

    def test_a_level_that_cannot_be_played_is_refused_by_name(self):
        content = shutil.copytree(CONTENT, self.folder / "content")
        for name, rooms in {"tutorial": "|.S       F |", "level_02": "|.P   S |.F |"}.items():
            wall = "+---" * 3 + "+"
            plan = {"theme": "levels/themes/office", "map": [wall, rooms, wall]}
            scene = {"extends": "levels/scene", "components": {"LevelPlan": plan}}
            (content / f"scenes/levels/{name}.json").write_text(json.dumps(scene))
        (content / "levels/waves/thugs.json").write_text('{"params": {"tier": 0}}')
        run = playtest("--content", content, "content")
        self.assertIn("'Tutorial' has no player spawn point", run.stderr)
        for lack in ("usual wave", "final wave", "final spawn point from which the player can be reached"):
            self.assertIn(f"'Level 2' has no {lack}", run.stderr)
        self.assertNotIn("no enemy spawn point", run.stderr)
        self.assertEqual(run.returncode, 1)

    def test_an_identifier_that_the_code_or_a_graph_uses_without_data_is_refused_where_it_is_used(self):
        content = shutil.copytree(CONTENT, self.folder / "content")
        edits = {  # file: (text, replacement)
            "databases/pools.json": ('"prefabData": {"prefabAssetReference": "templates/zones/charge"}', '"prefabData": {}'),
            "databases/audio.json": ('{"tag": "Audio/Beep", "clip": "sounds/beep"},', ""),
            "databases/products.json": ('"storeId": "comrade_pack",', ""),
            "graphs/lobby.json": ('{"CloseScreen": "Screens/Transition"},', '{"ShowScreen": "Screens/Loading"},'),
            "screens/mission/pause.json": ('"button": "Popups/Pause/Close"', '"button": "Popups/Pause/Lobby"'),
        }
        for name, (text, replacement) in edits.items():
            original = (content / name).read_text()
            self.assertIn(text, original)
            (content / name).write_text(original.replace(text, replacement))
        run = playtest("--content", content, "content")
        for fault in (
            "the code's KRPrefabs::Other__C4: 'Other/C4' has no pooled template in databases/pools",
            "the code's KRTags::Audio__Beep: 'Audio/Beep' has no sound in databases/audio",
            "'Comrade Pack' has no product data in databases/products",
            "graphs/lobby.json:6: 'Screens/Loading' has no screen object in scenes/context",
            "graphs/pause.json:11: 'Popups/Pause/Close' has no ButtonView on any screen",
        ):
            self.assertIn(fault, run.stderr)
        self.assertEqual((run.returncode, report_of(run)["errors"]), (1, 5), run.stderr)

    def test_an_objective_that_cannot_be_reached_is_refused_with_its_place(self):
        # The fourth room is walled off, or shut by a key door whose key lies in the first room or nowhere.
        content = shutil.copytree(CONTENT, self.folder / "content")
        wall = "+---" * 4 + "+"
        for name, rooms in {"level_02": "|.P  S   F  |.HO|", "level_04": "|.P  S   F  G.HO|", "level_05": "|.PK S   F  G.HO|"}.items():
            plan = {"theme": "levels/themes/office", "map": [wall, rooms, wall]}
            scene = {"extends": "levels/scene", "components": {"LevelPlan": plan}}
            (content / f"scenes/levels/{name}.json").write_text(json.dumps(scene))
        run = playtest("--content", content, "content")
        for level, scene in (("Level 2", "level_02"), ("Level 4", "level_04")):
            for objective in (f"'{scene}/Hostage' at (15, 0)", f"'{scene}/Loot Case' at (18, 0)"):
                self.assertIn(f"'{level}' has no way from the spawn point to the objective {objective}", run.stderr)
        self.assertNotIn("Level 5", run.stderr)
        self.assertEqual(run.returncode, 1)

    def test_a_shot_is_a_picture(self):
        run = playtest("--size", "90x160", "script", "-", script=f"wait 0.1\nshot {self.folder}/terms.png")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertTrue((self.folder / "terms.png").read_bytes().startswith(b"\x89PNG"))

    def test_the_first_level_is_won_by_the_joystick_and_its_fights_log_nothing_at_any_rate(self):
        # The route is timed for 60 frames a second. At other rates chance falls otherwise, and so may the fights.
        for fps in (20, 60, 144):
            with self.subTest(fps=fps):
                run = playtest("--fps", fps, "script", SCRIPTS / "tutorial_mission.txt")
                self.assertEqual((run.returncode, report_of(run)["errors"]), (0, 0), run.stderr)
                if fps == 60:
                    self.assertEqual(report_of(run)["missions_won"], 1)


if __name__ == "__main__":
    unittest.main()
