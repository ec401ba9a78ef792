"""The built programs, as the tests of whole processes run them."""

import json
import os
import subprocess
import unittest
from pathlib import Path

BUILD = Path(os.environ.get("GLYPHORA_BUILD", "build/release")).resolve()
PROGRESS = "QuillmereCoursTest55555Data.json"


class Drive:
    """glyphora-drive on a data folder."""

    def __init__(self, data: Path, size: str = "256x192"):
        self.process = subprocess.Popen(
            [BUILD / "glyphora-drive", "--data-dir", data, "--size", size],
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
            text=True,
        )

    def send(self, commands: str) -> None:
        self.process.stdin.write(commands + "\n")
        self.process.stdin.flush()

    def ask(self, command: str) -> dict:
        self.send(command)
        answer = json.loads(self.process.stdout.readline())
        assert not answer["errors"], answer
        return answer

    def tap_command(self, name: str) -> str:
        """Waits until a finger can reach the object, and answers with the command that taps it."""
        for _ in range(200):
            for target in self.ask("targets")["targets"]:
                if target["path"].endswith("/" + name):
                    return f"tap {target['x']} {target['y']}"
            self.ask("tick 10")
        raise AssertionError(f"{name} never comes")

    def tap(self, *names: str) -> None:
        for name in names:
            self.ask(self.tap_command(name))

    def finish(self) -> str:
        """Ends it, and answers with what it wrote on standard error."""
        return self.process.communicate()[1]


def start(test: unittest.TestCase, *command, **more) -> subprocess.Popen:
    """Runs it while the test lasts."""
    process = test.enterContext(subprocess.Popen(command, **more))
    test.addCleanup(process.terminate)
    return process


def start_display(test: unittest.TestCase, width: int, height: int) -> dict:
    """An X server of the test's own: answers with the environment that shows on it."""
    server = start(
        test,
        "Xvfb",
        "-displayfd",
        "1",
        "-screen",
        "0",
        f"{width}x{height}x24",
        "-nolisten",
        "tcp",
        "-noreset",
        stdout=subprocess.PIPE,
        stderr=subprocess.DEVNULL,
        text=True,
    )
    return os.environ | {"DISPLAY": ":" + server.stdout.readline().strip()}
