"""Puts a whole syllable together from the recordings.

They stop in the middle of the vowel, so that as they stand ā, āi, āo, ān and āng sound alike. An
ending is therefore borrowed from a syllable that begins with the same movement of the mouth, with
its pulses in reverse order: yā backwards is āi, and nā backwards is ān. A vowel that is cut very
short, or a syllable that was not recorded, goes on in another syllable with the same final.
"""

from dataclasses import dataclass, replace
from os.path import commonprefix

from ..errors import ContentError
from ..samples import Samples
from .pinyin import TONELESS, Syllable, parse
from .recordings import Pulse, Recording, recording, span

# The syllable whose beginning, reversed, ends each final.
ENDINGS = {
    final: parse(donor)
    for donor, finals in {
        "ya": "ai uai",
        "ye": "ei uei",
        "wa": "ao iao",
        "wo": "ou iou",
        "na": "an uan",
        "nei": "ian üan",
        "ne": "en uen",
        "ni": "in ün",
        "meng": "ang iang uang eng ueng ing ong iong",
        "re": "er",
    }.items()
    for final in finals.split()
}
GLIDE_SECONDS = 0.14
CLOSING_SECONDS = 0.05  # of the vowel next to a hum
HUM_SECONDS = 0.07
FULL_VOWEL_SECONDS = 0.12
BORROWED_VOWEL_SECONDS = 0.025  # of a syllable that lends only its consonant
# Consonants that are brief and leave the most of a recording to its vowel.
BRIEF_INITIALS = ("", "b", "d", "g", "j", "zh", "z", "l")


@dataclass(frozen=True)
class Articulation:
    noise: Samples
    hum: list[Pulse]
    vowels: list[list[Pulse]]  # each runs into the next
    ending: list[Pulse]


def articulate(syllable: Syllable, ends_low: bool) -> Articulation:
    start = recording(syllable) or _borrowed_start(syllable)
    vowels = [start.vowel]
    if span(start.vowel) < FULL_VOWEL_SECONDS and (rest := _rest_of_vowel(syllable, start)):
        vowels.append(rest)
    return Articulation(start.noise, start.hum, vowels, _ending(syllable.final, ends_low))


def _first(pulses: list[Pulse], seconds: float) -> list[Pulse]:
    return [pulse for pulse in pulses if abs(pulse.time - pulses[0].time) <= seconds]


def _borrowed_start(syllable: Syllable) -> Recording:
    """The consonant of the recorded syllable that begins most like this one."""

    def likeness(other: Syllable) -> tuple[int, bool]:
        front_vowels = syllable.final[:1] == "ü" and other.final == "i"
        return len(commonprefix([syllable.final, other.final])), front_vowels

    kin = [other for other in TONELESS if other.initial == syllable.initial]
    for other in sorted(kin, key=likeness, reverse=True):
        if found := recording(replace(other, tone=syllable.tone)):
            return replace(found, vowel=_first(found.vowel, BORROWED_VOWEL_SECONDS))
    raise ContentError(f'there is no recording from which to make "{syllable.letters}"')


def _rest_of_vowel(syllable: Syllable, start: Recording) -> list[Pulse]:
    final = "iong" if syllable.final == "io" else syllable.final
    for initial in BRIEF_INITIALS:
        if not any((other.initial, other.final) == (initial, final) for other in TONELESS):
            continue
        if not final and (initial == "zh") != (syllable.initial in ("zh", "ch", "sh", "r")):
            continue  # zhi and zi have different vowels
        found = recording(Syllable(initial, final, syllable.tone))
        if found and span(found.vowel) > FULL_VOWEL_SECONDS:
            said = _first(found.vowel, span(start.vowel))
            return found.vowel[min(len(said), len(found.vowel) - 2) :]
    return []


def _ending(final: str, low: bool) -> list[Pulse]:
    if final not in ENDINGS:
        return []
    donor = recording(replace(ENDINGS[final], tone=4 if low else 2))
    if not donor.hum:
        return _first(donor.vowel, GLIDE_SECONDS)[::-1]
    hum = _first(donor.hum[::-1], HUM_SECONDS)
    if final.endswith("ng"):  # no syllable begins so; the hum alone, for the lips must not close
        return hum[len(hum) // 4 :]
    return _first(donor.vowel, CLOSING_SECONDS)[::-1] + hum
