"""Runs the playtest program, whose path is the first argument, as its users do."""

import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PLAYTEST = sys.argv.pop(1)
# "--shard 2/4" runs every fourth case, from the second on, so that ctest can run the cases in parts at once.
SHARD = tuple(map(int, sys.argv.pop(sys.argv.index("--shard") + 1).split("/"))) if "--shard" in sys.argv else None
if SHARD:
    sys.argv.remove("--shard")
CONTENT = Path(__file__).resolve().parents[2] / "content"
SCRIPTS = Path(__file__).resolve().parents[1] / "scripts"


def playtest(*arguments, script=""):
    return subprocess.run([PLAYTEST, *map(str, arguments)], input=script, text=True, capture_output=True)


def line_of(path, text):
    """The line of the file on which the text begins."""
    content = Path(path).read_text()
    return content.count("\n", 0, content.index(text)) + 1


def report_of(run):
    return json.loads(run.stdout.splitlines()[-1])


class PlaytestTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def edited_content(self, edits):
        """A copy of the content in which each file has the first of its text replaced: {file: (text, replacement)}."""
        content = shutil.copytree(CONTENT, self.folder / "content")
        for name, (text, replacement) in edits.items():
            original = (content / name).read_text()
            self.assertIn(text, original)
            (content / name).write_text(original.replace(text, replacement, 1))
        return content

    def test_a_line_that_fails_is_named_by_its_number(self):
        for line, why in [
            ("dance", "there is no command 'dance'"),
            ("wait soon", "'soon' is not"),
            ("until Screens/Nowhere", "there is no screen"),
            ("tap Screens/Lobby/Map", "the button 'Screens/Lobby/Map' is not to be seen"),
            ("stick 0 1 1", "the joystick is hidden"),
            ("play", "no mission is open"),
            ("give Weapons/SMG", "gear is given once the game has started: 'lobby' comes first"),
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

    def test_a_start_too_late_for_the_saved_deadlines_is_refused_and_the_latest_accepted_is_read_again(self):
        save = self.folder / "save"
        late = playtest("--save-dir", save, "--now", "9999-12-31T23:59", "content")
        self.assertEqual(late.returncode, 1)
        self.assertIn("the latest accepted is 9998-12-31T23:59", late.stderr)
        for start in range(2):
            with self.subTest(start=start):
                run = playtest("--save-dir", save, "--now", "9998-12-31T23:59", "content")
                self.assertEqual((run.returncode, run.stderr), (0, ""))

    def test_a_save_without_a_start_given_goes_on_from_its_own_latest_moment(self):
        save = self.folder / "save"
        lobby = "lobby\nuntil Screens/Lobby\n"
        self.assertEqual(playtest("--save-dir", save, "--now", "2027-05-01T10:00", "script", "-", script=lobby).returncode, 0)
        self.assertEqual(playtest("--save-dir", save, "script", "-", script=lobby).returncode, 0)
        with sqlite3.connect(save / "prefs.db") as store:
            (present,), = store.execute("SELECT value FROM preferences WHERE key = 'GameTime'")
        store.close()
        self.assertTrue(json.loads(present)["Clock"].startswith("2027-05-01T10:0"), present)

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

    def test_content_that_keeps_a_service_from_starting_is_refused_where_it_was_written_and_the_game_refuses_it_alike(self):
        content = shutil.copytree(CONTENT, self.folder / "content")
        stuffs = content / "databases/stuffs.json"
        table = '"levelToBlueprintCount": [{"level": 2, "count": 1}, {"level": 11, "count": 2}, {"level": 18, "count": 3}]'
        self.assertIn(table, stuffs.read_text())
        stuffs.write_text(stuffs.read_text().replace(table, '"levelToBlueprintCount": []'))
        check, start = (playtest("--content", content, command) for command in ("content", "order"))
        self.assertEqual(
            check.stderr,
            "error: The game cannot start: KRStuffService: databases/stuffs.json:"
            f"{line_of(stuffs, 'levelToBlueprintCount')} (levelToBlueprintCount): a price table of the gear database "
            "is empty\n",
        )
        self.assertEqual((check.returncode, start.returncode, start.stderr), (1, 1, check.stderr))

    def test_what_the_game_follows_is_checked_where_it_was_written_and_the_game_refuses_it_alike(self):
        content = self.edited_content({  # file: (text, replacement)
            "databases/enemies.json": ('"enemyTag": "Enemies/range_04"', '"enemyTag": "Enemies/range_03"'),
            "databases/stuffs.json": ('{"objectTag": "Enemies/range_02",', '{"objectTag": "None",'),
            "levels/waves/gunmen.json": ('"Enemies/range_02", "count": 1,', '"Enemies/range_02", "count": -5,'),
            "screens/game.json": ('"icon": "auto_awesome"', '"icon": "auto_awsome"'),
            "screens/boss_preview.json": ('{"anchor": "bottom", "height": 64,', '{"anchor": "bottom", "heigth": 64,'),
            "figures/roles/character.json": ('"_AnimatorRef": {"instance": "."},', ""),
            "levels/legend.json": ('"enemy": "Enemies/Kamikaze_01"', '"enemy": "Enemies/kamikaze_01"'),
        })
        os.mkfifo(content / "sounds/pipe.json")
        with open(content / "sounds/huge.json", "w") as huge:
            huge.truncate(50_000_000)
        check, start = (playtest("--content", content, *command) for command in (["content"], ["monkey", 1]))
        veterans = line_of(content / "levels/waves/veterans.json", '"Enemies/range_04"')
        gunmen = line_of(content / "levels/waves/gunmen.json", '"count": -5')
        game = line_of(content / "screens/game.json", "auto_awsome")
        preview = line_of(content / "screens/boss_preview.json", "heigth")
        for fault in (
            f"levels/waves/veterans.json:{veterans}: 'Enemies/range_04' has no enemy record in databases/enemies.json:",
            ": 'Enemies/range_02' has no drop record (dropChance) in databases/stuffs.json:",
            f"levels/waves/gunmen.json:{gunmen}: a wave cannot send -5 enemies",
            f"screens/game.json:{game}: there is no icon 'auto_awsome'",
            f"screens/boss_preview.json:{preview}: RectTransform has no field 'heigth' (did you mean 'height'?)",
            "templates/player.json: 'player' has _Character and no _AnimatorRef",
            "there is no KRPrefab 'Enemies/kamikaze_01': it is a KRTag; did you mean the KRPrefab 'Enemies/Kamikaze_01'?",
            "sounds/pipe.json: it is not a regular file",
            "sounds/huge.json: it holds 50000000 bytes, more than the 1048576 that a content file may hold",
        ):
            self.assertIn(fault, check.stderr)
        self.assertNotIn("error: error:", check.stderr)
        self.assertEqual((check.returncode, start.returncode), (1, 1), check.stderr)

    def test_an_empty_campaign_is_named_as_such(self):
        content = shutil.copytree(CONTENT, self.folder / "content")
        levels = content / "databases/levels.json"
        text = levels.read_text()
        start = text.index('"levelsSequence": [')
        levels.write_text(text[:start] + '"levelsSequence": [' + text[text.index("]", start) :])
        run = playtest("--content", content, "content")
        line = line_of(levels, "levelsSequence")
        self.assertIn(f"databases/levels.json:{line}: the campaign needs a level: 'levelsSequence' is empty", run.stderr)
        self.assertNotIn("templates/map/path.json", run.stderr)
        self.assertEqual(run.returncode, 1)

    def test_an_enemy_that_would_silently_go_wrong_and_a_level_that_no_map_offers_are_refused_where_they_are_written(self):
        content = self.edited_content({  # file: (text, replacement)
            "databases/enemies.json": ('"with": {"health": 80,', '"with": {"health": 0,'),
            "templates/enemies/range_03.json": ('"tag": "Enemies/range_03"', '"tag": "Enemies/range_02"'),
            "databases/levels.json": ('"Level 37", "Level 38"', '"Level 37"'),
        })
        # A progression that falls to nothing at a later level.
        enemies = content / "databases/enemies.json"
        kamikaze = '"values": {"first": 18, "step": 4, "levels": 20}'
        enemies.write_text(enemies.read_text().replace(kamikaze, kamikaze.replace("4", "-4"), 1))
        run = playtest("--content", content, "content")
        levels = content / "databases/levels.json"
        melee, kamikaze = line_of(enemies, '"health": 0'), line_of(enemies, '"step": -4')
        level_38 = line_of(levels, '{"name": "Level 38"')
        range_02, range_03 = line_of(enemies, "Enemies/range_02"), line_of(enemies, "Enemies/range_03")
        for fault in (
            f"databases/enemies.json:{melee}: the health of 'Enemies/melee_02' is 0 at its level 0 (the first is 0): "
            "an enemy needs more than 0",
            f"databases/enemies.json:{kamikaze}: the health of 'Enemies/kamikaze_01' is -2 at its level 5",
            "templates/enemies/range_03.json:2: the template templates/enemies/range_03.json of the enemy record at "
            f"databases/enemies.json:{range_03} carries the tag 'Enemies/range_02', so the game gives it the record of "
            f"'Enemies/range_02' at databases/enemies.json:{range_02}: its tag must be 'Enemies/range_03'",
            f"databases/levels.json:{level_38}: the level 'Level 38' is in "
            "neither 'levelsSequence' nor 'extraLevels', so no map offers it",
        ):
            self.assertIn(fault, run.stderr)
        self.assertEqual((run.returncode, report_of(run)["errors"]), (1, 4), run.stderr)

    def test_a_slip_in_content_is_named_as_its_author_wrote_it(self):
        content = self.edited_content({  # file: (text, replacement)
            "text/levels.json": ('"Level 2": {"English": "Corner Shop", "Spanish": "La tienda de la esquina"},', ""),
            "scenes/levels/level_02.json": ('"2": {"object": {"extends": "templates/pickups/blueprint", '
                                            '"components": {"_Spawned": {}, "_InitDelayTimer": {}, '
                                            '"_LockByTutorialSteps": {"TutorialSteps": ["TutorialSteps/First Collect '
                                            'Stuff"]}}}}', '"2": {"prop": "models/props/crate"}'),
            "templates/enemies/range_03.json": ('"size": 1.1,', '"size": "1.6",'),
            "databases/enemies.json": ('"with": {"health": 80,', '"with": {"health": "200",'),
            "levels/waves/gunmen.json": ('"Enemies/range_02"', '"Enemies/rnage_02"'),
        })
        run = playtest("--content", content, "content")
        level_2 = line_of(content / "databases/levels.json", '"nameKey": "Levels/Level 2"')
        crate = line_of(content / "scenes/levels/level_02.json", "models/props/crate")
        health = line_of(content / "databases/enemies.json", '"health": "200"')
        typo = line_of(content / "levels/waves/gunmen.json", "rnage_02")
        for fault in (
            f"databases/levels.json:{level_2}: there is no text 'Levels/Level 2' ('nameKey')",
            f"scenes/levels/level_02.json:{crate}: the theme has no prop 'models/props/crate': a prop of the legend is "
            "one of the theme's kinds, cover, table, shelf, plant, rug,",
            "templates/enemies/range_03.json:2: expected a number or a list of 3 numbers, found a text ('size')",
            f"databases/enemies.json:{health}: expected a number, found a text ('health')",
            f"levels/waves/gunmen.json:{typo}: there is no KRTag 'Enemies/rnage_02': did you mean 'Enemies/range_02'?",
        ):
            self.assertIn(fault, run.stderr)
        self.assertEqual(run.returncode, 1)

    def test_a_button_view_without_its_button_is_refused_where_the_view_is_written(self):
        content = shutil.copytree(CONTENT, self.folder / "content")
        button = content / "screens/shop/offer_button.json"
        button.write_text(button.read_text().replace('"Button": {}', '"Outline": {}', 1))
        run = playtest("--content", content, "content")
        self.assertRegex(
            run.stderr, r"screens/lobby.json:\d+: 'context/Screens/Lobby/Content/Offers/NoAds/Target' has a ButtonView and no"
        )
        self.assertEqual(run.returncode, 1)

    def test_a_record_that_the_build_does_not_know_yet_and_a_text_that_is_not_listed_are_named(self):
        content = shutil.copytree(CONTENT, self.folder / "content")
        levels = content / "databases/levels.json"
        record = '{"name": "Unbuilt", "id": "0b3d5e8e-6c1f-4a57-9d0e-3f7a2c4b9e61", "levelData": {}},\n    '
        text = levels.read_text().replace('"Level 37", "Level 38"', '"Level 37", "Level 38", "Unbuilt"', 1)
        levels.write_text(text.replace('{"name": "Tutorial", "id"', record + '{"name": "Tutorial", "id"', 1))
        # And a text in a file that databases/localization.json does not list.
        (content / "text/extra.json").write_text('{"Extra": {\n"Title": {"English": "Extra", "Spanish": "Extra"}}}')
        (content / "screens/extra.json").write_text(
            '{"components": {"Text": {}, "KRLocalizationView": {"localizationKey": "Extra/Title"}}}'
        )
        run = playtest("--content", content, "content")
        record = line_of(levels, '"Unbuilt", "id"')
        self.assertIn(
            f"there is no KRLevel 'Unbuilt': databases/levels.json:{record} has it, but the build does not know it yet: "
            "build again",
            run.stderr,
        )
        self.assertIn(
            "screens/extra.json:1: there is no text 'Extra/Title': text/extra.json:2 has it, but no file that "
            "is read lists text/extra.json",
            run.stderr,
        )
        self.assertEqual(run.returncode, 1)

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

    def test_an_identifier_that_the_code_a_graph_or_content_uses_without_data_is_refused_where_it_is_used(self):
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
        pack = line_of(content / "screens/shop/shop.json", '"product": "Comrade Pack"')
        for fault in (
            "the code's KRPrefabs::Other__C4: 'Other/C4' has no pooled template in databases/pools.json:",
            "the code's KRTags::Audio__Beep: 'Audio/Beep' has no sound in databases/audio.json:3 (by tag in audioData)",
            "'Comrade Pack' has no product data in databases/products.json:",
            "graphs/lobby.json:6: 'Screens/Loading' has no screen object in scenes/context.json",
            "graphs/pause.json:11: 'Popups/Pause/Close' has no ButtonView on any screen of scenes/context.json",
#Content that names them is refused where it does, too.
            "templates/zones/key_door.json:7: 'Audio/Beep' has no sound in databases/audio.json:3 (by tag in audioData)",
            f"screens/shop/shop.json:{pack}: 'Comrade Pack' has no product data in databases/products.json:",
        ):
            self.assertIn(fault, run.stderr)
        self.assertEqual((run.returncode, report_of(run)["errors"]), (1, 7), run.stderr)

    def test_an_objective_that_cannot_be_reached_is_refused_with_its_place(self):
#The fourth room is walled off, or shut by a key door whose key lies in the first room or nowhere.
        content = shutil.copytree(CONTENT, self.folder / "content")
        wall = "+---" * 4 + "+"
        for name, rooms in {"level_02": "|.P  S   F  |.Ho|", "level_04": "|.P  S   F  G.Ho|", "level_05": "|.PK S   F  G.Ho|"}.items():
            plan = {"theme": "levels/themes/office", "map": [wall, rooms, wall]}
            scene = {"extends": "levels/scene", "components": {"LevelPlan": plan}}
            (content / f"scenes/levels/{name}.json").write_text(json.dumps(scene))
        levels = content / "databases/levels.json"  # These maps post no guards, so their levels announce no cash.
        text = levels.read_text()
        for level in ("Level 2", "Level 4", "Level 5"):
            text = re.sub(rf'("Levels/{level}", "with": {{"tier": \d+, "cash": )\d+', r"\g<1>0", text)
        levels.write_text(text)
        run = playtest("--content", content, "content")
        for level, scene in (("Level 2", "level_02"), ("Level 4", "level_04")):
            for objective in (f"'{scene}/Hostage' in row 2, column 15", f"'{scene}/Loot Case' in row 2, column 16"):
                self.assertIn(
                    f"scenes/levels/{scene}.json:1: the level '{level}' has no way from the spawn point to the objective "
                    f"{objective} of the map",
                    run.stderr,
                )
        self.assertNotIn("Level 5", run.stderr)
        self.assertEqual(run.returncode, 1)

    def test_an_enemy_that_could_never_walk_to_the_squad_is_refused_with_its_place(self):
        # A guard in a room of its own, with no doorway.
        content = shutil.copytree(CONTENT, self.folder / "content")
        wall = "+---" * 4 + "+"
        plan = {"theme": "levels/themes/office", "map": [wall, "|.P  S   F H|. M|", wall]}
        scene = {"extends": "levels/scene", "components": {"LevelPlan": plan}}
        (content / "scenes/levels/level_02.json").write_text(json.dumps(scene))
        run = playtest("--content", content, "content")
        self.assertIn(
            "scenes/levels/level_02.json:1: the level 'Level 2' has no way to the squad from the enemy point "
            "'level_02/Guard' in row 2, column 16 of the map",
            run.stderr,
        )
        self.assertEqual(run.returncode, 1)

    def test_loot_cases_and_cash_announced_for_a_level_and_not_on_its_map_are_refused_where_they_are_announced(self):
        content = shutil.copytree(CONTENT, self.folder / "content")
        levels = content / "databases/levels.json"
        levels.write_text(levels.read_text().replace('"cash": 20}', '"cash": 120, "cases": 3}', 1))
        run, line = playtest("--content", content, "content"), line_of(levels, '{"name": "Level 2"')
        for fault in (
            f"databases/levels.json:{line}: the level 'Level 2' announces 3 loot "
            "cases 'LootCases/Small' (its 'cases'), and its map places 1",
            f"databases/levels.json:{line}: the level 'Level 2' announces 120 cash (its 'cash'), "
            "and the enemies that its map posts pay 20",
        ):
            self.assertIn(fault, run.stderr)
        self.assertEqual((run.returncode, report_of(run)["errors"]), (1, 2), run.stderr)

    def test_slips_of_a_new_level_and_a_new_weapon_are_refused_where_they_are_written(self):
        content = self.edited_content({  # file: (text, replacement)
            "databases/levels.json": ('"nameKey": "Levels/Level 5", "with": {"tier": 1,', '"nameKey": "Levels/Level 5", "with": {"tier": 25,'),
            "levels/modes/bombs.json": ('"params": {"alarm": 180}', '"params": {"alarm": 0}'),
            "figures/weapons/smg.json": ('"stuff": "Weapons/SMG"', '"stuff": "Weapons/Sniper Rifle"'),
            "templates/pickups/gear.json": ('{"stuff": "Weapons/Carbine", "partObject": "#Carbine"}, ', ""),
            "databases/stuffs.json": ('"pause": 0.22, "clip": 24,', '"pause": 0.22, "clip": 0,'),
        })
        levels, stuffs = content / "databases/levels.json", content / "databases/stuffs.json"
        # A record copied with its scene left in, and an alarm written in minutes.
        levels.write_text(levels.read_text().replace('"scene": "Levels/Level 7"', '"scene": "Levels/Level 4"', 1)
                          .replace('"cash": 6, "alarm": 240}', '"cash": 6, "alarm": 3}', 1))
        run = playtest("--content", content, "content")
        level_4, level_5 = line_of(levels, '"scene": "Levels/Level 4"') - 1, line_of(levels, '"tier": 25')
        level_7, alarm = line_of(levels, '"Levels/Level 4", "nameKey": "Levels/Level 7'), line_of(levels, '"alarm": 3')
        smg, carbine, clip = line_of(stuffs, '{"name": "SMG"'), line_of(stuffs, '{"name": "Carbine"'), line_of(stuffs, '"clip": 0')
        melee = line_of(content / "databases/enemies.json", '"enemyTag": "Enemies/melee_01"')
        for fault in (
            f"databases/levels.json:{level_5}: the level 'Level 5' sends 'Enemies/melee_01' at level 25 (its 'tier'), "
            f"and that enemy has 20 levels, 0 to 19 (its 'levelsCount', in its record at databases/enemies.json:{melee}): "
            "give a 'tier' below 20, or the enemy more levels",
            f"databases/levels.json:{level_7}: the level "
            f"'Level 7' plays the scene 'Levels/Level 4', as the level 'Level 4' at databases/levels.json:{level_4} does: "
            "give each level a scene of its own",
            f"databases/stuffs.json:{smg}: the gear 'Weapons/SMG' has no figure on the player (templates/player.json)",
            "figures/weapons/smg.json:2: the figure 'SMG' of the player (templates/player.json) shows the gear "
            "'Weapons/Sniper Rifle', as the figure 'Sniper Rifle' at figures/weapons/sniper_rifle.json:2 does",
            f"databases/stuffs.json:{carbine}: the gear 'Weapons/Carbine' has no look as a pickup",
            f"databases/levels.json:{alarm}: an alarm of 3 s runs out before the squad can "
            "reach a bomb: it counts seconds, at least 30, so three minutes are 180",
            "levels/modes/bombs.json:2: an alarm of 0 s runs out",
            f"databases/stuffs.json:{clip}: the clip holds 0 rounds at level 0, so it never "
            "fires: give a 'clip' of at least 1",
        ):
            self.assertIn(fault, run.stderr)
        self.assertEqual(run.returncode, 1)

    def test_a_piece_of_gear_that_a_script_gives_is_in_the_inventory_to_be_worn(self):
        script = (
            "lobby\ngive Weapons/Sniper Rifle Epic\ngive Weapons/SMG\nstick -0.5 0.8 1.2\nuntil Screens/Inventory\n"
            "tap Grid/List/Items/Line 1/Row/Cell 1\nuntil Popups/InventoryItemInfo\ntap Buttons/Both/Equip\n"
            "tap Popups/InventoryItemInfo/Close\ntap Stage/Left/Weapons\nuntil Popups/InventoryItemInfo\ndump\n"
        )
        run = playtest("script", "-", script=script)
        self.assertEqual((run.returncode, run.stderr), (0, ""))
        self.assertIn('text "Sniper Rifle"', run.stdout)
        self.assertIn('text "Epic"', run.stdout)
        for line, why in [
            ("give Weapons/Laser Rare", "there is no gear 'Weapons/Laser' in databases/stuffs.json"),
            ("give Weapons/Golden Rifle", "there is no gear 'Weapons/Golden Rifle'"),  # Bonus gear is lent, never owned.
            ("give Weapons/SMG Shiny", "there is no gear 'Weapons/SMG Shiny'"),
        ]:
            with self.subTest(line):
                run = playtest("script", "-", script=f"lobby\n{line}\n")
                self.assertIn(f"stdin:2: {why}", run.stderr)
                self.assertEqual(run.returncode, 1)

    def test_a_shot_is_a_picture_of_any_size_that_the_screens_hold(self):
        for size in ["360x640", "1920x1080"]:
            with self.subTest(size):
                shot = self.folder / f"{size}.png"
                run = playtest("--size", size, "script", "-", script=f"wait 0.1\nshot {shot}")
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertTrue(shot.read_bytes().startswith(b"\x89PNG"))
        for size in ["1x1", "359x640", "960x540"]:
            with self.subTest(size):
                run = playtest("--size", size, "content")
                self.assertEqual(run.returncode, 1)
                self.assertIn(f"'{size}' is too small: the least is 360 wide and 640 high", run.stderr)

    def test_the_first_level_is_won_by_the_joystick_and_its_fights_log_nothing_at_any_rate(self):
#The route is timed for 60 frames a second.At other rates chance falls otherwise, and so may the fights.
        for fps in (20, 60, 144):
            with self.subTest(fps=fps):
                run = playtest("--fps", fps, "script", SCRIPTS / "tutorial_mission.txt")
                self.assertEqual((run.returncode, report_of(run)["errors"]), (0, 0), run.stderr)
                if fps == 60:
                    self.assertEqual(report_of(run)["missions_won"], 1)


def cases_in(suite):
    for test in suite:
        yield from cases_in(test) if isinstance(test, unittest.TestSuite) else [test]


def load_tests(loader, tests, pattern):
    if not SHARD:
        return tests
    part, parts = SHARD
    return unittest.TestSuite(sorted(cases_in(tests), key=lambda case: case.id())[part - 1 :: parts])


if __name__ == "__main__":
    unittest.main()
