"""Reads one course file, refusing what is not well formed."""

import re
import tomllib
from pathlib import Path

from ..errors import ContentError
from .model import Course, Page, PageRow, Spoken, TappableWord, Term, Word, file_name

CHARACTER = re.compile("[\u4e00-\u9fff]")
SYLLABLE = re.compile(
    "(?:[zcs]h|[bpmfdtnlgkhjqxrzcsyw])?"
    "(?:[aeiouü]{0,2}[āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜaeiou][iouü]?)(?:ng|n|r)?"
)


class _Table:
    """A TOML table that knows its place in the file."""

    def __init__(self, values, place: str):
        self.place = place
        if not isinstance(values, dict):
            raise self.fault("is not a table")
        self._values = values

    def __contains__(self, key: str) -> bool:
        return key in self._values

    def fault(self, message: str) -> ContentError:
        return ContentError(f"{self.place}: {message}")

    def get(self, key: str, kind: type):
        if not isinstance(self._values.get(key), kind):
            raise self.fault(f"needs {key!r} ({kind.__name__})")
        return self._values[key]

    def table(self, key: str) -> "_Table":
        return _Table(self.get(key, dict), f"{self.place}, {key}")

    def numbered(self, key: str) -> list[tuple[int, "_Table"]]:
        """The tables of a list, each with its number; none if the list is absent."""
        rows = self.get(key, list) if key in self else []
        noun = key.removesuffix("s").replace("_", " ")
        return [(n, _Table(row, f"{self.place}, {noun} {n}")) for n, row in enumerate(rows, 1)]


def read_course(folder: Path, number: int, previous: Course | None) -> Course:
    """Reads a course. Its pages may name book words of the previous one."""
    try:
        source = tomllib.loads((folder / file_name(number)).read_text(encoding="utf-8"))
    except (OSError, tomllib.TOMLDecodeError) as error:
        raise ContentError(f"{file_name(number)}: {error}") from error
    root = _Table(source, file_name(number))

    words = tuple(_word(table, number, n) for n, table in root.numbered("words"))
    book_words = tuple(
        _term(table, f"$_mp3_picbooks_term_{number}_{n}")
        for n, table in root.numbered("book_words")
    )
    terms = [term for word in words for term in word.terms]
    vocabulary = [*book_words, *words, *terms, *(previous.book_words if previous else ())]

    pages, rows = [], []
    for n, table in root.numbered("pages"):
        named = [_look_up(text, vocabulary, table) for text in table.get("words", list)]
        rows.append(PageRow(table.get("animations", int), tuple(term.sound for term in named)))
        if "text" in table:
            pages.append(_page(table, number, n, named))

    title = Spoken(*_speech(root.table("title")))
    cover = root.get("cover", str)
    return Course(number, title, cover, words, book_words, tuple(pages), tuple(rows))


def _speech(table: _Table) -> tuple[str, str]:
    text, syllables = table.get("text", str), table.get("pinyin", str).split()
    count = len(CHARACTER.findall(text))
    if count == 0 or count != len(syllables):
        raise table.fault(f"{text} has {count} characters and {len(syllables)} syllables")
    for syllable in syllables:
        if not SYLLABLE.fullmatch(syllable):
            raise table.fault(f"{syllable!r} is not a syllable")
    return text, " ".join(syllables)


def _term(table: _Table, sound: str) -> Term:
    return Term(*_speech(table), table.get("picture", str), sound)


def _word(table: _Table, course: int, number: int) -> Word:
    return Word(
        *_speech(table),
        picture=table.get("picture", str),
        sound=f"$_mp3_course_word_{course}_{number}",
        number=number,
        phrase=Spoken(*_speech(table.table("phrase"))),
        terms=tuple(
            _term(term, f"$_mp3_course_term_{course}_{number}_{n}")
            for n, term in table.numbered("terms")
        ),
    )


def _look_up(text: str, vocabulary: list[Term], page: _Table) -> Term:
    for term in vocabulary:
        if term.text == text:
            return term
    raise page.fault(f"{text} is no character, term or book word of the course")


def _page(table: _Table, course: int, number: int, named: list[Term]) -> Page:
    text, pinyin = _speech(table)
    words, end = [], 0
    for term in named:
        start = text.find(term.text, end)
        if start < 0:
            raise table.fault(f"{term.text} is not in the sentence, or is out of order")
        end = start + len(term.text)
        before = len(CHARACTER.findall(text[:start]))
        if tuple(pinyin.split()[before : before + len(term.text)]) != term.syllables:
            raise table.fault(f"the sentence does not read {term.text} as {term.pinyin}")
        words.append(TappableWord(term.text, term.pinyin, term.picture, term.sound, (start, end)))
    sound = f"$_mp3_picbooks_sentence_{course}_{number}"
    return Page(text, pinyin, number, sound, table.get("animations", int), tuple(words))
