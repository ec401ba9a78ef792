"""Mixes an effect from layers: notes on an instrument, a sound made by sox, or the voice."""

import re
from operator import add

from ..baking import Take, pack, raw_format, run, unpack
from ..errors import ContentError
from ..samples import (
    BLOCK,
    CEILING,
    RATE,
    SPEECH_LEVEL,
    Samples,
    amplitude,
    block_levels,
    count,
    faded,
    level,
    mix_into,
    scaled,
)
from ..voice import say
from .player import Part, play
from .score import read_notes

EFFECT_LEVEL = -4.0  # dB against speech
DEFAULT_TEMPO = 120
INAUDIBLE = amplitude(-42)  # against the loudest moment
REVERB = 25
LAYER = re.compile(
    r"(?:at (?P<times>[\d. ]+?) )?(?:(?P<gain>[-+]\d+)dB )?(?P<source>\w+):(?P<text>.+)", re.DOTALL
)


def make_effect(recipe: dict) -> Take:
    sound: Samples = []
    for text in recipe["layers"]:
        layer = LAYER.fullmatch(text)
        if not layer:
            raise ContentError(f'"{text}" is not a layer')
        samples = _source(layer["source"], layer["text"], recipe.get("tempo", DEFAULT_TEMPO))
        if not any(samples):
            raise ContentError(f'"{text}" is silent')
        samples = scaled(
            samples, amplitude(SPEECH_LEVEL + int(layer["gain"] or 0) - level(samples))
        )
        for time in (layer["times"] or "0").split():
            mix_into(sound, samples, count(float(time)))
    if "then" in recipe:
        command = ["sox", "-R", *raw_format(), "-", *raw_format(), "-", *recipe["then"].split()]
        sound = unpack(run(*command, stdin=pack(_at_level(sound, SPEECH_LEVEL))))
    if "seconds" in recipe:
        sound = faded(sound[: count(recipe["seconds"])], 0, count(recipe["seconds"] / 3))
    return Take(_at_level(trimmed(sound), SPEECH_LEVEL + recipe.get("level", EFFECT_LEVEL)))


def trimmed(sound: Samples, channels: int = 1) -> Samples:
    """The sound without its inaudible tail, and with no click at either end."""
    levels = block_levels(sound)
    floor = max(levels) * INAUDIBLE
    last = max(at for at, block in enumerate(levels) if block >= floor)
    sound = sound[: (last + 2) * BLOCK]
    return faded(sound, count(0.001) * channels, count(0.015) * channels)


def _at_level(sound: Samples, decibels: float) -> Samples:
    """A sharp sound is left quieter rather than blunted."""
    return scaled(sound, min(amplitude(decibels - level(sound)), CEILING / max(map(abs, sound))))


def _source(source: str, text: str, tempo: float) -> Samples:
    if source == "sox":
        return unpack(run("sox", "-R", "-r", RATE, "-n", *raw_format(), "-", *text.split()))
    if source == "say":
        line = say(*text.split(maxsplit=1))
        return unpack(run("opusdec", "--quiet", "--float", "--rate", RATE, line.path, "-"))
    stereo = play([Part(source, read_notes(text)[0], reverb=REVERB)], tempo)
    return list(map(add, stereo[::2], stereo[1::2]))
