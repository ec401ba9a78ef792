"""Arranges a tune from its melody, chords and patterns, and closes it into a loop."""

from dataclasses import replace

from ..baking import Take
from ..errors import ContentError
from ..samples import SPEECH_LEVEL, Samples, count, levelled, mix_into
from .effects import trimmed
from .player import Part, play
from .score import Note, chord_keys, read_notes

CHANNELS = 2
MUSIC_LEVEL = -15.0  # dB against speech
OFFBEAT_SOFTENING = 0.86
WEAK_BEAT_SOFTENING = 0.93


def make_tune(recipe: dict) -> Take:
    chords, bar, tempo = recipe["chords"].split(), recipe["beats"], recipe["tempo"]
    sound = play([_part(part, chords, bar) for part in recipe["parts"]], tempo)
    if recipe.get("loop", True):
        sound = _folded(sound, count(len(chords) * bar * 60 / tempo) * CHANNELS)
    else:
        sound = trimmed(sound, CHANNELS)
    return Take(levelled(sound, SPEECH_LEVEL + recipe.get("level", MUSIC_LEVEL)), CHANNELS)


def _part(recipe: dict, chords: list[str], bar: int) -> Part:
    first, last = recipe.get("bars", (1, len(chords)))
    if "pattern" in recipe:
        notes = []
        for number in range(first - 1, last):
            keys = chord_keys(chords[number], recipe.get("lowest", "C3"))
            notes += _moved(read_notes(recipe["pattern"], bar, keys)[0], number * bar)
    else:
        notes, beats = read_notes(recipe["notes"], bar)
        if beats != (last - first + 1) * bar:
            raise ContentError(f"the {recipe['instrument']} does not fill bars {first} to {last}")
        notes = _moved(notes, (first - 1) * bar)
    mixing = {name: recipe[name] for name in ("volume", "pan", "reverb") if name in recipe}
    return Part(recipe["instrument"], [_accented(note, bar) for note in notes], **mixing)


def _moved(notes: list[Note], beats: int) -> list[Note]:
    return [replace(note, start=note.start + beats) for note in notes]


def _accented(note: Note, bar: int) -> Note:
    """Leans on the first beat of the bar, as a player would."""
    if note.start % bar == 0:
        return note
    softening = OFFBEAT_SOFTENING if note.start % 1 else WEAK_BEAT_SOFTENING
    return replace(note, velocity=round(note.velocity * softening))


def _folded(sound: Samples, length: int) -> Samples:
    """What rings on after the end is heard under the start, as if the tune had gone on."""
    loop = sound[:length]
    mix_into(loop, sound[length : 2 * length], 0)
    return loop
