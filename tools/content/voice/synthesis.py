"""Overlap-add synthesis: lays recorded pulses out anew, at the planned pitch and pace."""

import bisect
import math
from dataclasses import dataclass, replace

from ..baking import Take
from ..samples import (
    RATE,
    SPEECH_LEVEL,
    Samples,
    along,
    amplitude,
    count,
    faded,
    level,
    levelled,
    mix_into,
    scaled,
)
from .articulation import Articulation, articulate
from .prosody import Contour, Gesture
from .recordings import SONORANTS, Pulse, span

STOPS = ("b", "p", "d", "t", "g", "k", "j", "q", "zh", "ch", "z", "c")
LOW_PITCH = 290

# In seconds.
MARGIN = 0.04  # of silence at each end of a line
CLOSURE = 0.03  # of silence before a stop
NOISE_OVERLAP = 0.002  # of a consonant with its vowel
BLEND = 0.05  # from one recording into the next
PITCH_GLIDE = 0.06  # from one syllable into the next, where the voice runs on
RELEASE = 0.11  # of the voice before a pause

# As shares of a syllable, and of what its consonant leaves of it.
MOST_NOISE = 0.33
MOST_HUM = 0.18
LEAST_VOICE = 0.65
ENDING_SHARE = 0.38

JUNCTURE = 0.55  # loudness between two syllables where the voice runs on


@dataclass(frozen=True)
class Stretch:
    """Recorded pulses spread over a time of the syllable."""

    pulses: list[Pulse]
    start: float
    seconds: float
    settles: bool = False  # moves at its own pace at first, and takes up the slack later

    def wave_at(self, time: float) -> Samples:
        """The pulse for a time, between its neighbours so that none is merely repeated."""
        progress = min(max((time - self.start) / self.seconds, 0.0), 1.0)
        if self.settles:
            progress = 1 - (1 - progress) ** min(2, max(1, self.seconds / span(self.pulses)))
        offsets = [abs(pulse.time - self.pulses[0].time) for pulse in self.pulses]
        offset = progress * offsets[-1]
        at = min(bisect.bisect_right(offsets, offset), len(offsets) - 1)
        share = (offset - offsets[at - 1]) / (offsets[at] - offsets[at - 1])
        return _blend(self.pulses[at - 1].wave, self.pulses[at].wave, share)


def speak(gestures: list[Gesture]) -> Take:
    track: Samples = []
    times = []
    now = MARGIN
    for before, gesture, after in zip([None, *gestures], gestures, [*gestures[1:], None]):
        parts = articulate(gesture.syllable, gesture.contour[-1][1] < LOW_PITCH)
        start = now
        gain = amplitude(gesture.decibels)
        runs_in = _runs_on(before, gesture)
        if not runs_in:
            noise = _shortened(parts.noise, count(gesture.seconds * MOST_NOISE))
            if gesture.syllable.initial in STOPS and before and not before.pause:
                now += CLOSURE
            mix_into(track, scaled(noise, gain), count(now))
            now += max(0.0, len(noise) / RATE - NOISE_OVERLAP)
        seconds = max(gesture.seconds - (now - start), gesture.seconds * LEAST_VOICE)
        stretches = _lay_out(parts, seconds, gesture.seconds * MOST_HUM)
        pitch = _pitch(gesture.contour, stretches, before.contour[-1][1] if runs_in else None)
        loudness = _loudness(seconds, runs_in, _runs_on(gesture, after), gesture.pause > 0)
        voice, seconds = _voice(stretches, pitch, loudness)
        mix_into(track, scaled(voice, gain / amplitude(level(voice))), count(now - MARGIN))
        now += seconds
        times.append((round(start, 3), round(now, 3)))
        now += gesture.pause if after else MARGIN
    mix_into(track, [], count(now))
    return Take(levelled(track, SPEECH_LEVEL), syllables=times)


def _runs_on(first: Gesture | None, second: Gesture | None) -> bool:
    """Whether the voice goes unbroken from one syllable into the next."""
    if not first or not second or first.pause:
        return False
    return second.syllable.initial in ("", *SONORANTS)


def _shortened(noise: Samples, length: int) -> Samples:
    """Cuts from the middle, which keeps both the burst and the passage into the vowel."""
    overlap = count(0.008)
    if len(noise) <= length + overlap:
        return noise
    half = length // 2
    result = faded(noise[: half + overlap], 0, overlap)
    mix_into(result, faded(noise[-half:], overlap, 0), half)
    return result


def _lay_out(parts: Articulation, seconds: float, most_hum: float) -> list[Stretch]:
    hum = min(span(parts.hum), most_hum)
    stretches = [Stretch(parts.hum, 0.0, hum)] if hum else []
    ending = (seconds - hum) * ENDING_SHARE if parts.ending else 0.0
    now, vowel_end = hum, seconds - ending
    for pulses in parts.vowels[:-1]:
        stretches.append(Stretch(pulses, now, min(span(pulses), (vowel_end - now) / 2)))
        now += stretches[-1].seconds
    stretches.append(Stretch(parts.vowels[-1], now, vowel_end - now, settles=True))
    if ending:
        stretches.append(Stretch(parts.ending, vowel_end, ending))
    if hum:  # a hum and its vowel are one recording, and need no blending
        stretches[0] = replace(stretches[0], pulses=parts.hum + parts.vowels[0][:1])
    return stretches


def _pitch(contour: Contour, stretches: list[Stretch], previous: float | None) -> Contour:
    """The contour over seconds, reached from the pitch of the syllable before."""
    seconds = stretches[-1].start + stretches[-1].seconds
    points = [(place * seconds, hertz) for place, hertz in contour]
    if previous is None:
        return points
    reached = (PITCH_GLIDE, along(points, PITCH_GLIDE))
    return [(0.0, previous), reached, *(point for point in points if point[0] > PITCH_GLIDE)]


def _loudness(seconds: float, runs_in: bool, runs_out: bool, last: bool) -> Contour:
    rise = [(0.0, JUNCTURE), (0.04, 1.0)] if runs_in else [(0.0, 0.5), (0.015, 1.0)]
    if last:
        release = min(RELEASE, seconds * 0.4)
        return [*rise, (seconds - release, 0.85), (seconds - release / 3, 0.5), (seconds, 0.0)]
    return [*rise, (seconds - 0.035, 0.9), (seconds, JUNCTURE if runs_out else 0.1)]


def _voice(stretches: list[Stretch], pitch: Contour, loudness: Contour) -> tuple[Samples, float]:
    """The voiced part of a syllable after a margin, and the time at which its next pulse is due."""
    voice: Samples = []
    time = 0.0
    while time < loudness[-1][0]:
        wave = _wave_at(stretches, time)
        period = 1 / along(pitch, time)
        # Pulses set further apart than they were recorded must each carry more power.
        gain = along(loudness, time) * math.sqrt(period * RATE * 2 / len(wave))
        mix_into(voice, scaled(wave, gain), count(MARGIN + time) - len(wave) // 2)
        time += period
    return voice, time


def _wave_at(stretches: list[Stretch], time: float) -> Samples:
    for stretch, following in zip(stretches, stretches[1:]):
        if stretch.pulses[-1] is following.pulses[0]:
            if time < following.start:
                return stretch.wave_at(time)
            continue
        blend = min(BLEND, stretch.seconds, following.seconds)
        share = (time - following.start) / blend + 0.5
        if share <= 0:
            return stretch.wave_at(time)
        if share < 1:
            return _blend(stretch.wave_at(time), following.wave_at(time), share)
    return stretches[-1].wave_at(time)


def _blend(first: Samples, second: Samples, share: float) -> Samples:
    """A mixture of two pulses about their centres, with `share` of the second."""
    if len(first) < len(second):
        first, second, share = second, first, 1 - share
    padding = [0.0] * ((len(first) - len(second)) // 2)
    return [a + (b - a) * share for a, b in zip(first, padding + second + padding)]
