"""No progress is lost: not to a killed process, a damaged record or a folder that takes no files."""

import json
import random
import shutil
import subprocess
import tempfile
import time
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from running import PROGRESS, Drive

KILLS_EACH, WORKERS = 50, 6

# Each record, what to tap to have it read, and a record that has the wrong shape.
RECORDS = {
    PROGRESS: (["course_0_mcs"], '{"openCourseArr": [[true, true]], "wordStock": "none"}'),
    "appRunHistory_examintion_history.json": (
        ["examination_btn", "close_btn"],
        '{"__testingHistory": [[true], 7]}',
    ),
    "ToysGameI.json": (["reward_btn", "close_btn"], '{"myObj": [1, 2], "stars": 3}'),
}


def records_in(folder: Path) -> dict[str, dict]:
    """Each record of the folder, read. Fails on one that is not whole."""
    return {path.name: json.loads(path.read_text()) for path in folder.glob("*.json")}


def kill_while_writing(seed: int) -> set[int]:
    """The music switch writes the record at every tap. Answers with the settings that were found."""
    chance, settings = random.Random(seed), set()
    with tempfile.TemporaryDirectory() as folder:
        before = None
        for _ in range(KILLS_EACH):
            app = Drive(Path(folder))
            app.tap("ParentsZone_btn")
            app.send("\n".join([app.tap_command("bgSound_mc")] * 300))
            app.process.stdout.readline()
            time.sleep(chance.uniform(0, 0.01))
            app.process.kill()
            assert app.finish() == ""

            after = records_in(Path(folder))[PROGRESS]
            settings.add(after.pop("bgSoundState"))
            assert before in (None, after)
            before = after
            # A start takes up or clears what the last killed one left: at most the draft that was
            # being settled, the one queued behind it and a newer one about to take its place.
            assert len(list(Path(folder).glob("*.new-*"))) <= 3
    return settings


class RecordsTest(unittest.TestCase):
    def test_a_kill_leaves_the_old_record_or_the_new(self):
        with ThreadPoolExecutor(WORKERS) as pool:
            self.assertEqual(set().union(*pool.map(kill_while_writing, range(WORKERS))), {1, 2})

    def test_a_damaged_record_is_reported_once_and_kept(self):
        for name, (taps, misshapen) in RECORDS.items():
            for damaged in ("", misshapen[:20], "[1, 2]", misshapen):
                with self.subTest(
                    name=name, damaged=damaged
                ), tempfile.TemporaryDirectory() as data:
                    (Path(data) / name).write_text(damaged)
                    complaints = []
                    for _ in range(2):
                        app = Drive(Path(data))
                        app.tap("start_mc", *taps)
                        complaints.append(app.finish())
                    self.assertIn(name, complaints[0])
                    self.assertEqual(complaints[1], "")
                    self.assertEqual((Path(data) / f"{name}.damaged-1").read_text(), damaged)

    def test_the_app_runs_on_a_folder_that_cannot_be_written(self):
        # Not even root can make a file in /proc.
        app = Drive(Path("/proc/glyphora"))
        app.tap("start_mc", "course_0_mcs", "return_btn")
        self.assertIn("cannot be written", app.finish())

    def test_records_in_a_folder_that_cannot_be_written_are_kept_as_they_are(self):
        with tempfile.TemporaryDirectory() as parent:
            data = Path(parent) / "data"
            app = Drive(data)
            app.tap("start_mc", *RECORDS["ToysGameI.json"][0])
            self.assertEqual(app.finish(), "")
            (data / "ToysGameI.json").write_text("{")
            files = {path.name: path.read_bytes() for path in data.iterdir()}
            # Root is held back only by a folder that is made immutable.
            chattr = shutil.which("chattr")
            if not chattr or subprocess.run([chattr, "+i", data], capture_output=True).returncode:
                self.skipTest("this file system cannot make a folder immutable")
            try:
                app = Drive(data)
                app.tap(
                    "start_mc", "course_0_mcs", "return_btn", "yes_btn", "reward_btn", "close_btn"
                )
                complaints = app.finish()
            finally:
                subprocess.run([chattr, "-i", data], check=True)
            self.assertIn("cannot be written", complaints)
            self.assertIn("ToysGameI.json", complaints)
            self.assertEqual({path.name: path.read_bytes() for path in data.iterdir()}, files)

    def test_a_data_folder_that_is_a_file_is_left_alone(self):
        with tempfile.NamedTemporaryFile() as file:
            file.write(b"not a folder")
            file.flush()
            app = Drive(Path(file.name))
            app.tap("start_mc", "course_0_mcs", "return_btn")
            self.assertIn(f"{PROGRESS}: cannot be read: Not a directory", app.finish())
            self.assertEqual(Path(file.name).read_bytes(), b"not a folder")
