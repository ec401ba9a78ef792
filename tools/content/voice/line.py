"""Reads a line into phrases, with the tones that its syllables take in speech."""

import itertools
import unicodedata
from dataclasses import dataclass, replace

from ..errors import ContentError
from .pinyin import NEUTRAL, Syllable, parse

SILENT_MARKS = "“”‘’\"'《》〈〉「」『』·"
FULL_WIDTH = str.maketrans(",.!?;:~", "，。！？；：～")
DIGITS = "零〇一二三四五六七八九十"

# 一 keeps its first tone where it numbers something or ends a word.
BEFORE_PLAIN_YI = ("第", "初", "星期", "周", "唯", "统", "之", *DIGITS.replace("一", ""))
AFTER_PLAIN_YI = ("月", "号", "年级", "楼", *DIGITS.replace("一", ""))


@dataclass(frozen=True)
class Phrase:
    """What is said in one breath."""

    syllables: tuple[Syllable, ...]
    mark: str  # the punctuation that ends it, if any


def read_line(text: str, pinyin: str) -> list[Phrase]:
    spellings = "".join(" " if _is_mark(sign) else sign for sign in pinyin).split()
    stretches = _split(text)
    characters = sum(len(stretch) for stretch, _ in stretches)
    if characters == 0:
        raise ContentError("there is nothing to say")
    if characters != len(spellings):
        raise ContentError(f"{characters} characters but {len(spellings)} syllables")
    syllables = map(parse, spellings)
    return [
        Phrase(_as_spoken(stretch, list(itertools.islice(syllables, len(stretch)))), mark)
        for stretch, mark in stretches
    ]


def _is_mark(sign: str) -> bool:
    return sign.isspace() or sign in "~～" or unicodedata.category(sign).startswith("P")


def _is_chinese(sign: str) -> bool:
    return sign == "〇" or unicodedata.name(sign, "").startswith("CJK UNIFIED")


def _split(text: str) -> list[tuple[str, str]]:
    """The runs of characters, each with the mark that follows it."""
    signs = [sign for sign in text.strip().translate(FULL_WIDTH) if sign not in SILENT_MARKS]
    stretches = []
    for chinese, group in itertools.groupby(signs, _is_chinese):
        run = "".join(group)
        if chinese:
            stretches.append((run, ""))
        elif strange := [sign for sign in run if not _is_mark(sign)]:
            raise ContentError(f'"{strange[0]}" cannot be spoken: write it in Chinese characters')
        elif stretches:
            stretches[-1] = (stretches[-1][0], run.strip()[:1] or " ")
    return stretches


def _as_spoken(text: str, syllables: list[Syllable]) -> tuple[Syllable, ...]:
    written = [syllable.tone for syllable in syllables]
    tones = _raise_thirds([_yi_or_bu(text, written, at) for at in range(len(text))])
    return tuple(replace(syllable, tone=tone) for syllable, tone in zip(syllables, tones))


def _yi_or_bu(text: str, tones: list[int], at: int) -> int:
    """The tone of a character, changed if it is 一 or 不 and was written unchanged."""
    before, after = text[:at], text[at + 1 :]
    if not after or (text[at], tones[at]) not in (("一", 1), ("不", 4)):
        return tones[at]
    if text[at] == "一" and (before.endswith(BEFORE_PLAIN_YI) or after.startswith(AFTER_PLAIN_YI)):
        return 1
    if before[-1:] == after[0] and before[-2:-1] != text[at]:  # 看一看, 好不好; not 一个一个
        return NEUTRAL
    return 2 if tones[at + 1] == 4 or after[0] == "个" else 4


def _raise_thirds(tones: list[int]) -> list[int]:
    """A third tone before a third becomes a second. A long run of them is said in pairs."""
    result = []
    for tone, group in itertools.groupby(tones):
        run = list(group)
        if tone == 3:
            pairs = max(0, len(run) // 2 - 1)
            run = [2, 3] * pairs + [2] * (len(run) - 2 * pairs - 1) + [3]
        result += run
    return result
