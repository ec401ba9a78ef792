"""Toy 10: a party at the kindergarten, with three garlands and four games."""

from content.kit import backdrops, cast, motions, scenery, svg, ui
from content.kit.palette import CHEERFUL, GO, LEAVE, PAPER, PURPLE, RED, SHINE, TOOL
from content.kit.palette import WHITE, WOOD, tint
from tools.content.music import effect, notes
from tools.content.scene import Art, Clip, picture

from .frame import float_off, guide, note, toy

_FEET = (512, 616)
_POLES, _POLE_TOP, _SAG = (150, 874), 70, 60
_HANGERS = 8
_LINE_BUTTONS = [(962, 170 + 112 * n) for n in range(3)]
_ACTION_BUTTONS = [(287 + 150 * n, 696) for n in range(4)]
_FRAMES = 84


def _flag(index: int) -> str:
    color = CHEERFUL[index % len(CHEERFUL)]
    return svg.polygon([(-32, 0), (32, 0), (0, 76)], color, 5) + svg.star(0, 24, 14, WHITE)


def _lantern(index: int) -> str:
    return svg.picture("red-paper-lantern", 0, 42, 92)


def _balloon(index: int) -> str:
    color = CHEERFUL[(index + 2) % len(CHEERFUL)]
    shine = svg.line("M-18 44Q-17 32 -8 28", WHITE, 5, opacity=0.7)
    return svg.line("M0 0V20", WHITE, 3) + svg.ellipse(0, 52, 29, 35, color) + shine


def _garland(draw) -> Clip:
    left, right = _POLES
    clip = Clip(frames=60)
    cord = svg.line(f"M{left} {_POLE_TOP}Q512 {_POLE_TOP + 2 * _SAG} {right} {_POLE_TOP}", PAPER, 5)
    clip.add(svg.art((left, _POLE_TOP - 4, right - left, _SAG + 8), cord))
    for index in range(_HANGERS):
        along = (index + 0.5) / _HANGERS
        at = (left + along * (right - left), _POLE_TOP + 4 * _SAG * along * (1 - along))
        hanger = svg.art((-46, -6, 92, 98), draw(index))
        clip.add(hanger, at=at, motion=motions.sway(8 * (-1) ** index, frames=60))
    return clip


def _kick_ball(clip: Clip, girl: cast.Actor) -> None:
    ball = motions.pop(1, 6) + motions.spin(3, 1, _FRAMES) + motions.vanish(_FRAMES - 8)
    for first in (10, 32, 54):
        girl.pose(first - 5, right_leg=0).pose(
            first, right_leg=56, left=70, right=80, lean=-5, face="glad"
        )
        girl.pose(first + 10, right_leg=0, left=30, right=30, lean=0)
        ball += motions.hop(230, first, 20)
        clip.effect(effect("bounce"), first)
    clip.add(picture("soccer-ball", 80), at=(112, -40), motion=ball)


def _skip(clip: Clip, girl: cast.Actor) -> None:
    girl.pose(6, left=70, right=70, face="happy")
    turning = motions.fade_in(3, 3) + motions.fade_out(_FRAMES - 8, 3)
    for first in range(6, _FRAMES - 18, 18):
        girl.pose(first + 9, "out", y=-44).pose(first + 18, "in", y=0)
        turning += motions.cycle(first, 18, scale_y=(1, -0.42, 1)) + motions.hop(44, first, 18)
        clip.effect(effect("jump"), first + 1)
    girl.pose(_FRAMES - 5)
    rope = svg.line("M-90 0C-230 -370 230 -370 90 0", PURPLE, 7)
    clip.add(svg.art((-136, -284, 272, 290), rope), at=(0, -106), motion=turning)


def _blow_bubbles(clip: Clip, girl: cast.Actor) -> None:
    wand = svg.line("M0 6V-18", LEAVE, 6) + svg.circle(
        0, -32, 14, "none", stroke=LEAVE, stroke_width=5
    )
    girl.hold("right", svg.art((-18, -50, 36, 60), wand))
    girl.pose(10, right_hand=(52, -136), turn=1, face="blowing").pose(62, face="laughing")
    for index in range(9):
        first, bubble = 10 + 5 * index, scenery.bubble(44 + index * 23 % 50)
        float_off(
            clip, bubble, (64, -170), (170 + index * 47 % 120, -190 + index * 71 % 220), first, 32
        )
        if index % 2 == 0:
            clip.effect(effect("bubble"), first)


def _dance(clip: Clip, girl: cast.Actor) -> None:
    girl.do("dancing", 2, _FRAMES - 8)
    for index, color in enumerate(CHEERFUL):
        side = (-1) ** index
        float_off(clip, note(60, color), (130 * side, -180), (50 * side, -110), 4 + 10 * index)
    clip.narrate(notes("xylophone", "E5:1/2 G5 A5 G5 E5 D5 C5 D5 C5:1", tempo=130), 3)


def _action(direct) -> Clip:
    clip, girl = Clip(frames=_FRAMES), cast.Actor(cast.BERRY)
    direct(clip, girl)
    clip.add(girl.rest(_FRAMES).clip(clip.frames), sync=True)
    clip.tracks.insert(0, clip.tracks.pop())  # her playthings are in front of her
    return clip


def _pole() -> Art:
    return svg.art((-16, -16, 32, 540), svg.line("M0 0V514", WOOD, 13), svg.circle(0, 0, 15, SHINE))


@toy(10, backdrops.playground)
def playground(root):
    for x in _POLES:
        root.add(_pole(), at=(x, _POLE_TOP), decor=True)
    lines = Clip().stop(1)
    garlands = ((_flag, "flap"), (_lantern, "chime"), (_balloon, "squeak"))
    for number, ((draw, sound), at) in enumerate(zip(garlands, _LINE_BUTTONS), 1):
        lines.add(_garland(draw), name="mc", first=number + 1, last=number + 1)
        lines.effect(effect(sound), number + 1)
        face = svg.sized(0.66, 104, svg.group(draw(number + 1), at=(0, -40)))
        root.add(ui.round_button(face, 98, PAPER), name=f"line_btn{number}", at=at)
    root.add(lines, name="line_mc", decor=True)

    girl = Clip().stop(1)
    girl.add(cast.idle(cast.BERRY), last=1)
    rope = svg.art(
        90,
        svg.line("M-24 8C-50 -36 24 -44 12 -8C4 12 -14 -4 0 -20C22 -42 44 -20 24 8", WHITE, 4),
        svg.line("M-24 8L-14 30M24 8L14 30", SHINE, 9),
    )
    games = (
        (_kick_ball, "soccer-ball", TOOL),
        (_skip, rope, PURPLE),
        (_blow_bubbles, "bubbles", tint(LEAVE, 0.8)),
        (_dance, note(80, RED), GO),
    )
    for number, ((direct, face, color), at) in enumerate(zip(games, _ACTION_BUTTONS), 1):
        girl.label(f"action{number}", number + 1)
        girl.add(_action(direct), name="mc", first=number + 1, last=number + 1)
        root.add(ui.round_button(face, 116, color), name=f"click_mc{number}", at=at)
    root.add(girl, name="npc_mc", at=_FEET, scale=1.08, decor=True)
    return guide(
        "挂上彩旗，我们一起做游戏！",
        "guà shàng cǎi qí wǒ men yì qǐ zuò yóu xì",
        taps=[(_LINE_BUTTONS[0][0] - 24, _LINE_BUTTONS[0][1]), _ACTION_BUTTONS[0]],
    )
