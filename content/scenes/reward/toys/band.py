"""Toy 6: a band of eleven animals. All play in one pentatonic scale, so any of them go together."""

from content.kit import backdrops, motions, svg
from content.kit.palette import CHEERFUL, PURPLE, SHINE, shade, tint
from tools.content.music import notes
from tools.content.scene import Box, Clip, Motion, picture

from .animals import NECK, SHOULDERS, Animal
from .frame import float_off, guide, note, toy

_BEAT = 12  # frames
_BEATS = 4
_BACK_ROW = [(172 + 136 * n, 410) for n in range(6)]
_FRONT_ROW = [(160 + 176 * n, 700) for n in range(5)]

# An animal, the picture of its instrument, the instrument and its phrase.
_PLAYERS = (
    (Animal("rabbit-face", "#DADADA"), "trumpet", "trumpet", "C5:1/2 C5 E5 G5 C6:1 G5"),
    (Animal("fox", "#FF7A2E"), "saxophone", "saxophone", "E4:1/2 G4 A4:1 G4:1/2 E4 C4:1"),
    (Animal("lion", "#F5B93C"), "violin", "violin", "G5:1 A5:1/2 G5 E5:1 G5"),
    (Animal("mouse-face", "#C4C4C4"), "flute", "flute", "C6:1/2 D6 E6 D6 C6 A5 C6:1"),
    (Animal("koala", "#ABABAB"), "bell", "glockenspiel", "G6:1 E6 G6 C7"),
    (Animal("frog", "#B5CF2E"), "banjo", "banjo", "C4:1/2 G4 E4 G4 A4 G4 C5:1"),
    (Animal("monkey-face", "#B98552"), "maracas", "drums", "shaker+conga:1/2 shaker shaker+conga:1 shaker+conga:1/2 shaker shaker+conga:1"),
    (Animal("cat-face", "#FFC22E"), "musical-keyboard", "piano", "C5:1/2 D5 E5 G5 A5 G5 C5+E5+G5:1"),
    (Animal("bear", "#8A6254"), "drum", "drums", "kick:1 snare kick:1/2 kick snare:1"),
    (Animal("pig-face", "#FFC9B3"), "accordion", "accordion", "C4+E4+G4:1 G3 C4+E4+A4 C4+E4+G4"),
    (Animal("tiger-face", "#FF9A2E"), "guitar", "guitar", "C3:1/2 G3 C4 E4 G4 E4 C3+G3+E4:1"),
)  # fmt: skip


def _player(animal: Animal, instrument: str, playing: bool) -> Clip:
    def beat(motion: Motion) -> Motion | None:
        return motion if playing else None

    clip = Clip(frames=_BEAT * _BEATS + 1).stop(_BEAT * _BEATS + 1) if playing else Clip()
    clip.add(animal.body())
    clip.add(animal.head(), at=NECK, motion=beat(motions.sway(10, 1, 2 * _BEAT, _BEATS // 2)))
    for side, (x, y) in zip((-1, 1), SHOULDERS):
        strum = motions.sway(26, 1, _BEAT, _BEATS)
        clip.add(animal.arm(), at=(x + 8 * side, y), rotation=12 * side, motion=beat(strum))
    shaking = motions.sway(-9, 1, _BEAT, _BEATS) + motions.pulse(0.1, 1, _BEAT, _BEATS)
    clip.add(picture(instrument, 100), at=(0, -48), motion=beat(shaking))
    return clip


def _musician(index: int) -> Clip:
    animal, look, instrument, phrase = _PLAYERS[index]
    clip = Clip(button=True).stop(1)
    clip.add(Box((-66, -200, 132, 210)))
    clip.add(motions.breathing(_player(animal, look, False), 0.025, 50 + 3 * index), last=1)
    light = svg.art(260, svg.glow(0, 0, 130, "#FFF6C2", 0.95))
    clip.add(light, at=(0, -100), first=2, motion=motions.fade_in(2, 4), decor=True)
    bounce = motions.hop(12, 2, _BEAT, _BEATS)
    clip.add(_player(animal, look, True), first=2, motion=bounce, sync=True, decor=True)
    for beat in range(_BEATS - 1):
        side, color = (-1) ** beat, CHEERFUL[(index + beat) % len(CHEERFUL)]
        float_off(clip, note(54, color), (44 * side, -180), (20 * side, -70), 3 + _BEAT * beat)
    clip.narrate(notes(instrument, phrase, tempo=125), 3)
    return clip


def _riser():
    return svg.art(
        (84, 380, 856, 224),
        svg.rect(96, 420, 832, 180, shade(PURPLE, 0.2), 10),
        [svg.star(x, 464, 15, SHINE) for x in range(160, 900, 88)],
        svg.rect(86, 388, 852, 44, tint(PURPLE, 0.45), 18),
    )


@toy(6, backdrops.concert)
def band(root):
    root.add(_riser(), decor=True)
    for index, at in enumerate(_BACK_ROW + _FRONT_ROW):
        scale = 1.02 if at in _BACK_ROW else 1.2
        root.add(_musician(index), name=f"click_mc{index + 1}", at=at, scale=scale)
    return guide(
        "点一点小动物，一起来演奏！",
        "diǎn yi diǎn xiǎo dòng wù yì qǐ lái yǎn zòu",
        taps=[(x, y - 90) for x, y in (_FRONT_ROW[2], _BACK_ROW[1], _BACK_ROW[4])],
    )
