"""`make install` into a folder of its own, and the installed app opened from its desktop entry."""

import configparser
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from running import BUILD, start, start_display

SOURCE = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE))
from tools.content import notices  # noqa: E402

METAINFO = "share/metainfo/org.glyphora.Glyphora.metainfo.xml"
ENTRY = "share/applications/glyphora.desktop"
MANUAL = "share/man/man6/glyphora.6"
WIDTH, HEIGHT = 1364, 768
PATIENCE = 60  # seconds


def tool(name: str) -> str:
    found = shutil.which(name)
    if not found:
        raise unittest.SkipTest(f"{name} is not installed: tools/setup.sh installs it")
    return found


def ran(*command, **more) -> subprocess.CompletedProcess:
    return subprocess.run(command, capture_output=True, text=True, timeout=PATIENCE, **more)


class InstallTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        cls.prefix = cls.folder / "prefix"
        # The install step of `make install`, without the build before it, which is done.
        alone = {k: v for k, v in os.environ.items() if k not in ("MAKEFLAGS", "MFLAGS")}
        command = ["make", "-n", "install", f"PRESET={BUILD.name}", f"PREFIX={cls.prefix}"]
        planned = subprocess.run(command, cwd=SOURCE, env=alone, capture_output=True, text=True)
        steps = [line for line in planned.stdout.splitlines() if line.startswith("cmake --install")]
        assert steps, planned.stdout + planned.stderr
        for step in steps:
            installed = subprocess.run(
                shlex.split(step), cwd=SOURCE, capture_output=True, text=True
            )
            assert installed.returncode == 0, installed.stdout + installed.stderr
        cls.entry = configparser.ConfigParser(interpolation=None)
        cls.entry.optionxform = str
        cls.entry.read(cls.prefix / ENTRY, encoding="utf-8")
        cls.metainfo = ElementTree.parse(cls.prefix / METAINFO).getroot()

    def test_each_file_is_installed_and_the_program_stripped(self):
        program = self.prefix / "bin/glyphora"
        self.assertTrue(os.access(program, os.X_OK))
        sections = ran("readelf", "--section-headers", program).stdout
        self.assertIn(".text", sections)
        self.assertFalse(".symtab" in sections, "the program is not stripped")

        share = self.prefix / "share"
        icon = share / "icons/hicolor/scalable/apps/glyphora.svg"
        for path in (self.prefix / ENTRY, self.prefix / METAINFO, self.prefix / MANUAL, icon):
            with self.subTest(path.relative_to(share)):
                self.assertTrue(path.is_file())
        self.assertTrue((share / "glyphora/content").is_dir())
        self.assertFalse((share / "glyphora/content/notices").exists())

        licences = share / "doc/glyphora/notices"
        own = licences / "glyphora-gpl-3.0.txt"
        self.assertEqual({path.name for path in licences.iterdir()}, {*notices.FILES, own.name})
        self.assertEqual(own.read_bytes(), (SOURCE / "COPYING").read_bytes())

    def test_the_desktop_entry_and_the_metainfo_validate_and_agree(self):
        checked = ran(tool("desktop-file-validate"), self.prefix / ENTRY)
        self.assertEqual(checked.returncode, 0, checked.stdout)
        faults = [line for line in checked.stdout.splitlines() if ": hint: " not in line]
        self.assertEqual(faults, [])
        checked = ran(tool("appstreamcli"), "validate-tree", "--no-net", "--explain", self.prefix)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)

        entry = self.entry["Desktop Entry"]
        categories = [element.text for element in self.metainfo.iter("category")]
        self.assertEqual(categories, entry["Categories"].rstrip(";").split(";"))
        self.assertEqual(self.metainfo.find("launchable").text, Path(ENTRY).name)
        self.assertEqual(self.metainfo.find("icon").text, entry["Icon"])
        for key in ("Name", "GenericName", "Comment", "Keywords"):
            self.assertTrue(entry[f"{key}[zh_CN]"], key)
        for element in ("summary", "description/p", "screenshots/screenshot/caption"):
            languages = {
                text.get("{http://www.w3.org/XML/1998/namespace}lang")
                for text in self.metainfo.findall(element)
            }
            self.assertEqual(languages, {None, "zh_CN"}, element)

    def test_help_and_version_answer_and_the_manual_holds_every_option(self):
        program = self.prefix / "bin/glyphora"
        version = ran(program, "--version")
        self.assertEqual(version.returncode, 0, version.stderr)
        newest = self.metainfo.find("releases/release").get("version")
        self.assertEqual(version.stdout.splitlines()[0], f"glyphora {newest}")

        helped = ran(program, "--help")
        self.assertEqual(helped.returncode, 0, helped.stderr)
        self.assertIn("Usage: glyphora [OPTIONS]", helped.stdout)
        options = [word for word in helped.stdout.split() if word.startswith("--")]
        self.assertIn("--windowed", options)

        manual = (self.prefix / MANUAL).read_text()
        self.assertIn('.TH GLYPHORA "6"', manual)
        for option in options:
            self.assertIn(option.replace("-", r"\-"), manual)
        if shutil.which("groff"):
            rendered = ran("groff", "-man", "-ww", "-z", self.prefix / MANUAL)
            self.assertEqual((rendered.returncode, rendered.stderr), (0, ""))

    def test_opened_from_its_entry_the_window_fits_the_screen_with_its_frame(self):
        tool("openbox")
        xprop = tool("xprop")
        display = start_display(self, WIDTH, HEIGHT)
        start(self, "openbox", env=display, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        ran("xdotool", "search", "--sync", "--class", "openbox", env=display)

        entry = self.entry["Desktop Entry"]
        exec_line = [word for word in shlex.split(entry["Exec"]) if not word.startswith("%")]
        data = ["--data-dir", str(self.folder / "data")]
        app = display | {"PATH": f"{self.prefix / 'bin'}:{os.environ['PATH']}"}
        app |= {"SDL_AUDIODRIVER": "dummy"}
        start(self, *exec_line, "--windowed", *data, env=app, stderr=subprocess.DEVNULL)
        found = ran("xdotool", "search", "--sync", "--class", entry["StartupWMClass"], env=display)
        window = found.stdout.split()[0]

        def frame() -> tuple[int, ...]:
            """The outer rectangle of the window and its frame: left, top, right, bottom."""
            info = ran("xwininfo", "-id", window, env=display).stdout
            fields = dict(line.strip().split(": ", 1) for line in info.splitlines() if ": " in line)
            x, y = int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"])
            right, bottom = x + int(fields["Width"]), y + int(fields["Height"])
            extents = ran(xprop, "-id", window, "_NET_FRAME_EXTENTS", env=display).stdout
            if "=" not in extents:
                return ()
            left, more_right, top, more_bottom = map(int, extents.split("=")[1].split(","))
            return x - left, y - top, right + more_right, bottom + more_bottom

        deadline = time.monotonic() + PATIENCE
        while frame() != (0, 0, WIDTH, HEIGHT):
            self.assertLess(time.monotonic(), deadline, f"the frame stays at {frame()}")
            time.sleep(0.2)

        named = ran(xprop, "-id", window, "WM_CLASS", env=display).stdout
        self.assertIn(f'"{entry["StartupWMClass"]}"', named)
        icon = ran(
            xprop,
            "-id",
            window,
            "-notype",
            "-f",
            "_NET_WM_ICON",
            "32c",
            "=$0+",
            "_NET_WM_ICON",
            env=display,
        ).stdout
        width, height, *pixels = map(int, icon.split("=")[1].split(","))
        self.assertEqual((width, height), (128, 128))
        # A rounded square: clear at its corners, opaque in the middle.
        self.assertEqual(pixels[0] >> 24, 0)
        self.assertEqual(pixels[64 * width + 64] >> 24, 255)
