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


PITCH_STEP = 0.01


def pitch_track(sound: Sound) -> list[list[tuple[float, float]]]:
    """For each syllable, the time of each voiced frame and its pitch in semitones over 200 Hz."""
    with tempfile.TemporaryDirectory() as folder:
        run("opusdec", "--quiet", sound.path, Path(folder, "sound.wav"))
        Path(folder, "pitch.praat").write_text(PITCH_SCRIPT)
        lines = run("praat_nogui", "--run", Path(folder, "pitch.praat")).splitlines()
    frames = [tuple(map(float, line.split())) for line in lines]
    return [
        [(time, 12 * math.log2(hertz / 200)) for time, hertz in frames if start <= time < end]
        for start, end in sound.syllables
    ]


def pitches(sound: Sound) -> list[list[float]]:
    """For each syllable, its pitch every 10 ms in semitones over 200 Hz."""
    return [[semitones for _, semitones in track] for track in pitch_track(sound)]


def stray_pitch(track: list[tuple[float, float]], leap: float) -> float:
    """The seconds of a syllable's voice that a leap of pitch sets apart from the rest of it.

    A contour moves on by less than `leap` semitones from one frame to the next. Voice on the far
    side of a greater leap from the syllable's longest even run follows some other pitch.
    """
    runs: list[list[float]] = []
    for at, (time, semitones) in enumerate(track):
        if not at or time - track[at - 1][0] > 1.5 * PITCH_STEP:
            runs.append([])
        elif abs(semitones - track[at - 1][1]) > leap:
            runs.append([])
        runs[-1].append(semitones)
    if not runs:
        return 0.0
    main = max(range(len(runs)), key=lambda at: len(runs[at]))
    stray = [
        run
        for at, run in enumerate(runs)
        if at < main
        and abs(run[-1] - runs[at + 1][0]) > leap
        or at > main
        and abs(run[0] - runs[at - 1][-1]) > leap
    ]
    return sum(map(len, stray)) * PITCH_STEP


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
