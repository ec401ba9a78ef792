"""No progress is lost: not to a killed process, a damaged record or a folder that takes no files."""

import json
import random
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
}


def kill_while_writing(seed: int) -> set[int]:
    """The music switch writes the record at every tap. Answers with the settings that were found."""
    chance, settings = random.Random(seed), set()
    with tempfile.TemporaryDirectory() as folder:
        record, before = Path(folder) / PROGRESS, None
        for _ in range(KILLS_EACH):
            app = Drive(Path(folder))
            app.tap("ParentsZone_btn")
            app.send("\n".join([app.tap_command("bgSound_mc")] * 300))
            app.process.stdout.readline()
            time.sleep(chance.uniform(0, 0.01))
            app.process.kill()
            assert app.finish() == ""

            after = json.loads(record.read_text())
            settings.add(after.pop("bgSoundState"))
            assert before in (None, after)
            before = after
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
