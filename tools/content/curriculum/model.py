"""What a course is made of. Every number here counts from 1."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Spoken:
    text: str
    pinyin: str  # a syllable a character, none for punctuation, in the dictionary's tones

    @property
    def syllables(self) -> tuple[str, ...]:
        return tuple(self.pinyin.split())


@dataclass(frozen=True)
class Term(Spoken):
    """Something said and shown: one of a character's terms, or a word of the picture book."""

    picture: str  # a name for pictures.svg
    sound: str  # the library symbol under which the code plays it


@dataclass(frozen=True)
class Word(Term):
    """A character that is taught. Its picture shows its phrase."""

    number: int
    phrase: Spoken
    terms: tuple[Term, ...]


@dataclass(frozen=True)
class TappableWord(Term):
    span: tuple[int, int]  # its start and end as a slice of the sentence, punctuation counted


@dataclass(frozen=True)
class Page(Spoken):
    """A page of a picture book, with its one sentence."""

    number: int
    sound: str
    animations: int
    words: tuple[TappableWord, ...]


@dataclass(frozen=True)
class PageRow:
    """What the code's tables hold of a page, whether or not its story is written."""

    animations: int
    sounds: tuple[str, ...]


@dataclass(frozen=True)
class Course:
    number: int
    title: Spoken
    cover: str  # a name for pictures.svg
    words: tuple[Word, ...]
    book_words: tuple[Term, ...]
    pages: tuple[Page, ...]  # empty for a course that cannot be entered
    page_table: tuple[PageRow, ...]


def file_name(number: int) -> str:
    """The source file of a course, by which faults are placed."""
    return f"course{number:02}.toml"
