"""The card game: eight characters to turn, in a wood hung with instruments."""

from content.kit import backdrops, cast, motions, svg, ui
from content.kit.palette import CHEERFUL, GO, INK, PAPER, PINYIN, SHINE, WHITE, WOOD, tint
from tools.content.curriculum import course
from tools.content.music import effect
from tools.content.scene import Clip, Motion, Text, picture

WORDS = course(3).words
CARD_PLACES = [(290 + index % 4 * 148, 250 + index // 4 * 190) for index in range(8)]
SLOT_PLACES = [(127 + index * 110, 684) for index in range(8)]
TURNED_AT = (512, 340)

# A picture, its sound and its place.
_INSTRUMENTS = (
    ("violin", "violin", (92, 210)),
    ("drum", "drum", (104, 380)),
    ("guitar", "guitar", (92, 530)),
    ("trumpet", "trumpet", (930, 230)),
    ("accordion", "accordion", (922, 385)),
    ("musical-keyboard", "piano", (930, 535)),
    ("bell", "bell", (80, 72)),
    ("bird", "birdsong", (208, 78)),
)
_EDGE_ON, _FACE_UP, _TURNED = 8, 15, 22  # frames of the turning card


def _color(word) -> str:
    return CHEERFUL[(word.number - 1) % len(CHEERFUL)]


def card(word) -> Clip:
    clip = Clip()
    clip.add(ui.plate(126, 164, _color(word), PAPER, 9, 22))
    clip.add(Text(word.text, 90, INK, bold=True), at=(0, -14))
    clip.add(ui.icon("music", 34, _color(word)), at=(0, 52))
    return clip


def large_card(word) -> Clip:
    clip = Clip()
    clip.add(ui.plate(330, 450, _color(word), PAPER, 14, 40))
    clip.add(Text(word.pinyin, 54, PINYIN), at=(0, -172))
    clip.add(Text(word.text, 200, INK, bold=True), at=(0, -30))
    clip.add(picture(word.picture, 112), at=(-72, 142))
    clip.add(Text(word.phrase.text, 44, INK), at=(66, 146))
    return clip


def slot(word=None):
    """With a word, or empty."""
    if word:
        return motions.once(ui.word_tile(word.text, 96, _color(word)), motions.pop(1))
    outline = {"stroke": tint(WOOD, 0.3), "stroke_width": 4, "stroke_dasharray": "9 8"}
    return svg.art(100, svg.rect(-45, -45, 90, 90, tint(WOOD, 0.8), 20, **outline))


def _turning_card() -> Clip:
    back = Clip()
    back.add(ui.plate(330, 450, WHITE, GO, 14, 40))
    back.add(ui.icon("music", 200))
    clip = Clip(frames=_TURNED)
    clip.add(ui.halo(600), at=TURNED_AT, first=_EDGE_ON, motion=motions.fade_in(_EDGE_ON))
    closing = (
        Motion()
        .key(2, scale=0.4)
        .key(5, "out", scale_x=0.8, scale_y=0.9)
        .key(_EDGE_ON, "in", scale_x=0, scale_y=1)
    )
    clip.add(back, at=TURNED_AT, first=2, last=_EDGE_ON, motion=closing)
    opening = Motion().key(_EDGE_ON, scale_x=0).key(_FACE_UP, "back_out", scale_x=1)
    clip.add(
        Clip().add_frames([*map(large_card, WORDS), None]), "card_mc", TURNED_AT, motion=opening
    )
    return clip.label("show_label", _EDGE_ON).stop(1)


def _counter() -> Clip:
    """A stave that gains a note for each card. With the last, the friends come out to clap."""
    clip = Clip()
    clip.add(ui.plate(470, 84, WOOD, PAPER, 6, 30))
    clip.add(
        svg.art(
            (-212, -24, 424, 48),
            [svg.line(f"M-208 {y}H208", tint(WOOD, 0.4), 2) for y in range(-20, 21, 10)],
        )
    )
    for index, word in enumerate(WORDS):
        head = svg.ellipse(0, 0, 12, 9, _color(word)), svg.line("M10 -2V-28", _color(word), 4)
        note = motions.once(svg.art((-14, -32, 30, 44), *head), motions.pop(1))
        clip.add(note, at=(-182 + index * 52, 24 - index * 4), first=index + 2)
    for who, x in ((cast.BERRY, -240), (cast.XIAOLI, -28), (cast.CHESTNUT, 184)):
        arriving = motions.once(cast.clapping(who), motions.appear(1).shifted(45))
        clip.add(arriving, at=(x, 520), scale=0.9, first=len(WORDS) + 1)
    return clip.stop(1)


def _instrument(name: str, sound: str) -> Clip:
    clip = Clip(frames=42, button=True)
    clip.add(svg.art(130, svg.glow(0, 0, 64, WHITE)))
    clip.add(picture(name, 104), motion=motions.nod(14, first=2, frames=13, times=3))
    for first, x in ((2, -30), (14, 30)):
        rising = Motion().tween(first, first + 26, "out", y=-40) + motions.fade_out(first + 16, 10)
        clip.add(ui.icon("music", 44, SHINE), at=(x, -30), first=first, motion=rising, decor=True)
    return clip.effect(effect(sound), 2).stop(1)


def table() -> Clip:
    """The wood, and the shelf on which the slots lie."""
    clip = Clip()
    clip.add(backdrops.forest())
    clip.add(ui.plate(920, 128, WOOD, tint(WOOD, 0.55), 9, 32), at=(512, 684), decor=True)
    return clip


def card_game() -> Clip:
    clip = table()
    for number, (name, sound, at) in enumerate(_INSTRUMENTS, 1):
        clip.add(_instrument(name, sound), f"aim_{number}_mc", at)
    clip.add(_counter(), "end_num", (540, 70), decor=True)
    for number, (at, slot_at) in enumerate(zip(CARD_PLACES, SLOT_PLACES), 1):
        dealt = (motions.once(card(word), motions.spring(2 * number)) for word in WORDS)
        clip.add(Clip(button=True).add_frames(dealt), f"card_{number}_mc", at)
        clip.add(
            Clip(button=True).add_frames([*map(slot, WORDS), slot()]), f"end_{number}_mc", slot_at
        )
    clip.add(_turning_card(), "card_mc", decor=True)
    clip.add(ui.round_button("help"), "help_btn", (956, 64))
    return clip
