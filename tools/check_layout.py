#!/usr/bin/env python3
"""Checks the names of the sources and the direction of their includes. Prints one line per fault."""

import json
import re
import sys
from collections import defaultdict
from functools import cache
from pathlib import Path, PurePosixPath

# A layer includes itself and the rows above it. Layers of one row do not know each other.
LAYERS = [
    ["src/engine"],
    ["src/korvane"],
    ["src/game/ids"],
    ["src/game/model"],
    ["src/game/services"],
    ["src/game/systems", "src/game/views", "src/game/flow"],
    ["src/game/root"],
    ["src/app"],
    ["tools"],
    ["tests", "bench"],
]
ROW = {layer: row for row, layers in enumerate(LAYERS) for layer in layers}

# Where quoted includes start. Only "src" for the game itself, since the others are in later rows.
INCLUDE_ROOTS = ["src", "tools", "tests", "bench"]

# Each stays behind one module of the engine, and out of the headers that others include.
HIDDEN_LIBRARIES = {
    "nlohmann-json": r"nlohmann/",
    "SQLite": r"sqlite3",
    "Bullet": r"bullet/|bt[A-Z]|Bullet|LinearMath/",
    "Recast": r"recastnavigation/|Recast|Detour",
    "SDL": r"SDL",
    "OpenGL ES": r"GLES|EGL/",
    "FreeType": r"ft2build|freetype",
    "stb": r"(stb/)?stb_image",
    "OpenAL": r"AL/",
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])(.+?)[>"]', re.MULTILINE)


def layer_of(path):
    return next((layer for layer in ROW if path.startswith(layer + "/")), None)


def module_of(path):
    """'src/engine/audio' for anything in or under that folder; otherwise None."""
    match = re.match(r"(src/engine/\w+)/", path)
    return match and match[1]


def library_of(header):
    return next((name for name, pattern in HIDDEN_LIBRARIES.items() if re.match(pattern, header)), None)


def is_test(path):
    return layer_of(path) in LAYERS[-1]


class Project:
    def __init__(self, sources):
        """`sources` maps paths from the project's root to their text."""
        includes = {path: INCLUDE.findall(text) for path, text in sorted(sources.items())}
        self.quoted = {path: [name for mark, name in found if mark == '"'] for path, found in includes.items()}
        self.angled = {path: [name for mark, name in found if mark == "<"] for path, found in includes.items()}

    def faults(self):
        for path in self.quoted:
            if not layer_of(path):
                yield f"{path}: is in no layer"
                continue
            for check in (self.name_faults, self.direction_faults, self.dependency_faults):
                yield from (f"{path}: {fault}" for fault in check(path))
        yield from self.shared_library_faults()

    def name_faults(self, path):
        if not re.fullmatch(r"[a-z0-9_/]+\.\w+", path):
            yield "files and folders are named in snake_case"
        if {"utils", "misc"} & set(PurePosixPath(path).parts):
            yield "a folder is named for what it holds"

    def direction_faults(self, path):
        for name in self.quoted[path]:
            header = self.resolve(name)
            if not header or header.endswith(".cpp"):
                yield f'"{name}" is not the path of a header from src/'
                continue
            own, other = layer_of(path), layer_of(header)
            if other and own != other and ROW[other] >= ROW[own] and not is_test(path):
                yield f'"{name}" is in {other}, which {own} may not include'
            if module_of(header) not in (None, module_of(path)) and self.exposed_by(header) and not is_test(path):
                yield f'"{name}" exposes {self.exposed_by(header)}, so it is private to {module_of(header)}'

    def dependency_faults(self, path):
        for name in self.angled[path]:
            if self.resolve(name):
                yield f"<{name}> is ours, and goes in double quotes"
            elif path.startswith(("src/korvane/", "src/game/")) and not re.fullmatch(r"[a-z_]+", name):
                yield f"<{name}> is neither the standard library nor the engine"
            elif library_of(name) and not module_of(path) and not is_test(path):
                yield f"<{name}> belongs behind a module of the engine"

    def shared_library_faults(self):
        users = defaultdict(dict)
        for path, names in self.angled.items():
            for library in filter(None, map(library_of, names)):
                if module_of(path):
                    users[library][module_of(path)] = path
        for library, files in users.items():
            if len(files) > 1:
                yield f"{', '.join(files.values())}: {library} belongs behind one module"

    def resolve(self, name):
        return next((path for root in INCLUDE_ROOTS if (path := f"{root}/{name}") in self.quoted), None)

    @cache
    def exposed_by(self, header):
        """A hidden library that the header brings in, itself or through others; otherwise None."""
        reached = [header]
        for path in reached:
            if library := next(filter(None, map(library_of, self.angled[path])), None):
                return library
            reached += [other for other in map(self.resolve, self.quoted[path]) if other and other not in reached]
        return None


def generated_headers(root):
    """The identifier tables count as headers of their layer, though the build writes them."""
    tables = json.loads((root / "src/game/ids/tables.json").read_text("utf-8"))
    return {f"src/game/ids/{table['header']}": "" for table in tables}


def main():
    root = Path(__file__).resolve().parent.parent
    files = [file for folder in INCLUDE_ROOTS for file in (root / folder).rglob("*") if file.suffix in (".h", ".cpp")]
    sources = {str(file.relative_to(root)): file.read_text("utf-8") for file in files}
    faults = list(Project(sources | generated_headers(root)).faults())
    return "\n".join(faults) or 0


if __name__ == "__main__":
    sys.exit(main())
