"""Arithmetic on sound held as a list of samples between -1 and 1."""

import math
from operator import add, mul

RATE = 48000
SPEECH_LEVEL = -19.0  # dB under full scale; music and effects are set against it
CEILING = 0.8  # leaves room for the encoder's overshoot
KNEE = 0.6  # peaks above this are rounded off
BLOCK = RATE // 50
QUIET = 0.1  # a block this far under the loudest is a pause, and does not count to the level

Samples = list[float]


def count(seconds: float) -> int:
    return round(seconds * RATE)


def amplitude(decibels: float) -> float:
    return 10 ** (decibels / 20)


def rms(samples: Samples) -> float:
    return math.sqrt(sum(map(mul, samples, samples)) / len(samples)) if samples else 0.0


def block_levels(samples: Samples, size: int = BLOCK) -> list[float]:
    return [rms(samples[at : at + size]) for at in range(0, len(samples), size)]


def level(samples: Samples) -> float:
    """The level in dB of the stretches that sound."""
    blocks = block_levels(samples)
    floor = max(blocks) * QUIET
    return 20 * math.log10(max(rms([block for block in blocks if block >= floor]), 1e-9))


def scaled(samples: Samples, gain: float) -> Samples:
    return [sample * gain for sample in samples]


def levelled(samples: Samples, decibels: float) -> Samples:
    """The sound at the given level, with no peak above the ceiling."""
    room = CEILING - KNEE
    return [
        x if -KNEE < x < KNEE else math.copysign(KNEE + room * math.tanh((abs(x) - KNEE) / room), x)
        for x in scaled(samples, amplitude(decibels - level(samples)))
    ]


def faded(samples: Samples, rise: int, fall: int) -> Samples:
    """The sound eased in and out over so many samples."""
    result = list(samples)
    for length, index_of in ((rise, lambda i: i), (fall, lambda i: -1 - i)):
        length = min(length, len(result))
        for i in range(length):
            result[index_of(i)] *= 0.5 - 0.5 * math.cos(math.pi * i / length)
    return result


def mix_into(track: Samples, samples: Samples, at: int) -> None:
    """Adds a sound to a track, which grows to hold it."""
    end = at + len(samples)
    track.extend([0.0] * (end - len(track)))
    track[at:end] = map(add, track[at:end], samples)


def along(points: list[tuple[float, float]], x: float) -> float:
    """The height at `x` of the line through the points, which is level beyond its ends."""
    if x <= points[0][0]:
        return points[0][1]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x < x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return points[-1][1]
