"""Usage: generate_ids_test.py PATH_OF_GENERATE_IDS"""

import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = sys.argv.pop(1)
TABLE = {"header": "tags.h", "table": "Tags", "kind": "Tag", "kindHeader": "tag.h", "database": "tags.json",
         "lists": ["tags"]}
CASH = {"name": "Cash", "id": "0a0a0a0a-0000-4000-8000-000000000001"}
GEM = {"name": "Gem", "id": "0a0a0a0a-0000-4000-8000-000000000002"}

# A record written on the line after CASH, and what is said of it.
FAULTS = [
    ({"name": "Gem"}, "'Gem' has no id"),
    (GEM | {"id": GEM["id"].upper()}, "lower-case GUID"),
    (GEM | {"id": "00000000-0000-0000-0000-000000000000"}, "not all zeros"),
    (GEM | {"id": CASH["id"]}, "as has 'Cash' at"),
    (GEM | {"name": "Cash"}, "has the name Tags::Cash"),
]


class GenerateIdsTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "tables.json").write_text(json.dumps([TABLE]))
        (self.folder / "src").mkdir()

    def generate(self, *records):
        (self.folder / "tags.json").write_text('{"tags": [\n' + ",\n".join(map(json.dumps, records)) + "]}")
        arguments = [self.folder / "tables.json", self.folder, self.folder, self.folder / "src"]
        return subprocess.run([TOOL, *arguments], capture_output=True, text=True)

    def test_a_faulty_record_is_refused_with_its_file_and_line(self):
        for record, message in FAULTS:
            with self.subTest(message):
                result = self.generate(CASH, record)
                self.assertEqual(result.returncode, 1)
                self.assertIn("tags.json:3", result.stderr)
                self.assertIn(message, result.stderr)

    def test_a_header_is_written_only_when_its_identifiers_change(self):
        header = self.folder / "tags.h"
        self.generate(CASH)
        os.utime(header, (0, 0))
        self.generate(CASH | {"price": 5})
        self.assertEqual(header.stat().st_mtime, 0)
        self.generate(CASH, GEM)
        self.assertIn(GEM["id"], header.read_text())

    def test_only_the_entries_that_the_sources_name_are_listed_as_the_code_s(self):
        (self.folder / "src/pay.cpp").write_text("Pay(Tags::Gem); // not Tags::Ruby, nor OtherTags::Cash\n")
        self.generate(CASH, GEM)
        listed = (self.folder / "code_identifiers.cpp").read_text()
        self.assertIn('{"Tags::Gem", &typeid(Tag), Tags::Gem}', listed)
        self.assertNotIn("Tags::Cash", listed)


if __name__ == "__main__":
    unittest.main()
