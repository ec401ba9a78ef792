"""The cache of baked sounds, and the outside programs that bake them."""

import functools
import hashlib
import json
import os
import subprocess
import tempfile
from array import array
from collections.abc import Callable, Sequence
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path

from . import paths
from .errors import ContentError
from .samples import RATE, Samples
from .sound import Sound

KILOBITS_A_CHANNEL = 48


@dataclass(frozen=True)
class Take:
    """A finished sound that is yet to be encoded."""

    samples: Samples  # interleaved
    channels: int = 1
    syllables: Sequence[tuple[float, float]] = ()


def run(*command: object, stdin: bytes = b"") -> bytes:
    """Runs a program and returns its output."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise ContentError(f"{command[0]} is not installed: run tools/setup.sh") from None
    if done.returncode != 0:
        raise ContentError(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def raw_format(channels: int = 1) -> list[object]:
    """How sox names the form in which we hold samples."""
    return ["-t", "f32", "-r", RATE, "-c", channels]


def unpack(data: bytes) -> Samples:
    return array("f", data).tolist()


def pack(samples: Samples) -> bytes:
    return array("f", samples).tobytes()


@functools.cache
def code_version(package: str) -> str:
    """A hash of the code that bakes a package's sounds, so that changing it bakes them anew."""
    here = Path(__file__).parent
    sources = [here / "baking.py", here / "samples.py", *sorted((here / package).iterdir())]
    return digest(*(source.read_text("utf-8") for source in sources if source.is_file()))


def digest(*inputs: object) -> str:
    return hashlib.sha256(repr(inputs).encode()).hexdigest()[:24]


@contextmanager
def scratch(folder: Path):
    """A private folder from which a finished file can be renamed into `folder` in one step."""
    folder.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=folder, prefix=".baking-") as name:
        yield Path(name)


def baked(name: str, package: str, inputs: object, make: Callable[[], Take]) -> Sound:
    """The sound that `make` gives for `inputs`, taken from the cache if it is there."""
    path = paths.CACHE / "sounds" / f"{digest(code_version(package), inputs)}.opus"
    facts_path = path.with_suffix(".json")
    if not (path.exists() and facts_path.exists()):
        _store(make(), path, facts_path)
    facts = json.loads(facts_path.read_text())
    return Sound(path, facts["seconds"], name, tuple(map(tuple, facts["syllables"])))


def _store(take: Take, path: Path, facts_path: Path) -> None:
    pcm = array("h", [round(sample * 32767) for sample in take.samples]).tobytes()
    facts = {"seconds": len(take.samples) / take.channels / RATE, "syllables": take.syllables}
    with scratch(path.parent) as folder:
        # A fixed serial number makes the file the same whoever bakes it.
        options = f"--quiet --serial 1 --padding 0 --bitrate {KILOBITS_A_CHANNEL * take.channels}"
        form = f"--raw --raw-rate {RATE} --raw-chan {take.channels}"
        run("opusenc", *options.split(), *form.split(), "-", folder / "sound", stdin=pcm)
        (folder / "facts").write_text(json.dumps(facts))
        os.replace(folder / "sound", path)
        os.replace(folder / "facts", facts_path)
