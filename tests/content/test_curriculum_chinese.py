"""The curriculum's Chinese, held against a dictionary, the font and the stroke data."""

import functools
import json
import subprocess
import unicodedata
import unittest
from collections import defaultdict

from tests.content.spoken import every_line
from tools.content import curriculum
from tools.content.curriculum.reader import CHARACTER
from tools.content.curriculum.rules import toneless
from tools.content.paths import PACKAGES
from tools.content.voice.line import read_line

FONT = "AR PL KaitiM GB"
TONE_MARKS = "\u0304\u0301\u030c\u0300"
NEUTRAL_TONE = 5
MARKS = str.maketrans(dict.fromkeys(",.!?;:，。！？、；：", " "))

# Where we read a word otherwise than the dictionary does, on purpose.
MEANT_DIFFERENCES = {
    # The mainland's standard readings, which children meet at school.
    ("西边", "xī bian"),
    ("玫瑰花", "méi gui huā"),
    ("灯笼", "dēng long"),
    ("太阳", "tài yáng"),
    ("一个", "yí gè"),
    ("几个", "jǐ gè"),
    ("照顾", "zhào gù"),
    # The neutral tones of everyday speech.
    ("上面", "shàng mian"),
    ("下面", "xià mian"),
    ("口袋", "kǒu dai"),
    ("个", "ge"),
    # Said in full, so that a child hears where the thing goes.
    ("戴上", "dài shàng"),
    ("穿上", "chuān shàng"),
    ("回去", "huí qù"),
    ("起来", "qǐ lái"),
    # Not words where they stand: 带着 / 花蜜, 湿 / 衣服, 送到 / 了.
    ("着花", "zhe huā"),
    ("服", "fu"),
    ("到了", "dào le"),
}


def all_spoken():
    for course in curriculum.courses():
        yield from (course.title, *course.book_words, *course.pages)
        for word in course.words:
            yield from (word, word.phrase, *word.terms)


def numbered(syllable: str) -> str:
    """A syllable in the dictionary's spelling: lǜ is lu:4."""
    marks = unicodedata.normalize("NFD", syllable)
    tone = next((n for n, mark in enumerate(TONE_MARKS, 1) if mark in marks), NEUTRAL_TONE)
    return f"{toneless(syllable).replace('ü', 'u:')}{tone}"


@functools.cache
def dictionary() -> dict[str, set[str]]:
    """The readings of each simplified headword."""
    script = (PACKAGES / "cc-cedict/data/all.js").read_text(encoding="utf-8")
    readings = defaultdict(set)
    for _, simplified, pinyin, *_ in json.loads(script.removeprefix("export default"))["all"]:
        readings[simplified].add(pinyin.lower())
    return dict(readings)


# 一 and 不 as the dictionary has them, and as they are written where the voice changes them.
PLAIN = {"一": "yī", "不": "bù"}
RESULTS = "着到动起完见开懂"
CHANGED = {"一": {1: "yī", 2: "yí", 4: "yì", 5: "yi"}, "不": {2: "bú", 4: "bù", 5: "bu"}}


def written(text: str, pinyin: str) -> list[tuple[str, str]]:
    """Each character with its syllable."""
    return list(zip(CHARACTER.findall(text), pinyin.translate(MARKS).split()))


def as_said(text: str, pinyin: str) -> list[str]:
    """The syllables, with 一 and 不 as the voice says them when they are written plain.

    不 may also be unstressed between a verb and its result (睡不着).
    """
    pairs = written(text, pinyin)
    plain = " ".join(PLAIN.get(character, syllable) for character, syllable in pairs)
    tones = [syllable.tone for phrase in read_line(text, plain) for syllable in phrase.syllables]
    said = [CHANGED[c][tone] if c in CHANGED else s for (c, s), tone in zip(pairs, tones)]
    for at in range(1, len(pairs) - 1):
        if pairs[at] == ("不", "bu") and pairs[at + 1][0] in RESULTS:
            said[at] = "bu"
    return said


def in_the_dictionary_s_tones(text: str, pinyin: str) -> list[str]:
    """Its syllables, with 一 and 不 plain where they are written as said, and a verb said twice
    (擦擦, 试试) with its tone the second time too."""
    pairs, said = written(text, pinyin), as_said(text, pinyin)
    plain = [PLAIN[c] if c in PLAIN and s == heard else s for (c, s), heard in zip(pairs, said)]
    for at in range(1, len(pairs)):
        if pairs[at][0] == pairs[at - 1][0] and pairs[at][1] == toneless(pairs[at][1]):
            plain[at] = plain[at - 1]
    return plain


def headwords(text: str, pinyin: str, known: dict):
    """Cuts a text into the longest words that the dictionary has, each with our reading of it
    as it is written and in the dictionary's tones."""
    syllables = [syllable for _, syllable in written(text, pinyin)]
    plain = in_the_dictionary_s_tones(text, pinyin)
    while text:
        length = next((n for n in range(len(text), 1, -1) if text[:n] in known), 1)
        word, text = text[:length], text[length:]
        if count := len(CHARACTER.findall(word)):
            yield word, syllables[:count], plain[:count]
            syllables, plain = syllables[count:], plain[count:]


class ChineseTest(unittest.TestCase):
    def test_readings_agree_with_the_dictionary(self):
        known = dictionary()
        lines = {(spoken.text, spoken.pinyin) for spoken in all_spoken()} | set(every_line())
        differences = {
            (word, " ".join(syllables))
            for text, pinyin in lines
            for word, syllables, plain in headwords(text, pinyin, known)
            if not {" ".join(map(numbered, way)) for way in (syllables, plain)}
            & known.get(word, set())
        }
        self.assertEqual(differences, MEANT_DIFFERENCES)

    def test_yi_and_bu_are_written_as_they_are_said_in_every_line(self):
        unlike = {
            text: pinyin
            for text, pinyin in every_line()
            if [s for _, s in written(text, pinyin)] != as_said(text, pinyin)
        }
        self.assertEqual(unlike, {})

    def test_a_word_is_read_one_way_throughout(self):
        readings = defaultdict(set)
        for spoken in all_spoken():
            readings[spoken.text].add(spoken.pinyin)
        self.assertEqual({text: ways for text, ways in readings.items() if len(ways) > 1}, {})

    def test_the_font_has_every_character(self):
        ranges = subprocess.check_output(["fc-list", "--format=%{charset} ", FONT], text=True)
        covered = set()
        for span in ranges.split():
            first, _, last = span.partition("-")
            covered.update(map(chr, range(int(first, 16), int(last or first, 16) + 1)))
        self.assertEqual({c for spoken in all_spoken() for c in spoken.text} - covered, set())

    def test_every_taught_character_has_strokes(self):
        taught = [word.text for course in curriculum.courses() for word in course.words]
        folder = PACKAGES / "hanzi-writer-data"
        self.assertEqual([c for c in taught if not (folder / f"{c}.json").exists()], [])
