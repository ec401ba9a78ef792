"""The real program in a real window, worked by real clicks and keys."""

import array
import json
import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from running import BUILD, PROGRESS, Drive

WIDTH, HEIGHT, BAND = 1364, 768, 170
PATIENCE = 60  # seconds


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def start(self, *command, **more) -> subprocess.Popen:
        process = self.enterContext(subprocess.Popen(command, **more))
        self.addCleanup(process.terminate)
        return process

    def start_display(self) -> dict:
        screen = f"{WIDTH}x{HEIGHT}x24"
        server = self.start(
            "Xvfb",
            "-displayfd",
            "1",
            "-screen",
            "0",
            screen,
            "-nolisten",
            "tcp",
            "-noreset",
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            text=True,
        )
        return os.environ | {
            "DISPLAY": ":" + server.stdout.readline().strip(),
            "SDL_VIDEODRIVER": "x11",
            "SDL_AUDIODRIVER": "disk",
            "SDL_DISKAUDIOFILE": str(self.folder / "sound.raw"),
        }

    def repeat_until(self, done, environment: dict, *xdotool: str) -> None:
        deadline = time.monotonic() + PATIENCE
        while not done():
            self.assertLess(time.monotonic(), deadline, f"{xdotool} has no effect")
            subprocess.run(["xdotool", *xdotool], env=environment, check=True)
            time.sleep(0.3)

    def click_on(self, rehearsal: Drive, name: str) -> list[str]:
        """Taps it in the headless app, to learn where to click in the window."""
        command = rehearsal.tap_command(name)
        rehearsal.ask(command)
        x, y = (round(float(number)) for number in command.split()[1:])
        return ["mousemove", str(x + BAND), str(y), "click", "1"]

    def progress(self) -> dict:
        record = self.folder / "data" / PROGRESS
        return json.loads(record.read_text()) if record.exists() else {}

    def test_the_installed_app_is_played_into_a_book_with_sound_and_quits(self):
        prefix = self.folder / "prefix"
        subprocess.run(
            ["cmake", "--install", BUILD, "--prefix", prefix], check=True, capture_output=True
        )
        for installed in (
            "applications/glyphora.desktop",
            "icons/hicolor/scalable/apps/glyphora.svg",
            "doc/glyphora/notices/andika.txt",
        ):
            self.assertTrue((prefix / "share" / installed).is_file(), installed)

        rehearsal = Drive(self.folder / "rehearsal")
        start, _, leave, confirm = (
            self.click_on(rehearsal, name)
            for name in ("start_mc", "course_0_mcs", "return_btn", "yes_btn")
        )
        rehearsal.ask("tick 10")
        rehearsal.ask("key back")
        quit_yes = self.click_on(rehearsal, "yes_btn")
        rehearsal.finish()

        display = self.start_display()
        app = self.start(
            prefix / "bin/glyphora",
            "--data-dir",
            self.folder / "data",
            cwd="/",
            env=display,
            stderr=subprocess.DEVNULL,
        )
        # The first course opens on the way to the course menu, and its book is marked when entered.
        opened = lambda: self.progress().get("openCourseArr", [[False]])[0][0]
        self.repeat_until(opened, display, *start)
        entered = lambda: any(parts["book"] for parts in self.progress()["ModuleLock"])
        self.repeat_until(entered, display, "key", "Return")
        time.sleep(1)
        pause = ["sleep", "0.7"]
        way_out = [*leave, *pause, *confirm, *pause, "key", "Escape", *pause, *quit_yes]
        self.repeat_until(lambda: app.poll() is not None, display, *way_out)
        self.assertEqual(app.returncode, 0)

        samples = array.array("f", (self.folder / "sound.raw").read_bytes())
        self.assertTrue(0.05 < max(samples) <= 1, max(samples))

    def test_a_bad_command_line_ends_with_a_message(self):
        for option in (
            ["--no-such-option"],
            ["--content", "/no/such/folder"],
            ["--content", self.folder],
        ):
            with self.subTest(option):
                command = [BUILD / "glyphora", "--data-dir", self.folder, *option]
                ended = subprocess.run(command, capture_output=True, text=True, timeout=PATIENCE)
                self.assertNotEqual(ended.returncode, 0)
                self.assertIn(str(option[-1]), ended.stderr)
