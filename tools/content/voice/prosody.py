"""Gives each syllable of a line its pitch, length and loudness."""

from dataclasses import dataclass

from .line import Phrase
from .pinyin import NEUTRAL, Syllable

Contour = list[tuple[float, float]]  # hertz at fractions of the voiced stretch

# Said in full: alone, or at the end of a phrase.
FULL_TONES = {
    1: [(0, 346), (0.2, 350), (1, 350)],
    2: [(0, 262), (0.2, 252), (0.45, 265), (0.92, 365), (1, 370)],
    3: [(0, 240), (0.15, 218), (0.4, 185), (0.55, 185), (0.93, 275), (1, 280)],
    4: [(0, 378), (0.18, 380), (0.5, 305), (0.92, 197), (1, 190)],
}
# Said on the way to another syllable: the third stays low, and the fourth falls half way.
PASSING_TONES = {
    1: [(0, 342), (0.2, 350), (1, 350)],
    2: [(0, 258), (0.3, 250), (0.55, 275), (1, 348)],
    3: [(0, 238), (0.55, 194), (1, 188)],
    4: [(0, 372), (0.2, 376), (1, 238)],
}
NEUTRAL_AFTER = {1: (285, 235), 2: (315, 262), 3: (262, 305), 4: (218, 192), NEUTRAL: (235, 205)}
NEUTRAL_ALONE = (300, 245)

# Seconds from the start of one syllable to the start of the next.
ALONE_SECONDS = {1: 0.54, 2: 0.55, 3: 0.64, 4: 0.46, NEUTRAL: 0.36}
WORD_SECONDS = 0.39
SENTENCE_SECONDS = 0.315
LONGEST_WORD = 4
LAST_LENGTHENING = {1: 1.25, 2: 1.28, 3: 1.42, 4: 1.15, NEUTRAL: 1.25}
NEUTRAL_SHORTENING = 0.62
PAUSES = {**dict.fromkeys("。！？…", 0.5), **dict.fromkeys("、 ", 0.2)}
COMMA_PAUSE = 0.3

# In semitones.
DRIFT_A_SYLLABLE = 0.3
MOST_DRIFT = 2.4
DRIFT_A_PHRASE = 0.4
EXCLAMATION_LIFT = 0.8
QUESTION_LIFT = 2.5

DECIBELS = {1: 0.0, 2: 0.0, 3: -1.5, 4: 0.5, NEUTRAL: -4.5}


@dataclass(frozen=True)
class Gesture:
    """How one syllable is to be said."""

    syllable: Syllable
    contour: Contour
    seconds: float
    decibels: float
    pause: float  # after it; nought within a phrase


def plan(phrases: list[Phrase]) -> list[Gesture]:
    gestures = []
    earlier = 0  # phrases of this sentence
    for phrase in phrases:
        register = -DRIFT_A_PHRASE * min(earlier, 2)
        gestures += [_gesture(phrase, at, register) for at in range(len(phrase.syllables))]
        earlier = 0 if phrase.mark in "。！？" else earlier + 1
    return gestures


def _gesture(phrase: Phrase, at: int, register: float) -> Gesture:
    syllable = phrase.syllables[at]
    last = at == len(phrase.syllables) - 1
    shift = 2 ** ((register + _intonation(phrase, at)) / 12)
    return Gesture(
        syllable,
        [(place, hertz * shift) for place, hertz in _contour(phrase, at, last)],
        _seconds(phrase, syllable.tone, last),
        DECIBELS[syllable.tone],
        PAUSES.get(phrase.mark, COMMA_PAUSE) if last else 0.0,
    )


def _contour(phrase: Phrase, at: int, last: bool) -> Contour:
    tone = phrase.syllables[at].tone
    if tone != NEUTRAL:
        return (FULL_TONES if last else PASSING_TONES)[tone]
    start, end = NEUTRAL_AFTER[phrase.syllables[at - 1].tone] if at else NEUTRAL_ALONE
    if last and phrase.mark == "？":
        end = max(start, end)
    return [(0, start), (1, end)]


def _intonation(phrase: Phrase, at: int) -> float:
    """Semitones by which the phrase's own tune moves a syllable."""
    steps = len(phrase.syllables) - 1
    drift = min(MOST_DRIFT, DRIFT_A_SYLLABLE * steps)
    progress = at / steps if steps else 0.0
    shift = drift * (0.25 - progress)
    if phrase.mark == "？":
        return shift + QUESTION_LIFT * progress**2
    return shift + (EXCLAMATION_LIFT if phrase.mark == "！" else 0.0)


def _seconds(phrase: Phrase, tone: int, last: bool) -> float:
    if len(phrase.syllables) == 1:
        return ALONE_SECONDS[tone]
    is_word = len(phrase.syllables) <= LONGEST_WORD and not phrase.mark
    seconds = WORD_SECONDS if is_word else SENTENCE_SECONDS
    if tone == NEUTRAL:
        seconds *= NEUTRAL_SHORTENING
    return seconds * LAST_LENGTHENING[tone] if last else seconds
