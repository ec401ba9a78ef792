"""The scene writer: what it writes, and what it refuses."""

import json
import tempfile
import unittest
from pathlib import Path

from tools.content.errors import ContentError
from tools.content.scene import Art, Box, Clip, Motion, Text, picture
from tools.content.scene.writer import Output


def written(root: Clip) -> dict:
    with tempfile.TemporaryDirectory() as folder:
        name = Output(Path(folder)).scene("a.scene", root)
        return json.loads((Path(folder) / name).read_text())


def holding(child) -> Clip:
    clip = Clip()
    clip.add(child)
    return clip


class SceneWriterTest(unittest.TestCase):
    def test_a_motion_is_relative_to_the_placement(self):
        root = Clip(frames=20)
        grow = Motion().key(1, scale=0).key(9, "back_out", scale=1)
        root.add(Box((0, 0, 9, 9)), at=(100, 50), scale=2, motion=grow).move(5, 15, (300, 50))
        (track,) = written(root)["defs"][-1]["tracks"]
        self.assertEqual(track["x"], [[5, 100, "hold"], [15, 300, "smooth"]])
        self.assertEqual(track["scale_y"], [[1, 0, "smooth"], [9, 2, "back_out"]])

    def test_equal_things_are_defined_once(self):
        root = Clip()
        for _ in range(3):
            root.add(holding(picture("tulip", 50)))
        self.assertEqual(len(written(root)["defs"]), 3)

    def test_faults_are_refused_by_name(self):
        cases = {
            "no-such-picture": lambda: picture("no-such-picture", 50),
            "glyph": lambda: Text("蜜𰻝", 20),
            "overflows": lambda: Text("一二三", 20, width=59),
            "overflows its box": lambda: Text("一二三四五", 20, width=40, height=60, wrap=True),
            "repeated": lambda: Clip().label("open", 1).label("open", 2),
            "well-formed": lambda: written(holding(Art("<g>", (0, 0, 9, 9)))),
        }
        for fault, make in cases.items():
            with self.subTest(fault), self.assertRaisesRegex(ContentError, fault):
                make()
