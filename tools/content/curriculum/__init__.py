"""The fifteen courses, read from content/curriculum/ and checked against what the code fixes."""

import functools
from pathlib import Path

from ..errors import ContentError
from ..paths import CONTENT
from . import reader, rules
from .model import Course, Page, PageRow, Spoken, TappableWord, Term, Word

__all__ = ["Course", "Page", "PageRow", "Spoken", "TappableWord", "Term", "Word"]
__all__ += ["course", "courses", "load"]

FOLDER = CONTENT / "curriculum"


def load(folder: Path) -> tuple[Course, ...]:
    """Reads and checks the curriculum in a folder; a fault is a ContentError naming its place."""
    loaded = []
    for number in range(1, rules.COURSE_COUNT + 1):
        loaded.append(reader.read_course(folder, number, loaded[-1] if loaded else None))
    rules.check(loaded)
    return tuple(loaded)


@functools.cache
def courses() -> tuple[Course, ...]:
    """All the courses, in order."""
    return load(FOLDER)


def course(number: int) -> Course:
    """One course, counted from 1."""
    if not 1 <= number <= rules.COURSE_COUNT:
        raise ContentError(f"there is no course {number}")
    return courses()[number - 1]
