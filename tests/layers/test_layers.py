"""The folders of src/ depend one way: engine, services, the five subsystems, app."""

import pathlib
import re
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
# Each folder may include its own headers and those of the folders of a lower rank.
RANK = {
    "engine": 0,
    "services": 1,
    "menus": 2,
    "lessons": 2,
    "games": 2,
    "examination": 2,
    "reward": 2,
    "app": 3,
}
OURS = set(RANK) | {"drive"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.MULTILINE)


def includes(path):
    return INCLUDE.findall(path.read_text(encoding="utf-8"))


def sources(folder):
    return sorted(p for p in (ROOT / folder).rglob("*") if p.suffix in (".cpp", ".h"))


class LayersTest(unittest.TestCase):
    def test_a_folder_includes_only_itself_and_what_stands_before_it(self):
        wrong = []
        for path in sources("src"):
            folder = path.relative_to(ROOT / "src").parts[0]
            for _, header in includes(path):
                top = header.split("/")[0]
                if top in RANK and top != folder and RANK[top] >= RANK[folder]:
                    wrong.append(f"{path.relative_to(ROOT)} includes {header}")
        self.assertEqual(wrong, [])

    def test_no_header_of_ours_includes_a_library(self):
        wrong = []
        for path in sources("src") + sources("tools/drive"):
            if path.suffix != ".h":
                continue
            for bracket, header in includes(path):
                ours = header.split("/")[0] in OURS
                standard = bracket == "<" and not re.search(r"[./]", header)
                if not ours and not standard:
                    wrong.append(f"{path.relative_to(ROOT)} includes {header}")
        self.assertEqual(wrong, [])


if __name__ == "__main__":
    unittest.main()
