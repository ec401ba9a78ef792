"""Every line that the content says, found by making all of it with the voice overheard.

`every_line()` runs this module in a process of its own, so that the scene modules are first
imported there with the voice replaced.
"""

import functools
import importlib
import json
import multiprocessing
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor

from tools.content import voice
from tools.content.paths import ROOT

_said: list[tuple[str, str]] = []
_speak = voice.say


def _overheard(text: str, pinyin: str):
    _said.append((text, pinyin))
    return _speak(text, pinyin)


def _lines_of(index: int) -> list[tuple[str, str]]:
    from tools.content.scene.registry import JOBS

    _said.clear()
    JOBS[index].make()
    return list(_said)


@functools.cache
def every_line() -> list[tuple[str, str]]:
    """Each (text, pinyin) once, in the order in which the content first says it."""
    command = [sys.executable, "-m", "tests.content.spoken"]
    output = subprocess.run(command, cwd=ROOT, check=True, capture_output=True, text=True).stdout
    return [tuple(line) for line in json.loads(output)]


def _main() -> None:
    voice.say = _overheard
    from tools.content import sources
    from tools.content.scene.registry import JOBS

    for module in sources.module_fingerprints():
        importlib.import_module(module)
    said = list(_said)
    context = multiprocessing.get_context("fork")
    with ProcessPoolExecutor(mp_context=context) as pool:
        for lines in pool.map(_lines_of, range(len(JOBS)), chunksize=8):
            said += lines
    json.dump(list(dict.fromkeys(said)), sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    _main()
