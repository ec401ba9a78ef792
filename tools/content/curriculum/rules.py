"""What the app's code takes for granted of the curriculum. A place is (course, word), from 1."""

import unicodedata
from collections.abc import Sequence

from ..errors import ContentError
from .model import Course, Spoken, Word, file_name

COURSE_COUNT = 15
WORDS_PER_COURSE = 8
TERMS_PER_WORD = 3
PAGE_COUNTS = (4, 6, 7, 7, 8, 7, 7, 7, 7, 9, 6, 7, 6, 7, 7)
MOST_ANIMATIONS = 12
MOST_TAPPABLE_WORDS = 7

# The courses that can be entered, with the small animations of each page of their stories.
STORY_ANIMATIONS = {1: (2, 8, 8, 12), 2: (2, 2, 2, 2, 5, 4), 3: (3, 3, 3, 4, 4, 4, 4)}
BOOK_WORD_COUNTS = {1: 6, 2: 1, 3: 1, 8: 8}

_BEE = "$_mp3_course_term_1_4_1"
FIRST_BOOK_SOUNDS = (
    (_BEE,),
    (_BEE, "$_mp3_course_term_1_6_1", "$_mp3_course_term_1_7_1", "$_mp3_picbooks_term_1_1"),
    (_BEE,),
    (_BEE, *(f"$_mp3_picbooks_term_1_{n}" for n in range(2, 7)), "$_mp3_course_word_1_8"),
)

# The word test keeps these pairs apart. Any other two that sound alike would make it unfair.
HOMOPHONES = (
    {(12, 8): "林", (15, 3): "淋"},
    {(1, 4): "蜜", (13, 1): "密"},
    {(2, 1): "勤", (3, 7): "琴"},
    {(11, 1): "师", (15, 4): "湿"},
    {(2, 3): "西", (6, 3): "吸"},
    {(3, 2): "右", (10, 4): "幼"},
)
FIXED_CHARACTERS = {(2, 2): "东", (4, 3): "眼", (5, 6): "包", (8, 2): "牙", (14, 4): "病"} | {
    place: character for pair in HOMOPHONES for place, character in pair.items()
}

# The word test may also ask the word at each of these places through a neighbour's phrase.
SECOND_PHRASES = {(1, 4): 5, (3, 7): 6, (4, 3): 4, (5, 6): 5, (8, 2): 1, (14, 4): 5}

NEST_COURSE = 2
NEVER_NESTED_TOGETHER = {"东", "西"}

# The (word, term) that each picture of the quiz shows, in the order of its frames.
QUIZ_COURSE = 3
QUIZ_TERMS = ((1, 1), (2, 1), (3, 1), (4, 1), (5, 1), (7, 2), (7, 1), (8, 1))

_TONE_MARKS = dict.fromkeys(map(ord, "\u0304\u0301\u030c\u0300"))


def toneless(syllable: str) -> str:
    """A syllable as it is written in the neutral tone."""
    bare = unicodedata.normalize("NFD", syllable).translate(_TONE_MARKS)
    return unicodedata.normalize("NFC", bare)


def check(courses: Sequence[Course]) -> None:
    """Raises a ContentError at the first rule that the curriculum breaks."""
    for course in courses:
        count = len(course.words)
        _require(count == WORDS_PER_COURSE, course.number, "words", f"there are {count}")
    words = {(course.number, word.number): word for course in courses for word in course.words}
    _check_fixed_words(words)
    for place, word in words.items():
        _check_word(place, word)
    _check_told_apart(words)
    for course in courses:
        _check_page_table(course)
        _check_story(course)
    _check_nest_phrases(courses[NEST_COURSE - 1])
    _check_quiz_pictures(courses[QUIZ_COURSE - 1])


def _require(holds: bool, course: int, place: str, fault: str) -> None:
    if not holds:
        raise ContentError(f"{file_name(course)}, {place}: {fault}")


def _require_of_word(holds: bool, place: tuple[int, int], fault: str) -> None:
    _require(holds, place[0], f"word {place[1]}", fault)


def _holds(spoken: Spoken, word: Word) -> bool:
    """Whether it has the character, read as taught or in the neutral tone."""
    readings = [s for c, s in zip(spoken.text, spoken.syllables) if c == word.text]
    return bool(readings) and set(readings) <= {word.pinyin, toneless(word.pinyin)}


def _check_fixed_words(words: dict[tuple[int, int], Word]) -> None:
    for place, character in FIXED_CHARACTERS.items():
        _require_of_word(words[place].text == character, place, f"must be {character}")
    for (course, number), other in SECOND_PHRASES.items():
        word, phrase = words[course, number], words[course, other].phrase
        _require_of_word(_holds(phrase, word), (course, other), f"the phrase must hold {word.text}")


def _check_word(place: tuple[int, int], word: Word) -> None:
    _require_of_word(len(word.text) == 1, place, f"{word.text} is not one character")
    _require_of_word(len(word.terms) == TERMS_PER_WORD, place, f"has {len(word.terms)} terms")
    for spoken in (word.phrase, *word.terms):
        fault = f"{spoken.text} does not hold {word.text} read as {word.pinyin}"
        _require_of_word(_holds(spoken, word), place, fault)
    for values in ({term.text for term in word.terms}, {term.picture for term in word.terms}):
        _require_of_word(len(values) == TERMS_PER_WORD, place, "two terms or pictures are the same")


def _check_told_apart(words: dict[tuple[int, int], Word]) -> None:
    """The word test asks by ear, and the word library finds a character in one place only."""
    first_seen = {}
    for place, word in words.items():
        phrase_sound = " ".join(map(toneless, word.phrase.syllables))
        for fault, value in (
            (f"{word.text} is also", word.text),
            (f"{word.text} sounds like", word.pinyin),
            (f"the phrase {word.phrase.text} sounds like that of", ("phrase", phrase_sound)),
        ):
            other = first_seen.setdefault(value, place)
            paired = value == word.pinyin and any({place, other} == set(p) for p in HOMOPHONES)
            fault = f"{fault} word {other[1]} of course {other[0]}"
            _require_of_word(other == place or paired, place, fault)


def _check_page_table(course: Course) -> None:
    number, rows = course.number, course.page_table
    count = PAGE_COUNTS[number - 1]
    _require(len(rows) == count, number, "pages", f"there must be {count}")
    count = BOOK_WORD_COUNTS.get(number, len(course.book_words))
    _require(len(course.book_words) == count, number, "book words", f"there must be {count}")
    for page, row in enumerate(rows, 1):
        for count, most, things in (
            (row.animations, MOST_ANIMATIONS, "animations"),
            (len(row.sounds), MOST_TAPPABLE_WORDS, "tappable words"),
        ):
            _require(1 <= count <= most, number, f"page {page}", f"needs 1 to {most} {things}")
        if number == 1:
            sounds = FIRST_BOOK_SOUNDS[page - 1]
            _require(row.sounds == sounds, number, f"page {page}", f"must play {sounds}")


def _check_story(course: Course) -> None:
    number = course.number
    if number not in STORY_ANIMATIONS:
        return
    _require(len(course.pages) == len(course.page_table), number, "pages", "each needs a sentence")
    for page, count in zip(course.pages, STORY_ANIMATIONS[number]):
        _require(
            page.animations == count, number, f"page {page.number}", f"needs {count} animations"
        )
    story = "".join(page.text for page in course.pages)
    for word in course.words:
        _require_of_word(word.text in story, (number, word.number), "is not in the story")


def _check_nest_phrases(course: Course) -> None:
    """The child completes each phrase from one of its halves, so a half must fit only one."""
    taught = {word.text for word in course.words}
    owners = {}
    for word in course.words:
        place, phrase = (course.number, word.number), word.phrase.text
        _require_of_word(len(phrase) == 2, place, f"{phrase} must have two characters")
        other = phrase.replace(word.text, "", 1)
        _require_of_word(other not in taught, place, f"{other} of {phrase} is in the course")
        owner = owners.setdefault(other, word.text)
        alone = owner == word.text or {owner, word.text} == NEVER_NESTED_TOGETHER
        _require_of_word(alone, place, f"{other} also completes the phrase of {owner}")


def _check_quiz_pictures(course: Course) -> None:
    shown = {course.words[word - 1].terms[term - 1].picture for word, term in QUIZ_TERMS}
    _require(
        len(shown) == len(QUIZ_TERMS), course.number, "words", "two quiz pictures are the same"
    )
