"""Measures baked sounds from their files, as a listener would get them."""

import math
import tempfile
from pathlib import Path

from tools.content.baking import pack, raw_format, run, unpack
from tools.content.samples import RATE, rms
from tools.content.sound import Sound

PITCH_SCRIPT = """
Read from file: "sound.wav"
To Pitch: 0.01, 120, 550
frames = Get number of frames
for i to frames
    time = Get time from frame number: i
    hertz = Get value in frame: i, "Hertz"
    if hertz <> undefined
        appendInfoLine: time, " ", hertz
    endif
endfor
"""


def decode(sound: Sound) -> list[float]:
    """Its samples, interleaved if it is stereo."""
    return unpack(run("opusdec", "--quiet", "--float", "--rate", RATE, sound.path, "-"))


def pitches(sound: Sound) -> list[list[float]]:
    """For each syllable, its pitch every 10 ms in semitones over 200 Hz."""
    with tempfile.TemporaryDirectory() as folder:
        run("opusdec", "--quiet", sound.path, Path(folder, "sound.wav"))
        Path(folder, "pitch.praat").write_text(PITCH_SCRIPT)
        lines = run("praat_nogui", "--run", Path(folder, "pitch.praat")).splitlines()
    frames = [tuple(map(float, line.split())) for line in lines]
    return [
        [12 * math.log2(hertz / 200) for time, hertz in frames if start <= time < end]
        for start, end in sound.syllables
    ]


def heard_tone(pitch: list[float]) -> int | None:
    """The tone that a syllable's pitch has the shape of, when it is said in full."""
    start, middle, end = (pitch[int(len(pitch) * place)] for place in (0.2, 0.5, 0.93))
    if min(start, middle, end) > 8 and max(start, middle, end) - min(start, middle, end) < 1:
        return 1
    if middle > 2.5 and middle > start - 1 and end - start > 4:
        return 2
    if middle < 0.5 and start - middle > 1 and end - middle > 4:
        return 3
    if start - middle > 1.5 and middle - end > 4:
        return 4
    return None


def band_level(samples: list[float], low: int, high: int) -> float:
    """The share of the sound between two frequencies, in dB."""
    command = ["sox", *raw_format(), "-", *raw_format(), "-", "sinc", "-t", 50, f"{low}-{high}"]
    return 20 * math.log10(rms(unpack(run(*command, stdin=pack(samples)))) / rms(samples))
