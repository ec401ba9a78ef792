"""Each documented make target works, tried on a small scale so that none can break unseen."""

import subprocess
import tempfile
import unittest
from pathlib import Path

from running import BUILD

SOURCE = Path(__file__).resolve().parents[2]


def make(*arguments: str) -> subprocess.CompletedProcess:
    return subprocess.run(
        ["make", "--no-print-directory", "-C", SOURCE, f"PRESET={BUILD.name}", *arguments],
        capture_output=True,
        text=True,
    )


class TargetsTest(unittest.TestCase):
    def assertMade(self, made: subprocess.CompletedProcess) -> None:
        self.assertEqual(made.returncode, 0, made.stdout[-3000:] + made.stderr[-3000:])

    def test_monkey(self):
        self.assertMade(make("monkey", "MONKEY_INPUTS=3000", "MONKEY_JOBS=3"))

    def test_bench(self):
        # Only whether it measures: a budget is not for a test to judge.
        made = make("bench", "ARGS=--rounds 0 --part sprites")
        self.assertRegex(
            made.stdout, r"(Every budget is kept|Some budgets are missed)\.", made.stderr
        )

    def test_lint(self):
        self.assertMade(make("lint", "LINT_FILES=src/engine/storage/Value.cpp"))

    def test_install(self):
        with tempfile.TemporaryDirectory() as prefix:
            self.assertMade(make("install", f"PREFIX={prefix}"))
            installed = subprocess.run(
                [Path(prefix) / "bin/glyphora", "--help"], capture_output=True, text=True
            )
            self.assertEqual(installed.returncode, 0, installed.stderr)
