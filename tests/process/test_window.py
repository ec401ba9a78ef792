"""The real program in a real window, worked by real clicks and keys."""

import array
import ctypes
import json
import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

import running
from running import BUILD, PROGRESS, Drive

WIDTH, HEIGHT, BAND = 1364, 768, 170
PATIENCE = 60  # seconds


class XImage(ctypes.Structure):
    """The head of Xlib's image, up to the fields that locate the pixels."""

    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.c_void_p),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
    ]


class Screen:
    """Reads what the X server shows."""

    def __init__(self, display: str):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2
        self.x11.XGetImage.argtypes += [ctypes.c_uint] * 2 + [ctypes.c_ulong, ctypes.c_int]
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(display.encode())
        assert self.display, display

    def close(self) -> None:
        self.x11.XCloseDisplay(self.display)

    def area(self, x: int, y: int, width: int, height: int) -> bytes:
        root = self.x11.XDefaultRootWindow(self.display)
        all_planes, z_pixmap = 0xFFFFFFFF, 2
        image = self.x11.XGetImage(self.display, root, x, y, width, height, all_planes, z_pixmap)
        head = image.contents
        assert head.bits_per_pixel == 32, head.bits_per_pixel
        rows = ctypes.string_at(head.data, head.bytes_per_line * height)
        self.x11.XFree(head.data)
        self.x11.XFree(image)
        line = head.bytes_per_line
        return b"".join(rows[row * line : row * line + 4 * width] for row in range(height))


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def start(self, *command, **more) -> subprocess.Popen:
        return running.start(self, *command, **more)

    def start_display(self) -> dict:
        return running.start_display(self, WIDTH, HEIGHT) | {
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

    def still(self, screen: Screen, slot: tuple) -> bytes:
        """What the slot shows once it has stopped changing."""
        deadline, last = time.monotonic() + PATIENCE, None
        while (now := screen.area(*slot)) != last:
            self.assertLess(time.monotonic(), deadline, "the screen never settles")
            last = now
            time.sleep(0.4)
        return now

    def unchanged(self, screen: Screen, slot: tuple, seconds: float) -> bytes:
        """What the slot shows once it has not changed for so long."""
        deadline, since, last = time.monotonic() + PATIENCE, time.monotonic(), None
        while time.monotonic() - since < seconds:
            self.assertLess(time.monotonic(), deadline, "the screen never settles")
            if (now := screen.area(*slot)) != last:
                since, last = time.monotonic(), now
            time.sleep(0.2)
        return last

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

    def test_a_character_typed_or_pasted_into_the_search_finds_its_word(self):
        rehearsal = Drive(self.folder / "rehearsal")
        names = ("start_mc", "word_btn", "course_1_select", "search_txt")
        start, library, first_course, field = (self.click_on(rehearsal, name) for name in names)
        # The middle of the first two word tiles.
        slots = []
        for name in ("word_1_mc", "word_2_mc"):
            x, y = (round(float(n)) for n in rehearsal.tap_command(name).split()[1:])
            slots.append((x + BAND - 24, y - 24, 48, 48))
        rehearsal.finish()

        display = self.start_display()
        self.start(
            BUILD / "glyphora",
            "--data-dir",
            self.folder / "data",
            env=display,
            stderr=subprocess.DEVNULL,
        )
        screen = Screen(display["DISPLAY"])
        self.addCleanup(screen.close)

        still = lambda slot: self.still(screen, slot)

        opened = lambda: self.progress().get("openCourseArr", [[False]])[0][0]
        self.repeat_until(opened, display, *start)
        menu = still(slots[0])
        self.repeat_until(lambda: still(slots[0]) != menu, display, *library)
        # A second click on the way in may have chosen another course. The first has 花, then 草.
        subprocess.run(["xdotool", *first_course], env=display, check=True)
        flower, grass = (still(slot) for slot in slots)
        self.assertNotEqual(flower, grass)
        first = lambda: still(slots[0])

        self.repeat_until(lambda: first() != flower, display, *field, "type", "a")
        self.repeat_until(lambda: first() == grass, display, "type", "草")
        self.repeat_until(lambda: first() != grass, display, "key", "BackSpace")
        self.offer_on_clipboard(display, "花花")
        self.repeat_until(lambda: first() == flower, display, "key", "ctrl+v")

    def test_a_home_that_cannot_be_written_still_leads_to_the_course_menu(self):
        rehearsal = Drive(self.folder / "rehearsal")
        start = self.click_on(rehearsal, "start_mc")
        x, y = (round(float(n)) for n in rehearsal.tap_command("course_0_mcs").split()[1:])
        rehearsal.finish()
        slot = (x + BAND - 24, y - 24, 48, 48)
        display = self.start_display()
        screen = Screen(display["DISPLAY"])
        self.addCleanup(screen.close)

        # How the course menu looks in this window, where the progress says that it has come.
        app = self.start(
            BUILD / "glyphora",
            "--data-dir",
            self.folder / "data",
            env=display,
            stderr=subprocess.DEVNULL,
        )
        opened = lambda: self.progress().get("openCourseArr", [[False]])[0][0]
        self.repeat_until(opened, display, *start)
        # The course opens before the course menu's file is in.
        menu = self.unchanged(screen, slot, 3)
        app.terminate()
        app.wait()

        # Not even root can make a folder in /proc.
        home = "/proc/glyphora-home"
        unwritable = display | {"HOME": home, "XDG_DATA_HOME": home}
        elsewhere = self.folder / "elsewhere"
        elsewhere.mkdir()
        app = self.start(
            BUILD / "glyphora", cwd=elsewhere, env=unwritable, stderr=subprocess.PIPE, text=True
        )
        # A click that came after the course menu would start a course, so each waits its turn.
        deadline = time.monotonic() + PATIENCE
        subprocess.run(["xdotool", *start], env=unwritable, check=True)
        while self.unchanged(screen, slot, 3) != menu:
            self.assertLess(time.monotonic(), deadline, "the course menu never comes")
            subprocess.run(["xdotool", *start], env=unwritable, check=True)
        app.terminate()
        complaints = app.communicate()[1]
        self.assertEqual(complaints.count("progress will not be kept"), 1, complaints)
        self.assertEqual(list(elsewhere.iterdir()), [])

    def offer_on_clipboard(self, display: dict, text: str) -> None:
        """Another program owns the clipboard, with the text on it, while the test lasts."""
        owner = """
import ctypes, sys, time
sdl = ctypes.CDLL("libSDL2-2.0.so.0")
assert sdl.SDL_Init(0x20) == 0
assert sdl.SDL_SetClipboardText(sys.argv[1].encode()) == 0
print(flush=True)
while True:
    sdl.SDL_PumpEvents()
    time.sleep(0.02)
"""
        environment = display | {"SDL_AUDIODRIVER": "dummy", "SDL_NO_SIGNAL_HANDLERS": "1"}
        process = self.start(
            "python3", "-c", owner, text, env=environment, stdout=subprocess.PIPE, text=True
        )
        process.stdout.readline()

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
