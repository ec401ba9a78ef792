"""The recorded syllables, each cut into its consonant and the single pulses of its voice."""

import functools
import math
import statistics
from dataclasses import dataclass
from operator import mul, sub

from ..samples import BLOCK, RATE, Samples, block_levels, count, faded, rms, scaled
from .analysis import analysed
from .pinyin import Syllable

# The tones to try for each tone, nearest in pitch first.
STAND_INS = {1: (1, 2, 4, 3, 5), 2: (2, 4, 1, 3, 5), 3: (3, 4, 2, 1, 5), 4: (4, 2, 1, 3, 5)}
SONORANTS = ("m", "n", "l", "r")

FADING_END = 0.015
THIRD_TONE_END = 0.055  # where the pitch of the third-tone recordings leaps up
LONGEST_GAP = 0.02  # between two pulses of one voiced stretch
SHORTEST_VOICE = 0.04
FAINTEST_VOICE = 0.015
LONGEST_LOSS = 0.05  # of pulses at the end; more shows a voice that breaks
CONSONANT_FLOOR = 0.004  # against the vowel
BREATH = 0.12  # against the vowel: a consonant as loud as twice this holds voice
FAINTEST_PULSE = 0.02  # against the vowel; fainter ones are breath
HISS = 0.5  # so bright a pulse is not voice
STEADY_PULSES = 3  # of voice in a row, for a lone one in hiss may look like voice
EVENING = 0.5  # how far the loudness of the pulses is evened out, from 0 to 1


@dataclass(frozen=True)
class Pulse:
    time: float
    wave: Samples  # two periods under a window, scaled so that a vowel has about unit power


@dataclass(frozen=True)
class Recording:
    noise: Samples  # the voiceless consonant
    hum: list[Pulse]  # the voiced consonant
    vowel: list[Pulse]


def span(pulses: list[Pulse]) -> float:
    return abs(pulses[-1].time - pulses[0].time) if pulses else 0.0


@functools.lru_cache(maxsize=256)
def recording(syllable: Syllable) -> Recording | None:
    """The syllable in its own tone or else the nearest, if any recording of it is sound."""
    for tone in STAND_INS[min(syllable.tone, 4)]:
        analysis = analysed(syllable.zhuyin, tone)
        if analysis and (found := _cut(*analysis, tone, syllable.initial)):
            return found
    return None


def _cut(samples: Samples, times: list[float], tone: int, initial: str) -> Recording | None:
    end = len(samples) / RATE - (THIRD_TONE_END if tone == 3 else FADING_END)
    times = _voiced_stretch([time for time in times if FADING_END < time < end])
    if not times or times[-1] - times[0] < SHORTEST_VOICE or end - times[-1] > LONGEST_LOSS:
        return None
    marks = _on_peaks(samples, [count(time) for time in times])
    loudest = max(block_levels(samples[marks[0] : marks[-1]]))
    if loudest < FAINTEST_VOICE:
        return None
    samples = scaled(samples, 1 / loudest)
    if initial not in ("", *SONORANTS):
        marks = marks[_voice_onset(samples, marks) :]
    if marks[-1] - marks[0] < count(SHORTEST_VOICE) or _holds_voice(samples[: marks[0]]):
        return None
    pulses = [_pulse(samples, marks, at) for at in range(len(marks))]
    opening = _mouth_opening(pulses) if initial in SONORANTS else 0
    return Recording(_noise(samples[: marks[0]]), pulses[:opening], pulses[opening:])


def _voiced_stretch(times: list[float]) -> list[float]:
    """The longest unbroken run of pulses. Stray ones are found in hissing consonants."""
    runs = [times[:1]]
    for earlier, time in zip(times, times[1:]):
        if time - earlier > LONGEST_GAP:
            runs.append([])
        runs[-1].append(time)
    return max(runs, key=len)


def _on_peaks(samples: Samples, marks: list[int]) -> list[int]:
    """Moves all marks alike onto the wave's peak, so that two recordings mix in phase."""
    reach = min(map(sub, marks[1:], marks)) // 2
    shift = max(range(-reach, reach), key=lambda by: sum(samples[mark + by] for mark in marks))
    return [mark + shift for mark in marks]


def _brightness(wave: Samples) -> float:
    return rms(list(map(sub, wave[1:], wave)))


def _holds_voice(consonant: Samples) -> bool:
    """Whether the pulses were lost at the start of the vowel."""
    blocks = (consonant[at : at + BLOCK] for at in range(0, len(consonant) - BLOCK, BLOCK))
    return any(rms(block) > max(2 * BREATH, 4 * _brightness(block)) for block in blocks)


def _voice_onset(samples: Samples, marks: list[int]) -> int:
    """The first mark that is on the voice, for Praat finds a pitch in some breath and hiss too.

    The faint pulses with which the voice sets in are its own: left in the consonant, they would
    keep the pitch of the recording before the vowel takes up the one that is planned.
    """
    voiced = [
        rms(period) > FAINTEST_PULSE and _brightness(period) < HISS * rms(period)
        for period in (samples[start:end] for start, end in zip(marks, marks[1:]))
    ]
    for at in range(len(voiced)):
        if all(voiced[at : at + STEADY_PULSES]):
            return at
    return len(marks) - 1


@functools.cache
def _window(period: int) -> Samples:
    return [0.5 - 0.5 * math.cos(math.pi * i / period) for i in range(2 * period)]


def _pulse(samples: Samples, marks: list[int], at: int) -> Pulse:
    near = marks[max(0, at - 2) : at + 3]
    period = statistics.median_low(map(sub, near[1:], near))
    stretch = samples[marks[at] - period : marks[at] + period]
    gain = max(rms(stretch), 0.1) ** -EVENING
    return Pulse(marks[at] / RATE, scaled(list(map(mul, stretch, _window(period))), gain))


def _mouth_opening(pulses: list[Pulse]) -> int:
    """The pulse at which a hum becomes a vowel: where the high overtones come in."""
    brightness = [_brightness(pulse.wave) for pulse in pulses]
    halfway = (min(brightness[2:]) + max(brightness[2:])) / 2
    opening = next(at for at in range(2, len(pulses)) if brightness[at] >= halfway)
    return min(opening, len(pulses) * 2 // 3)


def _noise(samples: Samples) -> Samples:
    """What comes before the voice, without the silence at its start."""
    step = count(0.004)
    levels = block_levels(samples, step)
    first = next((at for at, level in enumerate(levels) if level > CONSONANT_FLOOR), len(levels))
    return faded(samples[max(0, first - 1) * step :], step, step // 2)
