"""The game screen: the two seas, what stands round a level, and the levels' introductions."""

from content.kit import backdrops, cast, motions, svg, ui
from content.kit.movie import Movie
from content.kit.palette import GO, INK, PAPER, SHINE, WHITE
from tools.content.music import effect
from tools.content.scene import Clip, Text

from . import SEA, fish, part, pieces

_TOP = 44  # the controls' row. Fish swim below it.

part("gameBack1")(backdrops.underwater)
part("gameBack2")(backdrops.deep_sea)


@part("gameView")
def game_view():
    skin = Clip()
    skin.add(ui.round_button("back", 76), "back_btn", (52, _TOP))
    skin.add(ui.round_button("replay", 76), "fresh_btn", (144, _TOP))
    return skin


@part("wordTipsMc")
def word_tips():
    clip = Clip(button=True)
    clip.add(ui.plate(470, 64, SEA, PAPER, 6, 32), at=(526, _TOP))
    clip.add(ui.disc("tip", 76), at=(306, _TOP))
    lines = ("听字音，找到这个字", "听词语，找到这个词")
    clip.add(
        Clip().add_frames(Text(line, 38, INK, bold=True) for line in lines), "words_mc", (548, _TOP)
    )
    return clip


@part("reSound_mc")
def resound():
    """Frame 2 shows that the question is being spoken."""
    clip = Clip(button=True)
    return clip.add_frames((ui.horn(84), ui.horn(84, sounding=True)), at=(38, 58))


@part("percentsShowing")
def progress():
    clip = Clip()
    clip.add(ui.plate(186, 64, SHINE, PAPER, 6, 32), at=(918, _TOP))
    clip.add(ui.star(70), at=(826, _TOP - 2))
    clip.add(pieces.number(44), "currentPercent_mc", (894, _TOP))
    clip.add(svg.art(40, svg.line("M6 -16L-6 16", INK, 4)), at=(934, _TOP))
    clip.add(pieces.number(34, color=SEA), "totalPercent_mc", (968, _TOP + 4))
    return clip


def _diver():
    """The bubble that 小栎 floats in."""
    return svg.art(
        400,
        svg.circle(0, 0, 194, svg.radial((WHITE, 0.05), (WHITE, 0.1), (WHITE, 0.45))),
        svg.line("M-150 -80A170 170 0 0 1 -70 -155", WHITE, 10, opacity=0.8),
        svg.circle(0, 0, 194, "none", stroke=WHITE, stroke_width=4, opacity=0.8),
    )


def introduction(title: str, lines, texts: tuple[str, str]):
    """小栎 says what to do, while a hand catches the fish that carries the first text."""
    clip = Clip()
    with Movie(clip).shot() as shot:
        shot.add(ui.title(title, 76, GO), at=(660, 160), motion=motions.pop(2))
        arrive = motions.slide_in((0, 160), 1) + motions.fade_in(1)
        boy = shot.actor(cast.XIAOLI, at=(230, 540), doing="waving", scale=0.9, motion=arrive)
        shot.add(_diver(), at=(230, 384), motion=arrive)
        right = shot.add(
            fish.carrying(fish.KINDS[0], texts[0]),
            at=(640, 330),
            motion=motions.slide_in((200, 0), 1, 30) + motions.fade_in(1),
        )
        shot.add(
            fish.carrying(fish.KINDS[3], texts[1]),
            at=(810, 510),
            motion=motions.slide_in((50, 0), 1, 40) + motions.fade_in(1),
        )
        shot.say(*lines[0], by=boy)
        boy.start("pointing")
        start = shot.say(*lines[1], by=boy)
        tap = start + 24
        ui.Hand(shot, at=(540, 560), first=start).tap((660, 356), tap)
        right.include(motions.pulse(0.15, first=tap, frames=12))
        shot.add(ui.sparkles(170), at=(640, 330), first=tap, sync=True)
        shot.play(effect("sparkle"), tap)
    return clip


part(
    "baoguan1",
    "第一关",
    (("第一关，听字找鱼。", "dì yī guān tīng zì zhǎo yú"), ("找到了，就点一点。", "zhǎo dào le jiù diǎn yi diǎn")),
    ("花", "草"),
)(introduction)
part(
    "baoguan2",
    "第二关",
    (("第二关，听词找鱼。", "dì èr guān tīng cí zhǎo yú"), ("找到了，就点一点。", "zhǎo dào le jiù diǎn yi diǎn")),
    ("小鱼", "大海"),
)(introduction)
