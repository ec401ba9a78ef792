"""Reads the notation of scores, which docs/sound.md describes."""

import re
from collections.abc import Callable
from dataclasses import dataclass
from fractions import Fraction

from ..errors import ContentError
from .instruments import DRUMS

STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_KINDS = {"": (0, 4, 7), "m": (0, 3, 7), "sus2": (0, 2, 7), "sus4": (0, 5, 7)}
DEFAULT_VELOCITY = 90
REST = "-"


@dataclass(frozen=True)
class Note:
    start: Fraction  # in beats
    length: Fraction
    key: int
    velocity: int
    slide: int = 0  # semitones over its length


def key_of(name: str) -> int:
    """The MIDI key of a note such as "F#4", or of a drum."""
    if name in DRUMS:
        return DRUMS[name]
    match = re.fullmatch(r"([A-G])([#b]?)([0-8])", name)
    if not match:
        raise ContentError(f'"{name}" is not a note')
    return 12 * (int(match[3]) + 1) + STEPS[match[1]] + ACCIDENTALS[match[2]]


def chord_keys(chord: str, lowest: str) -> Callable[[str], int]:
    """Reads 1, 2, 3, 4… as the notes of a chord upwards, from its first root at or over `lowest`."""
    match = re.fullmatch(r"([A-G][#b]?)(.*)", chord)
    if not match or match[2] not in CHORD_KINDS:
        raise ContentError(f'"{chord}" is not a chord')
    root = key_of(lowest) + (key_of(f"{match[1]}4") - key_of(lowest)) % 12

    def key_of_place(place: str) -> int:
        if not place.isdigit():
            return key_of(place)
        octave, member = divmod(int(place) - 1, 3)
        return root + 12 * octave + CHORD_KINDS[match[2]][member]

    return key_of_place


def read_notes(
    text: str, bar: int | None = None, keys: Callable[[str], int] = key_of
) -> tuple[list[Note], Fraction]:
    """The notes of a score and its length. With `bar`, each bar must have so many beats."""
    notes = []
    now, length, velocity = Fraction(0), Fraction(1), DEFAULT_VELOCITY
    for number, measure in enumerate(text.strip().strip("|").split("|"), 1):
        for word in measure.split():
            if re.fullmatch(r"v\d+", word):
                velocity = min(int(word[1:]), 127)
                continue
            sounds, _, written_length = word.partition(":")
            length = _length(written_length) if written_length else length
            for sound in sounds.split("+") if sounds != REST else ():
                first, _, last = sound.partition(">")
                slide = keys(last) - keys(first) if last else 0
                notes.append(Note(now, length, keys(first), velocity, slide))
            now += length
        if bar and now != number * bar:
            raise ContentError(f'bar {number}, "{measure.strip()}", does not have {bar} beats')
    return notes, now


def _length(text: str) -> Fraction:
    try:
        if (length := Fraction(text)) > 0:
            return length
    except (ValueError, ZeroDivisionError):
        pass
    raise ContentError(f'"{text}" is not a length in beats')
