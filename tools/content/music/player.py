"""Plays notes through FluidSynth."""

import struct
import tempfile
from dataclasses import dataclass
from pathlib import Path

from ..baking import run, unpack
from ..errors import ContentError
from ..samples import RATE, Samples
from .instruments import DRUM_KIT, PROGRAMS
from .score import Note

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
SETTINGS = (
    "synth.dynamic-sample-loading=1",
    "synth.chorus.active=0",
    "synth.reverb.room-size=0.55",
    "synth.reverb.damp=0.4",
    "synth.reverb.level=0.7",
)
TAIL_SECONDS = 4  # for the last notes and the room to die away
TICKS = 960  # to a beat
LEGATO = 0.95
BEND_RANGE = 24  # semitones
BEND_STEP = 8  # ticks

DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM, BEND = 0x80, 0x90, 0xB0, 0xC0, 0xE0
VOLUME, PAN, REVERB = 7, 10, 91
SET_BEND_RANGE = ((101, 0), (100, 0), (6, BEND_RANGE))

Event = tuple[int, bytes]


@dataclass(frozen=True)
class Part:
    instrument: str
    notes: list[Note]
    volume: int = 100  # 0 to 127
    pan: float = 0.0  # -1, left, to 1
    reverb: int = 50  # 0 to 127


def play(parts: list[Part], tempo: float) -> Samples:
    """The parts together, in interleaved stereo, with their tail."""
    if not SOUND_FONT.exists():
        raise ContentError("fluid-soundfont-gm is not installed: run tools/setup.sh")
    with tempfile.TemporaryDirectory() as folder:
        score, sound = Path(folder, "score.mid"), Path(folder, "sound.raw")
        score.write_bytes(_midi_file(parts, tempo))
        options = f"-niq -g 0.5 -r {RATE} -T raw -O float".split()
        settings = [word for setting in SETTINGS for word in ("-o", setting)]
        run("fluidsynth", *options, *settings, "-F", sound, SOUND_FONT, score)
        return unpack(sound.read_bytes())


def _midi_file(parts: list[Part], tempo: float) -> bytes:
    free = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    events = [(0, b"\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big"))]
    for part in parts:
        events += _part_events(part, DRUM_CHANNEL if part.instrument == DRUM_KIT else next(free))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + round(TAIL_SECONDS * tempo / 60 * TICKS), b"\xff\x2f\x00"))
    ticks = [0, *(tick for tick, _ in events)]
    track = b"".join(_delay(tick - last) + data for last, (tick, data) in zip(ticks, events))
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS, b"MTrk", len(track)) + track


def _part_events(part: Part, channel: int) -> list[Event]:
    if part.instrument not in PROGRAMS:
        raise ContentError(f'"{part.instrument}" is none of {", ".join(PROGRAMS)}')
    controls = ((VOLUME, part.volume), (PAN, round(64 + 63 * part.pan)), (REVERB, part.reverb))
    events = [(0, bytes([PROGRAM | channel, PROGRAMS[part.instrument]]))]
    events += [(0, bytes([CONTROL | channel, *pair])) for pair in controls + SET_BEND_RANGE]
    for note in part.notes:
        start, length = round(note.start * TICKS), round(note.length * LEGATO * TICKS)
        for tick in range(0, length, BEND_STEP) if note.slide else [0]:
            events.append((start + tick, _bend(channel, note.slide * tick / length)))
        events.append((start, bytes([NOTE_ON | channel, note.key, note.velocity])))
        events.append((start + length, bytes([NOTE_OFF | channel, note.key, 0])))
    return events


def _bend(channel: int, semitones: float) -> bytes:
    if abs(semitones) > BEND_RANGE:
        raise ContentError(f"a slide can span {BEND_RANGE} semitones at most")
    high, low = divmod(8192 + round(8191 * semitones / BEND_RANGE), 128)
    return bytes([BEND | channel, low, high])


def _delay(ticks: int) -> bytes:
    """MIDI's variable-length number."""
    groups = [ticks & 0x7F]
    while ticks := ticks >> 7:
        groups.insert(0, ticks & 0x7F | 0x80)
    return bytes(groups)
