"""Decodes the installed recordings and has Praat find their pulses, once."""

import fcntl
import functools
import os
import wave
from array import array
from pathlib import Path

from .. import paths
from ..baking import digest, run, scratch
from ..errors import ContentError
from ..samples import RATE, Samples, scaled

FOLDER = Path("/usr/share/gcin-voice/ogg")
SCRIPT = Path(__file__).with_name("pulses.praat")
TONE_OF_SUFFIX = {"": 1, "2": 2, "3": 3, "4": 4, "1": 5}
FILTERS = ("highpass", 110, "rate", RATE)


def analysed(zhuyin: str, tone: int) -> tuple[Samples, list[float]] | None:
    """A recording's samples and the times of its pulses, if there is such a recording."""
    if (zhuyin, tone) not in _installed():
        return None
    stem = _batch(zhuyin[0]) / _name(zhuyin, tone)
    with wave.open(f"{stem}.wav") as file:
        samples = scaled(array("h", file.readframes(file.getnframes())), 1 / 32768)
    return samples, [float(time) for time in stem.with_suffix(".txt").read_text().split()]


@functools.cache
def _installed() -> dict[tuple[str, int], Path]:
    if not FOLDER.is_dir():
        raise ContentError("gcin-voice is not installed: run tools/setup.sh")
    found = {}
    for path in sorted(FOLDER.glob("*/5.ogg")):
        zhuyin = path.parent.name.rstrip("1234")
        found[zhuyin, TONE_OF_SUFFIX[path.parent.name[len(zhuyin) :]]] = path
    return found


def _name(zhuyin: str, tone: int) -> str:
    return f"{tone}-{zhuyin.encode().hex()}"


@functools.cache
def _version() -> str:
    return digest(SCRIPT.read_bytes(), FILTERS, list(_installed()))


def _batch(letter: str) -> Path:
    """The analyses of all that begins with a letter: Praat takes far longer to start than to run."""
    folder = paths.CACHE / "recordings" / _version() / letter.encode().hex()
    if not folder.exists():
        with scratch(folder.parent) as work, open(folder.with_suffix(".lock"), "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            if not folder.exists():
                _analyse(letter, work / "batch")
                os.replace(work / "batch", folder)
    return folder


def _analyse(letter: str, folder: Path) -> None:
    folder.mkdir()
    for (zhuyin, tone), path in _installed().items():
        if zhuyin.startswith(letter):
            run("sox", "-R", path, "-b", 16, folder / f"{_name(zhuyin, tone)}.wav", *FILTERS)
    run("praat_nogui", "--run", SCRIPT, folder)
