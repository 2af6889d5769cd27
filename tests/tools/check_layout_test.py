import sys
import unittest
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[2] / "tools"))
from check_layout import Project

SOUND_PROJECT = {
    "src/engine/audio/voice.h": "#include <AL/al.h>",
    "src/engine/audio/voices.h": '#include "engine/audio/voice.h"',
    "src/engine/audio/audio.cpp": '#include "engine/audio/voices.h"',
    "src/engine/audio/audio.h": "#include <glm/vec3.hpp>",
    "src/game/services/music.h": '#include <vector>\n#include "engine/audio/audio.h"',
    "src/game/views/hud.h": '#include "game/services/music.h"',
}

# A file added to that project, its text, and what is said of it.
FAULTS = [
    ("src/korvane/a.h", '#include "game/services/music.h"', "src/korvane may not include"),
    ("src/game/model/a.h", '#include "game/services/music.h"', "src/game/model may not include"),
    ("src/game/systems/a.cpp", '#include "game/views/hud.h"', "src/game/systems may not include"),
    ("src/game/views/a.cpp", '#include "hud.h"', "not the path of a header"),
    ("src/engine/a.cpp", "#include <game/views/hud.h>", "double quotes"),
    ("src/game/views/a.cpp", "#include <unistd.h>", "neither the standard library"),
    ("src/engine/ui/a.cpp", '#include "engine/audio/voices.h"', "exposes OpenAL"),
    ("src/engine/ui/a.cpp", "#include <AL/alc.h>", "behind one module"),
    ("src/app/main.cpp", "#include <SDL.h>", "behind a module"),
    ("src/game/a.h", "", "no layer"),
    ("src/engine/utils/a.h", "", "named for what it holds"),
    ("src/engine/Thing.h", "", "snake_case"),
]


class CheckLayout(unittest.TestCase):
    def test_each_fault_is_the_only_one_found(self):
        for path, text, complaint in FAULTS:
            with self.subTest(complaint):
                [fault] = Project({**SOUND_PROJECT, path: text}).faults()
                self.assertIn(path, fault)
                self.assertIn(complaint, fault)


if __name__ == "__main__":
    unittest.main()
