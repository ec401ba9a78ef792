"""Puts a whole syllable together from the recordings.

They stop in the middle of the vowel, so that as they stand ā, āi, āo, ān and āng sound alike. An
ending is therefore borrowed from a syllable that begins with the same movement of the mouth, with
its pulses in reverse order: yā backwards is āi, and nā backwards is ān. A vowel that is cut very
short, or a syllable that was not recorded, goes on in another syllable with the same final.
"""

import itertools
import math
import random
from collections.abc import Iterator
from dataclasses import dataclass, replace
from os.path import commonprefix

from ..errors import ContentError
from ..samples import RATE, Samples, amplitude, count, faded, mix_into, rms, scaled
from .pinyin import TONELESS, Syllable, parse
from .recordings import SONORANTS, Pulse, Recording, recording, span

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

# The recordings' breath is so faint and brief that tā is near dā, and huā near wā. These are the
# seconds that each consonant needs at least, and its level in dB against the vowel.
CONSONANTS = {
    **dict.fromkeys(("p", "t", "k"), (0.085, -19)),
    **dict.fromkeys(("q", "ch", "c"), (0.11, -17)),
    **dict.fromkeys(("x", "sh", "s"), (0.12, -16)),
    **dict.fromkeys(("j", "zh", "z"), (0.045, -19)),
    "h": (0.1, -20),
    "f": (0.09, -24),
}
RUMBLE_HERTZ = 900
# The hiss of x in these recordings whistles at a pitch of its own, which would be heard before
# the vowel takes up the planned one. It is scrambled in grains so short that no pitch is left.
WHISTLING = ("x",)
GRAIN_SECONDS = 0.0015
GRAIN_REACH = 0.008
MOST_BOOST = amplitude(22)
LONGEST_BREATH = 0.02  # before a vowel or a hum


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
    noise = _consonant(syllable, start.noise)
    return Articulation(noise, start.hum, vowels, _ending(syllable.final, ends_low))


def _consonant(syllable: Syllable, noise: Samples) -> Samples:
    initial = syllable.initial
    if initial in ("", *SONORANTS):
        return faded(noise[-count(LONGEST_BREATH) :], count(LONGEST_BREATH / 2), 0)
    if initial not in CONSONANTS:
        return noise
    seconds, decibels = CONSONANTS[initial]
    if len(noise) < count(seconds / 2):
        others = (found.noise for found in _kin(syllable))
        noise = next((other for other in others if len(other) >= count(seconds / 2)), noise)
    noise = _lengthened(_without_rumble(noise), count(seconds))
    if initial in WHISTLING:
        noise = _scrambled(noise)
    return scaled(noise, min(amplitude(decibels) / rms(noise), MOST_BOOST))


def _without_rumble(noise: Samples) -> Samples:
    share = 1 - math.exp(-2 * math.pi * RUMBLE_HERTZ / RATE)
    rumble = itertools.accumulate(noise, lambda low, sample: low + share * (sample - low))
    return [sample - low for sample, low in zip(noise, rumble)]


def _scrambled(noise: Samples) -> Samples:
    """The noise in short grains, each taken from near its place in a random order, so that it
    keeps its sound and its loudness over time but repeats itself at no pitch."""
    grain, overlap, reach = count(GRAIN_SECONDS), count(GRAIN_SECONDS / 4), count(GRAIN_REACH)
    steps = random.Random(1)
    result: Samples = []
    for at in range(0, len(noise) - grain, grain - overlap):
        start = min(max(0, at + steps.randint(-reach, reach)), len(noise) - grain)
        piece = noise[start : start + grain]
        mix_into(result, faded(piece[:: steps.choice((1, -1))], overlap, overlap), at)
    return result


def _lengthened(noise: Samples, length: int) -> Samples:
    """Draws noise out by going back and forth in it, by uneven steps so that it does not buzz."""
    steps = random.Random(0)
    while len(noise) < length:
        turn = int(len(noise) * steps.uniform(0.55, 0.8))
        back = noise[int(turn * steps.uniform(0.6, 0.8)) : turn]
        noise = noise[:turn] + back[::-1] + back + noise[turn:]
    return noise


def _first(pulses: list[Pulse], seconds: float) -> list[Pulse]:
    return [pulse for pulse in pulses if abs(pulse.time - pulses[0].time) <= seconds]


def _kin(syllable: Syllable) -> Iterator[Recording]:
    """The recordings with the same initial, those that begin most like this syllable first."""

    def likeness(other: Syllable) -> tuple[int, bool]:
        front_vowels = syllable.final[:1] == "ü" and other.final == "i"
        return len(commonprefix([syllable.final, other.final])), front_vowels

    kin = [other for other in TONELESS if other.initial == syllable.initial]
    for other in sorted(kin, key=likeness, reverse=True):
        if found := recording(replace(other, tone=syllable.tone)):
            yield found


def _borrowed_start(syllable: Syllable) -> Recording:
    if found := next(_kin(syllable), None):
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
