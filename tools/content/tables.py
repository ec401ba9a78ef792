"""Writes the definitions of the app's content tables: python3 -m tools.content.tables OUT.cpp"""

import argparse
import json
import sys
from collections.abc import Sequence
from pathlib import Path

from . import curriculum
from .curriculum.rules import TERMS_PER_WORD, WORDS_PER_COURSE
from .errors import ContentError

PREAMBLE = """\
// Generated from content/curriculum/ by tools/content/tables.py. Do not edit.
#include "services/curriculum/DataStringType.h"

namespace services {
"""


def _braced(values) -> str:
    return "{" + ", ".join(map(str, values)) + "}"


def _quoted(texts) -> str:
    return _braced(json.dumps(text, ensure_ascii=False) for text in texts)


def _term_frames(course: curriculum.Course) -> str:
    firsts = (TERMS_PER_WORD * (word.number - 1) + 1 for word in course.words)
    return "{" + _braced(_braced(range(first, first + TERMS_PER_WORD)) for first in firsts) + "}"


def _characters(course: curriculum.Course) -> str:
    return _quoted(word.text for word in course.words)


def _tile_frames(course: curriculum.Course) -> str:
    return _braced(WORDS_PER_COURSE * (course.number - 1) + word.number for word in course.words)


def _animations(course: curriculum.Course) -> str:
    return _braced(row.animations for row in course.page_table)


def _page_sounds(course: curriculum.Course) -> str:
    # The type is spelt out, for a bare pair of literals could be taken as one string's range.
    return _braced("SoundNames" + _quoted(row.sounds) for row in course.page_table)


TABLES = {
    "learnArr": _term_frames,
    "Word_str_Arr": _characters,
    "Word_frame_Arr": _tile_frames,
    "picbook_smallAnimationArr": _animations,
    "picbook_coursePicTotalArr": _page_sounds,
}


def source(courses: Sequence[curriculum.Course]) -> str:
    """The C++ source that defines the tables of DataStringType."""
    lines = [PREAMBLE]
    for name, row_of in TABLES.items():
        lines.append(f"decltype(DataStringType::{name}) DataStringType::{name} = {{{{")
        lines += [f"    {row_of(course)}," for course in courses]
        lines.append("}};\n")
    return "\n".join([*lines, "} // namespace services\n"])


def write(path: Path) -> None:
    """Writes the source, leaving an unchanged file alone so that nothing is compiled again."""
    text = source(curriculum.courses()).encode()
    if not path.exists() or path.read_bytes() != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(text)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, help="the C++ file to write")
    try:
        write(parser.parse_args().out)
    except ContentError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
