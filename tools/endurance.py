#!/usr/bin/env python3
"""Shows that the game holds when it is killed, when its save is broken and when its content is.

Each command drives build/playtest, prints one line for each case it tries and a summary, and exits with 1 when
any case fails. The same seed chooses the same cases; kill times are seeded too, but where a kill lands also
depends on the machine's speed.

  kill      SIGKILL a campaign at random moments; after each kill the game must start again, reach the lobby with
            no error and still count every mission that the store held as won at the kill.
  commits   kill a script of lobby actions and a campaign right after each commit of the store: the restarted game
            must hold a state that the uninterrupted run passes through between two frames, so never half an action.
  records   empty, cut short or retype each record of an advanced save in turn, and try stores of random bytes:
            the game must reach the lobby, report what it set aside, keep that under another name and keep the rest.
  content   mutate one content file at a time in a copy of content/: loading it and starting a mission must give
            an error or a running game, never a signal, a hang or an uncaught exception.
  monkey    long monkey runs from a fresh save and from an advanced one, after which the lobby must be reachable.
  games     start a second game on the save of a running one, and one on the save of a killed one: the second is
            refused at once and touches nothing while the first runs, and the first's lock ends with it.
  held      another program holds the store during a campaign, and for the first second of a longer one: the game
            plays on at its pace and saves all once the store is free, or, when the hold outlasts the game, the next
            start holds every mission won. The same while it keeps readers out as well, for the whole campaign.
  days      start on one save with the clock back four days and then forward a day at a time, and back and forth at
            random: only a day later than every day before unlocks a day of the beginners' path and new daily tasks.
  win       kill a mission at each frame from its win to its result screen: the next start holds the mission won
            once, with all that it brought, or not won at all.
"""

import argparse
import datetime
import json
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
STORE = "prefs.db"
KEPT = "prefs.unsaved"  # what the store could not take as the game ended
LOBBY = "lobby\nuntil Screens/Lobby\n"
MISSION_START = LOBBY + (
    "tap Screens/Lobby/Map\nuntil Screens/LevelsMap\ntap Screens/LevelsMap/SelectLevel\nuntil Popups/SelectLevel\n"
    "tap Popups/SelectLevel/StartLevel\nuntil Screens/Game\nwait 3\n"
)
SET_ASIDE = re.compile(r'^error: The saved "(.*)" cannot be read \(.*\); it is kept as "(.*)"$')
STORE_SET_ASIDE = re.compile(r"^error: (.*) cannot be read \(.*\); it is kept as (.*)$")
PLACE = re.compile(r"[\w/.-]+\.json\b|^error: stdin:\d+:")  # a content file, or a script's line
CRASH_MARKS = ("terminate called", "Sanitizer", "runtime error:", "Segmentation fault", "Aborted")


class Playtest:
    def __init__(self, program, timeout):
        self.program, self.timeout = str(program), timeout

    def run(self, *arguments, script=None):
        """Returns (exit status, standard output, standard error); the status is None after a hang."""
        command = [self.program, *map(str, arguments)]
        try:
            done = subprocess.run(command, input=script, text=True, capture_output=True, timeout=self.timeout)
        except subprocess.TimeoutExpired as hang:
            return None, hang.stdout or "", hang.stderr or ""
        return done.returncode, done.stdout, done.stderr

    def start(self, *arguments, log):
        return subprocess.Popen([self.program, *map(str, arguments)], stdout=log, stderr=log)


def fault_of_run(status, stderr):
    """Why a run crashed or hung, or None."""
    if status is None:
        return "it hung"
    if status < 0:
        return f"it was ended by signal {-status}"
    if status not in (0, 1):
        return f"it exited with {status}"
    mark = next((mark for mark in CRASH_MARKS if mark in stderr), None)
    return f"it printed '{mark}'" if mark else None


def errors_in(stderr):
    return [line for line in stderr.splitlines() if line.startswith("error: ")]


def read_store(folder):
    """The records of the store in the folder, read from a copy so that the store itself is left as it is."""
    with tempfile.TemporaryDirectory() as copy:
        for file in Path(folder).glob(STORE + "*"):
            shutil.copy(file, copy)
        if not (Path(copy) / STORE).exists():
            return {}
        with sqlite3.connect(Path(copy) / STORE) as database:
            return {key: (kind, value) for key, kind, value in database.execute("SELECT * FROM preferences")}


def write_record(folder, key, kind, value):
    with sqlite3.connect(Path(folder) / STORE) as database:
        database.execute("UPDATE preferences SET kind = ?, value = ? WHERE key = ?", (kind, value, key))
    database.close()


def credited(records):
    """The missions that the store holds as won: the current mission's number, and the completed levels."""
    current = records.get("CurrentMission", ("integer", 1))[1]
    try:
        completed = set(json.loads(records.get("CompletedLevels", ("text", "[]"))[1]))
    except (json.JSONDecodeError, TypeError):
        completed = set()
    return current, completed


class Tally:
    def __init__(self):
        self.failures = []
        self.counts = {}

    def note(self, case, outcome, fault=None, detail=""):
        self.counts[outcome] = self.counts.get(outcome, 0) + 1
        print(f"{case}: {fault or outcome}{detail}", flush=True)
        if fault:
            self.failures.append(f"{case}: {fault}")

    def finish(self, started):
        counts = ", ".join(f"{count} {outcome}" for outcome, count in sorted(self.counts.items()))
        print(f"{counts}; {len(self.failures)} failed in {time.monotonic() - started:.0f} s")
        for failure in self.failures:
            print(f"FAILED {failure}")
        return 1 if self.failures else 0


def check_lobby(playtest, folder, case, tally, expected_errors=()):
    """Starts the game on the save and goes to the lobby. Returns the errors, or None when it failed."""
    status, _, stderr = playtest.run("--save-dir", folder, "script", "-", script=LOBBY)
    if fault := fault_of_run(status, stderr):
        tally.note(case, "failed", f"the restart failed: {fault}\n{stderr}")
        return None
    errors = errors_in(stderr)
    others = [line for line in errors if not any(pattern.match(line) for pattern in expected_errors)]
    if others:
        tally.note(case, "failed", "the restart logged " + "; ".join(others))
        return None
    return errors


# kill


def kill_test(playtest, options, work):
    """Plays campaigns on one save after another, killing them, until there have been enough kills."""
    tally, chance, save = Tally(), random.Random(options.seed), work / "save"
    save.mkdir()
    kills, campaigns = 0, 1
    while True:
        before_start = credited(read_store(save))
        killing = kills < options.kills
        with open(work / "campaign.log", "w") as log:
            game = playtest.start("--seed", options.seed, "--save-dir", save, "campaign", options.missions, log=log)
            try:
                game.wait(timeout=chance.uniform(0, options.longest) if killing else playtest.timeout)
                ended = True
            except subprocess.TimeoutExpired:
                ended = False
                game.send_signal(signal.SIGKILL)
                game.wait()
        case = f"campaign {campaigns} " + (f"kill {kills + 1}" if not ended else "end")
        if not ended and not killing:
            tally.note(case, "failed", "the campaign hung")
            break
        text = (work / "campaign.log").read_text()
        if ended and (fault := fault_of_run(game.returncode, text) or (game.returncode and "an error")):
            tally.note(case, "failed", f"the campaign failed: {fault}\n{text}")
            break
        won, levels = credited(read_store(save))
        if won < before_start[0] or not before_start[1] <= levels:
            tally.note(case, "failed", "a mission credited before the start went missing during the run")
            break
        if check_lobby(playtest, save, case, tally) is None:
            break
        again, again_levels = credited(read_store(save))
        if again < won or not levels <= again_levels:
            tally.note(case, "failed", f"mission {won} was next and {len(levels)} levels were completed at the "
                       f"kill, but {again} and {len(again_levels)} after the restart")
            break
        if not ended:
            kills += 1
            tally.note(case, "restarted", detail=f" at mission {won}")
            continue
        if again != options.missions + 1:
            tally.note(case, "failed", f"the campaign ended before mission {again}")
            break
        tally.note(case, "won")
        if not killing:
            break
        campaigns += 1
        shutil.rmtree(save)
        save.mkdir()
    return tally


# commits

# What a player does, on one save in turn: the shop's free rewards, a box, the chain offer and the spin; the first
# missions with the tutorial's upgrade and merge; the next day's start with its reset of the daily tasks.
PHASES = (
    ("lobby actions", [], ["script", ROOT / "tests/scripts/shop_free_rewards.txt"]),
    ("missions", [], ["campaign", 3]),
    ("the next day", ["--now", "2030-02-01T09:00"], ["script", "-"]),
)


def canonical(records):
    return json.dumps(sorted((key, [kind, value]) for key, (kind, value) in records.items()))


def nearest_difference(store, states):
    """The keys in which the store differs from the state nearest to it."""
    def differing(state):
        return sorted(key for key in set(store) | set(state) if store.get(key) != state.get(key))
    return min((differing(state) for state in states), key=len, default=[])


def commits_test(playtest, options, work):
    tally, chance, base = Tally(), random.Random(options.seed), work / "base"
    base.mkdir()
    for phase, settings, command in PHASES:
        arguments = ["--seed", options.seed, *settings, "--save-dir"]
        whole, states_file = work / "whole", work / "states.jsonl"
        shutil.rmtree(whole, ignore_errors=True)
        shutil.copytree(base, whole)
        status, _, stderr = playtest.run(*arguments, whole, "--save-states", states_file, *command, script=LOBBY)
        if status != 0:
            sys.exit(f"the uninterrupted run of {phase} failed:\n{stderr}")
        lines = states_file.read_text().splitlines()
        states = [{key: tuple(pair) for key, pair in json.loads(line).items()} for line in lines]
        passed = {canonical(state) for state in states}
        commit = chance.randint(1, options.stride)
        while True:
            case, folder = f"{phase} commit {commit}", work / "killed"
            shutil.rmtree(folder, ignore_errors=True)
            shutil.copytree(base, folder)
            status, _, stderr = playtest.run(*arguments, folder, "--kill-at-commit", commit, *command, script=LOBBY)
            if status != -signal.SIGKILL:
                if fault := fault_of_run(status, stderr) or (status and "an error"):
                    tally.note(case, "failed", f"the run failed: {fault}\n{stderr[-3000:]}")
                break
            store = read_store(folder)
            if canonical(store) not in passed:
                keys = nearest_difference(store, states)
                tally.note(case, "failed", f"a state between two frames was torn, in {', '.join(keys)}")
            elif check_lobby(playtest, folder, case, tally) is not None:
                tally.note(case, "whole")
            commit += options.stride
        shutil.rmtree(base)
        shutil.copytree(whole, base)
    return tally


# records


def damages(kind, value):
    """(name, kind, value) of each way to break the record."""
    text = str(value)
    yield "emptied", kind, ""
    if kind == "text" and len(text) > 1:
        yield "cut short", kind, text[: len(text) // 2]
    yield "given the wrong type", *(("integer", 7) if kind == "text" else ("text", "seven"))
    if kind == "text" and text[:1] in "{[":
        yield "given JSON of the wrong type", kind, '"seven"' if text[0] == "{" else '{"Item1": 7}'
    if kind == "integer":
        yield "given the largest int", kind, 2**31 - 1
    elif kind == "text" and re.search(r"(?<![\w.-])\d+(?![\w.-])", text):
        yield "given the smallest int", kind, re.sub(r"(?<![\w.-])\d+(?![\w.-])", "-2147483648", text, count=1)


def records_test(playtest, options, work):
    tally, chance = Tally(), random.Random(options.seed)
    base = work / "advanced"
    status, _, stderr = playtest.run("--seed", options.seed, "--save-dir", base, "campaign", options.missions)
    if status != 0:
        sys.exit(f"the campaign that prepares the save failed:\n{stderr}")
    check_lobby(playtest, base, "the prepared save", tally)  # Whatever the game writes at a start is in it.
    records = read_store(base)
    keys = sorted(records)
    if options.records:
        keys = sorted(chance.sample(keys, min(options.records, len(keys))))
    for key in keys:
        kind, value = records[key]
        for damage, bad_kind, bad_value in damages(kind, value):
            case, folder = f"{key} {damage}", work / "case"
            shutil.rmtree(folder, ignore_errors=True)
            shutil.copytree(base, folder)
            write_record(folder, key, bad_kind, bad_value)
            errors = check_lobby(playtest, folder, case, tally, [SET_ASIDE])
            if errors is None:
                continue
            after = read_store(folder)
            aside = {match[1]: match[2] for match in map(SET_ASIDE.match, errors)}
            lost = [other for other in records if other != key and other not in after]
            if lost or set(aside) - {key}:
                tally.note(case, "failed", f"other records went: {sorted(lost + list(set(aside) - {key}))}")
            elif key not in aside:
                tally.note(case, "taken as it is")
            elif str(after.get(aside[key], ("", None))[1]) != str(bad_value):
                tally.note(case, "failed", f"what was set aside as {aside[key]} is not the record as it was")
            else:
                tally.note(case, "set aside")
    stores = {
        "random bytes": chance.randbytes(4096),
        "a store's header and random bytes": b"SQLite format 3\0" + chance.randbytes(4080),
        "a store cut short": (base / STORE).read_bytes()[:3000],
        "a store of other tables": None,
    }
    for name, content in stores.items():
        folder = work / "store"
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir()
        if content is None:
            with sqlite3.connect(folder / STORE) as database:
                database.execute("CREATE TABLE preferences (name TEXT)")
            database.close()
            content = (folder / STORE).read_bytes()
        else:
            (folder / STORE).write_bytes(content)
        errors = check_lobby(playtest, folder, name, tally, [STORE_SET_ASIDE])
        if errors is None:
            continue
        kept = [Path(match[2]) for match in map(STORE_SET_ASIDE.match, errors)]
        if len(kept) != 1:
            tally.note(name, "failed", "the game did not report that it set the store aside")
        elif kept[0].read_bytes() != content:
            tally.note(name, "failed", f"{kept[0]} is not the store as it was")
        elif not read_store(folder):
            tally.note(name, "failed", "the game did not start a new store")
        else:
            tally.note(name, "set aside")
    return tally


# content


def values_in(tree, path=()):
    """(path, value) of every value in a JSON tree, the tree itself first."""
    yield path, tree
    items = tree.items() if isinstance(tree, dict) else enumerate(tree) if isinstance(tree, list) else ()
    for name, value in items:
        yield from values_in(value, (*path, name))


def replace_at(tree, path, value):
    if not path:
        return value
    parent = tree
    for step in path[:-1]:
        parent = parent[step]
    if value is DELETE:
        del parent[path[-1]]
    else:
        parent[path[-1]] = value
    return tree


DELETE = object()


def other_type(value):
    if isinstance(value, bool):
        return "true"
    if isinstance(value, (int, float)):
        return str(value)
    if isinstance(value, str):
        return 1
    if isinstance(value, list):
        return {"0": value[0] if value else None}
    if isinstance(value, dict):
        return list(value.values())
    return {}


def mutate(text, chance):
    """One random change to the file's text, and what it was."""
    try:
        tree = json.loads(text)
    except json.JSONDecodeError:
        tree = None
    ways = ["truncate"] + (["flip a type", "delete a field", "change a number", "rename a reference"] if tree else [])
    while True:
        way = chance.choice(ways)
        if way == "truncate":
            cut = chance.randrange(len(text) or 1)
            return text[:cut], f"cut at byte {cut}"
        places = list(values_in(tree))
        if way == "delete a field":
            places = [(path, value) for path, value in places if path and not isinstance(path[-1], int)]
        elif way == "change a number":
            places = [(path, v) for path, v in places if isinstance(v, (int, float)) and not isinstance(v, bool)]
        elif way == "rename a reference":
            places = [(path, v) for path, v in places if isinstance(v, str) and ("/" in v or "-" in v)]
        if not places:
            continue
        path, value = chance.choice(places)
        where = "/".join(map(str, path)) or "the whole"
        if way == "flip a type":
            new = other_type(value)
        elif way == "delete a field":
            new = DELETE
        elif way == "change a number":
            new = chance.choice([0, -1, -value, value * 1000, 1e30, 0.5, 2**31])
        else:
            new = value + "x" if chance.random() < 0.5 else value[: chance.randrange(len(value))]
        shown = "deleted" if new is DELETE else json.dumps(new)[:40]
        return json.dumps(replace_at(tree, path, new), indent=1), f"{way} at {where}: {shown}"


def content_test(playtest, options, work):
    tally, chance = Tally(), random.Random(options.seed)
    content = shutil.copytree(options.content, work / "content")
    files = sorted(path.relative_to(content) for path in content.rglob("*.json"))
    for number in range(1, options.mutations + 1):
        name = chance.choice(files)
        original = (content / name).read_text()
        mutated, how = mutate(original, chance)
        if options.only and number not in options.only:
            continue
        (content / name).write_text(mutated)
        case = f"{number} {name} {how}"
        outcomes = []
        for command, script in ((["content"], None), (["script", "-"], MISSION_START)):
            save = work / "save"
            shutil.rmtree(save, ignore_errors=True)
            status, _, stderr = playtest.run("--content", content, "--save-dir", save, *command, script=script)
            if fault := fault_of_run(status, stderr):
                outcomes.append(f"{command[0]}: {fault}\n{stderr[-3000:]}")
            elif status == 1 and not errors_in(stderr):
                outcomes.append(f"{command[0]}: it failed with no error")
            elif status and not options.lenient and not any(map(PLACE.search, errors_in(stderr))):
                outcomes.append(f"{command[0]}: no error names a file:\n{stderr[-2000:]}")
            else:
                outcomes.append("error" if status else "ran")
        if all(outcome in ("error", "ran") for outcome in outcomes):
            tally.note(case, f"content {outcomes[0]}, mission {outcomes[1]}")
        else:
            tally.note(case, "failed", "; ".join(o for o in outcomes if o not in ("error", "ran")))
        (content / name).write_text(original)
    return tally


# monkey


def monkey_test(playtest, options, work):
    tally = Tally()
    advanced = work / "advanced"
    if options.after:
        status, _, stderr = playtest.run("--save-dir", advanced, "campaign", options.after)
        if status != 0:
            sys.exit(f"the campaign that prepares the save failed:\n{stderr}")
    for seed in options.seeds:
        for start in ["fresh"] + ([f"after {options.after}"] if options.after else []):
            case, save = f"seed {seed} from {start}", work / "save"
            shutil.rmtree(save, ignore_errors=True)
            if start != "fresh":
                shutil.copytree(advanced, save)
            begun = time.monotonic()
            status, stdout, stderr = playtest.run("--seed", seed, "--save-dir", save, "monkey", options.frames)
            if fault := fault_of_run(status, stderr) or (status and "; ".join(errors_in(stderr)) or None):
                tally.note(case, "failed", fault)
                continue
            if check_lobby(playtest, save, case, tally) is not None:
                report = json.loads(stdout.splitlines()[-1])
                detail = f" after {report['frames']} frames in {time.monotonic() - begun:.0f} s"
                tally.note(case, "lobby reached", detail=detail)
    return tally


# games

IN_USE = "Another game is using the save"
LATE_START = LOBBY + "wait 15000\n" + MISSION_START.removeprefix(LOBBY) + "play\n"


def prepared_save(playtest, work, name, missions):
    """A save in which the robot has won the first missions."""
    save = work / name
    status, _, stderr = playtest.run("--save-dir", save, "campaign", missions) if missions else playtest.run(
        "--save-dir", save, "script", "-", script=LOBBY)
    if status != 0:
        sys.exit(f"the campaign that prepares the save failed:\n{stderr}")
    return save


def games_test(playtest, options, work):
    tally, base = Tally(), prepared_save(playtest, work, "base", options.missions)
    last = options.missions + options.more
    seconds = {}
    for case, second in (("a script", ["--seed", 2, "script", "-"]), ("a campaign", ["--seed", 1, "campaign", last])):
        case, save = f"{case} beside a campaign", work / "save"
        shutil.rmtree(save, ignore_errors=True)
        shutil.copytree(base, save)
        with open(work / "first.log", "w") as log:
            first = playtest.start("--seed", 1, "--save-dir", save, "campaign", last, log=log)
            time.sleep(0.5)  # The first holds the save by now.
            begun = time.monotonic()
            status, _, stderr = playtest.run("--save-dir", save, *second, script=LATE_START)
            seconds[case] = time.monotonic() - begun
            first.wait(timeout=playtest.timeout)
        text = (work / "first.log").read_text()
        if fault := fault_of_run(first.returncode, text) or (first.returncode and "an error"):
            tally.note(case, "failed", f"the first game failed: {fault}\n{text[-3000:]}")
        elif status != 1 or IN_USE not in stderr:
            tally.note(case, "failed", f"the second game was not refused: status {status}\n{stderr[-3000:]}")
        else:
            won, levels = credited(read_store(save))
            if won != last + 1 or len(levels) != last:
                tally.note(case, "failed", f"the store holds mission {won} as next with {len(levels)} levels completed")
            else:
                tally.note(case, "refused", detail=f" in {seconds[case]:.2f} s")

    case, save = "after a kill", work / "save"
    shutil.rmtree(save, ignore_errors=True)
    shutil.copytree(base, save)
    with open(work / "first.log", "w") as log:
        first = playtest.start("--seed", 1, "--save-dir", save, "campaign", last, log=log)
        time.sleep(1)
        first.send_signal(signal.SIGKILL)
        first.wait()
    if check_lobby(playtest, save, case, tally) is not None:
        tally.note(case, "started")
    return tally


# held

SAVE_TROUBLE = re.compile(r"^error: (The game cannot be saved|Nothing will be saved in)\b")
HOLDER = """
import sqlite3, sys, time
store = sqlite3.connect(sys.argv[1], isolation_level=None)
if sys.argv[3] == "readers":
    store.execute("PRAGMA locking_mode = EXCLUSIVE")
store.execute("BEGIN EXCLUSIVE")
store.execute("SELECT count(*) FROM preferences").fetchall()
print("held", flush=True)
time.sleep(float(sys.argv[2]))
store.execute("ROLLBACK")
"""


def timed_campaign(playtest, save, missions, hold=0, keeps_out="writers"):
    """Plays the campaign while another program holds the store for the first `hold` seconds, keeping out other
    writers, or readers as well."""
    holder = None
    if hold:
        holder = subprocess.Popen([sys.executable, "-c", HOLDER, str(save / STORE), str(hold), keeps_out],
                                  stdout=subprocess.PIPE, text=True)
        holder.stdout.readline()
    begun = time.monotonic()
    status, stdout, stderr = playtest.run("--seed", 1, "--save-dir", save, "campaign", missions)
    took = time.monotonic() - begun
    if holder:
        holder.kill()
        holder.wait()
    return status, stdout, stderr, took


def held_test(playtest, options, work):
    tally, base = Tally(), prepared_save(playtest, work, "base", 0)
    cases = (("held throughout", options.missions, options.hold, "writers", options.slowest),
             ("held at the start", options.long_missions, 1, "writers", options.slowest),
             ("held from readers too", options.reader_missions, options.reader_hold, "readers", options.reader_slowest))
    for case, missions, hold, keeps_out, slowest in cases:
        free, held = work / "free", work / "held"
        for folder in (free, held):
            shutil.rmtree(folder, ignore_errors=True)
            shutil.copytree(base, folder)
        *_, free_time = timed_campaign(playtest, free, missions)
        status, stdout, stderr, held_time = timed_campaign(playtest, held, missions, hold, keeps_out)
        detail = f" in {held_time:.1f} s against {free_time:.1f} s with the store free"
        report = json.loads(stdout.splitlines()[-1]) if stdout.strip() else {}
        others = [line for line in errors_in(stderr) if not SAVE_TROUBLE.match(line)]
        if fault := fault_of_run(status, stderr) or (others and "; ".join(others)):
            tally.note(case, "failed", f"the campaign failed: {fault}\n{stderr[-3000:]}")
        elif report.get("missions_won") != missions:
            tally.note(case, "failed", f"{report.get('missions_won')} of {missions} missions won")
        elif held_time > slowest * free_time:
            tally.note(case, "failed", "the game waited for the store" + detail)
        elif hold < held_time and credited(read_store(held))[0] != missions + 1:
            tally.note(case, "failed", "the missions won while the store was held were not saved once it was free")
        elif hold >= held_time and (fault := held_past_the_end(playtest, held, missions)):
            tally.note(case, "failed", fault)
        else:
            tally.note(case, "played on", detail=detail)
    return tally


# days

# Back four days from the second, then forward a day at a time.
DAY_WALK = ("2030-01-31", "2030-02-01", "2030-01-28", "2030-01-29", "2030-01-30", "2030-01-31", "2030-02-01",
            "2030-02-02")


def saved_day_indices(folder):
    """The beginners' path's last unlocked day and the daily tasks' set, as the store holds them."""
    records = read_store(folder)

    def index(key):
        try:
            return json.loads(records[key][1])["CurrentDayIndex"]
        except (KeyError, TypeError, ValueError):
            return None

    return index("BeginnersPath"), index("DailyTasksData")


def days_test(playtest, options, work):
    """Starts the game on one save at the walk's moments, then at random ones a few days back or ahead: a start brings
    a new day, and so a day of the beginners' path and a set of daily tasks, only on a day later than every day before.
    """
    tally, chance, save = Tally(), random.Random(options.seed), work / "save"
    moments = [f"{day}T09:00" for day in DAY_WALK]
    for _ in range(options.more):
        last = datetime.datetime.fromisoformat(moments[-1])
        step = datetime.timedelta(days=chance.randint(-4, 3), hours=chance.randint(-12, 12))
        moments.append((last + step).isoformat(timespec="minutes"))
    latest_day, path_day, task_set = None, None, None
    for moment in moments:
        case = f"a start at {moment}"
        status, _, stderr = playtest.run("--save-dir", save, "--now", moment, "script", "-", script=LOBBY)
        if fault := fault_of_run(status, stderr) or (status and "an error"):
            tally.note(case, "failed", f"the start failed: {fault}\n{stderr[-3000:]}")
            break
        day = moment[:10]
        is_new = latest_day is not None and day > latest_day
        now_path, now_set = saved_day_indices(save)
        expected_path = 0 if path_day is None else path_day + is_new
        if now_path != expected_path:
            tally.note(case, "failed", f"the beginners' path is at day {now_path}, not {expected_path}")
        elif task_set is not None and (now_set != task_set) != is_new:
            tally.note(case, "failed", f"the daily tasks went from set {task_set} to {now_set}")
        else:
            outcome = "first start" if path_day is None else "a new day" if is_new else "no new day"
            tally.note(case, outcome, detail=f": path day {now_path}")
        latest_day = day if latest_day is None else max(latest_day, day)
        path_day, task_set = now_path, now_set
    return tally


# win

WIN_PLAY = MISSION_START.removesuffix("wait 3\n") + "play\n"
WIN_RESULT = WIN_PLAY + "until Screens/MissionResult\n"


def number_in(records, key):
    """A count of the wallet ("460_True"), 0 when absent."""
    value = str(records.get(key, ("text", "0"))[1])
    return int(value.split("_")[0] or 0)


def wallet_in(records):
    """Cash and blueprints, by key."""
    return {key: number_in(records, key) for key in records if key == "Items/Cash" or key.startswith("Blueprints/")}


def won_mission_in(records):
    try:
        kept = json.loads(records.get("WonMission", ("text", "{}"))[1])
    except (json.JSONDecodeError, TypeError):
        return None
    return kept if isinstance(kept, dict) and kept.get("Level") else None


def owed(records):
    """What the store holds, with the won mission that waits for its result credited."""
    wallet = wallet_in(records)
    current, completed = credited(records)
    kept = won_mission_in(records)
    if kept:
        for item in kept.get("Items", []):
            key = item["ItemTag"].split("_", 1)[1]
            wallet[key] = wallet.get(key, 0) + item["Value"]
        current += 1 if kept.get("IsCampaignStep") else 0
    return current, wallet


def frames_of(playtest, base, work, script):
    folder = work / "frames"
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(base, folder)
    status, stdout, stderr = playtest.run("--seed", 1, "--save-dir", folder, "script", "-", script=script)
    if status != 0:
        sys.exit(f"the uninterrupted mission failed:\n{stderr}")
    return json.loads(stdout.strip().splitlines()[-1])["frames"]


def win_test(playtest, options, work):
    """Kills the game at every frame (every --stride th) from just before a win to just after its result screen
    shows: the next start holds the mission either not won at all or won once, with all that it brought."""
    tally, base = Tally(), prepared_save(playtest, work, "base", options.missions)
    check_lobby(playtest, base, "the prepared save", tally)
    before = read_store(base)
    won_frame = frames_of(playtest, base, work, WIN_PLAY)
    result_frame = frames_of(playtest, base, work, WIN_RESULT)
    print(f"the win at about frame {won_frame}, the result screen at frame {result_frame}", flush=True)
    seen_won = False
    for frame in range(won_frame - options.before, result_frame + options.after + 1, options.stride):
        case, folder = f"kill at frame {frame}", work / "killed"
        shutil.rmtree(folder, ignore_errors=True)
        shutil.copytree(base, folder)
        status, _, stderr = playtest.run("--seed", 1, "--save-dir", folder, "--kill-at-frame", frame, "script", "-",
                                         script=WIN_RESULT + "wait 2\n")
        if status != -signal.SIGKILL:
            tally.note(case, "failed", f"the run was not killed: {fault_of_run(status, stderr) or status}")
            continue
        at_kill = read_store(folder)
        mission, wallet = owed(at_kill)
        if check_lobby(playtest, folder, case, tally) is None:
            continue
        after = read_store(folder)
        current, completed = credited(after)
        is_won = len(completed) > len(credited(before)[1])
        expected = credited(before)[0] + (1 if is_won else 0)
        if current != expected:
            tally.note(case, "failed", f"{len(completed)} levels completed, but mission {current} is next")
        elif (current, wallet_in(after)) != (mission, wallet) or won_mission_in(after):
            tally.note(case, "failed", f"the store held {wallet} with mission {mission} next at the kill, and "
                       f"{wallet_in(after)} with mission {current} after the restart")
        else:
            seen_won = seen_won or is_won
            tally.note(case, "won once" if is_won else "not won yet")
    if not seen_won:
        tally.note("the kills", "failed", "none came after the win")
    return tally


def held_past_the_end(playtest, save, missions):
    """Why the next start, on a store that is free again, does not hold what the game won while it was held."""
    if not (save / KEPT).exists():
        return f"nothing was kept beside the store for the next start ({KEPT} is missing)"
    status, _, stderr = playtest.run("--save-dir", save, "script", "-", script=LOBBY)
    if fault := fault_of_run(status, stderr) or errors_in(stderr):
        return f"the next start failed: {fault}\n{stderr[-3000:]}"
    if credited(read_store(save))[0] != missions + 1:
        return f"the next start holds mission {credited(read_store(save))[0]} as next, not {missions + 1}"
    if (save / KEPT).exists():
        return f"the next start left {KEPT} behind"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", type=Path, default=ROOT / "build/playtest", help="the program (build/playtest)")
    parser.add_argument("--seed", type=int, default=1, help="chooses the cases (1)")
    parser.add_argument("--timeout", type=float, default=600, help="seconds after which a run has hung (600)")
    parser.add_argument("--keep", type=Path, help="work in this folder, and leave it, instead of a temporary one")
    commands = parser.add_subparsers(dest="command", required=True)
    kill = commands.add_parser("kill", help="SIGKILL a campaign at random moments")
    kill.add_argument("--missions", type=int, default=5, help="the campaign's last mission (5)")
    kill.add_argument("--kills", type=int, default=20, help="how many times to kill it (20)")
    kill.add_argument("--longest", type=float, default=1.5, help="the longest run in seconds before a kill (1.5)")
    commits = commands.add_parser("commits", help="kill lobby actions and missions right after each commit")
    commits.add_argument("--stride", type=int, default=1, help="kill after every Nth commit only (1)")
    records = commands.add_parser("records", help="break each saved record in turn, and the whole store")
    records.add_argument("--missions", type=int, default=5, help="missions won in the save (5)")
    records.add_argument("--records", type=int, default=0, help="break only this many, chosen by the seed (all)")
    content = commands.add_parser("content", help="mutate the content files at random")
    content.add_argument("--content", type=Path, default=ROOT / "content", help="the content to copy (content/)")
    content.add_argument("--mutations", type=int, default=100, help="how many (100)")
    content.add_argument("--only", type=int, nargs="+", help="run only the mutations of these numbers (all)")
    content.add_argument("--lenient", action="store_true", help="take an error that names no file as clear")
    monkey = commands.add_parser("monkey", help="long monkey runs, then the lobby")
    monkey.add_argument("--frames", type=int, default=200000, help="(200000)")
    monkey.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3], help="(1 2 3)")
    monkey.add_argument("--after", type=int, default=9, help="missions won in the advanced save, 0 for none (9)")
    games = commands.add_parser("games", help="a second game on the save of a running one, or of a killed one")
    games.add_argument("--missions", type=int, default=2, help="missions won in the save (2)")
    games.add_argument("--more", type=int, default=4, help="missions that the first game plays on it (4)")
    held = commands.add_parser("held", help="another program holds the store during campaigns")
    held.add_argument("--missions", type=int, default=3, help="the campaign played while it is held (3)")
    held.add_argument("--hold", type=float, default=20, help="how long it is held, in seconds (20)")
    held.add_argument("--long-missions", type=int, default=10, help="the campaign held for its first second (10)")
    held.add_argument("--slowest", type=float, default=3, help="times the free store's time that is too slow (3)")
    held.add_argument("--reader-missions", type=int, default=5, help="the campaign played while readers are kept out (5)")
    held.add_argument("--reader-hold", type=float, default=30, help="how long readers are kept out, in seconds (30)")
    held.add_argument("--reader-slowest", type=float, default=2, help="too slow, with readers kept out (2)")
    days = commands.add_parser("days", help="starts on days back and forth: only a new latest day brings a reset")
    days.add_argument("--more", type=int, default=30, help="random starts after the fixed walk (30)")
    win = commands.add_parser("win", help="kill the game at each frame from a win to its result screen")
    win.add_argument("--missions", type=int, default=3, help="missions won in the save before (3)")
    win.add_argument("--stride", type=int, default=1, help="kill after every Nth frame only (1)")
    win.add_argument("--before", type=int, default=10, help="frames before the win to begin with (10)")
    win.add_argument("--after", type=int, default=10, help="frames after the result screen shows to end with (10)")
    options = parser.parse_args()

    test = {"kill": kill_test, "commits": commits_test, "records": records_test, "content": content_test, "monkey": monkey_test,
            "games": games_test, "held": held_test, "days": days_test, "win": win_test}
    playtest = Playtest(options.playtest.resolve(), options.timeout)
    started = time.monotonic()
    if options.keep:
        shutil.rmtree(options.keep, ignore_errors=True)
        options.keep.mkdir(parents=True)
        tally = test[options.command](playtest, options, options.keep.resolve())
    else:
        with tempfile.TemporaryDirectory() as work:
            tally = test[options.command](playtest, options, Path(work))
    return tally.finish(started)


if __name__ == "__main__":
    sys.exit(main())
