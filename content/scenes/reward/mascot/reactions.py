"""How he answers a touch. He names the part, and left and right are his own, not the viewer's."""

import functools

from content.kit import cast, motions, svg, ui
from content.kit.palette import GO, LEAVE, SHINE, WHITE
from tools.content.scene import Clip, picture

from .act import Act

# His side: the viewer's name for it, the sense of x, and its character.
_LEFT, _RIGHT = ("right", 1, "左", "zuǒ"), ("left", -1, "右", "yòu")


def _name_part(act: Act, word: str, pinyin: str, at, frame: int = 6) -> int:
    """He says "this is my…", beside a tile with the word."""
    end = act.say(f"这是我的{word}！", f"zhè shì wǒ de {pinyin}", frame) + 10
    act.prop(ui.bubble(ui.title(word, 56), tail=None), at, frame, end)
    return end


def _beside(sense: int) -> tuple[int, int]:
    """Where the word tile of a hand or foot goes: clear of the action panel on the viewer's left
    and of the shelf buttons on the right."""
    return (160, -330) if sense > 0 else (-112, -400)


def head() -> Clip:
    act = Act()
    end = _name_part(act, "头", "tóu", (170, -320))
    act.sound("boing", 2)
    act.boy.pose(6, face="surprised", squash=0.9).pose(
        12, squash=1, face="happy", right=122, right_elbow=30, right_finger=1
    )
    for beat, frame in enumerate(range(20, end - 8, 9)):
        act.boy.pose(frame, head=10 - beat % 2 * 20)
    return act.end(end)


def tummy() -> Clip:
    act = Act()
    act.sound("giggle", 2)
    end = act.say("哈哈，肚子好痒！", "hā hā dù zi hǎo yǎng", 18) + 8
    act.boy.pose(7, face="laughing", left_hand=(-14, -84), right_hand=(14, -84))
    for beat, frame in enumerate(range(12, end - 8, 5)):
        act.boy.pose(frame, body=7 - beat % 2 * 14, squash=0.95 + beat % 2 * 0.06)
    act.prop(picture("feather", 70), (84, -84), last=end - 8, motion=motions.sway(24, 4, 8, 8))
    return act.end(end)


def hand(side: str, sense: int, word: str, pinyin: str) -> Clip:
    act = Act()
    end = _name_part(act, f"{word}手", f"{pinyin} shǒu", _beside(sense))
    act.sound("ding", 2)
    act.boy.face(4, "glad")
    for beat, frame in enumerate(range(9, end - 8, 7)):
        wave = {side: 104, f"{side}_elbow": beat % 2 * 44}
        act.boy.pose(frame, head=-5 * sense, turn=sense, **wave)
    act.sparkle((sense * 96, -146), 8, 70)
    return act.end(end)


def foot(side: str, sense: int, word: str, pinyin: str) -> Clip:
    act = Act()
    end = _name_part(act, f"{word}脚", f"{pinyin} jiǎo", _beside(sense))
    act.boy.face(4, "happy")
    for frame in range(10, end - 14, 16):
        act.boy.pose(frame, lean=-7 * sense, left=70, right=70, **{f"{side}_leg": 58})
        act.boy.pose(frame + 7, "in", lean=0, **{f"{side}_leg": 10})
        act.show(
            ui.ripple(110, GO), (sense * 40, 0), frame + 7, frame + 19, True, scale=(1.3, 0.35)
        )
        act.sound("knock", frame + 7)
    return act.end(end)


def bright_head() -> Clip:
    act = Act(cast.SUPER)
    act.boy.do("thinking", 2, 26).pose(
        32, face="glad", head=0, right=112, right_elbow=20, right_finger=1
    )
    act.sound("question", 2)
    act.sound("ding", 28)
    end = act.say("我有好办法！", "wǒ yǒu hǎo bàn fǎ", 34) + 8
    act.prop(ui.halo(190), (95, -335), 28, end)  # its rays stop short of the shelf buttons
    act.prop(picture("light-bulb", 100), (95, -335), 28, end)
    act.boy.pose(end - 8)
    return act.end(end)


def shield() -> Clip:
    act = Act(cast.SUPER)
    act.sound("magic", 2)
    end = act.say("我来保护你！", "wǒ lái bǎo hù nǐ", 14) + 12
    act.boy.pose(
        10,
        face="determined",
        left=84,
        right=84,
        left_elbow=70,
        right_elbow=70,
        left_leg=14,
        right_leg=14,
    )
    dome = svg.circle(
        0, 0, 196, svg.radial((WHITE, 0), (WHITE, 0), (LEAVE, 0.45)), stroke=WHITE, stroke_width=5
    )
    act.prop(svg.art(400, dome), (0, -170), 6, end)
    act.prop(ui.star(64), (0, -104), last=end)
    act.boy.pose(end - 8, face="glad")
    return act.end(end)


def flight() -> Clip:
    """He follows his left fist round the room."""
    act = Act(cast.SUPER)
    act.boy.pose(10, face="determined", right=122, left=8, turn=1, squash=0.92)
    act.boy.pose(24, face="laughing", lean=20, squash=1).pose(48, lean=0).pose(
        62, lean=-15, turn=-1
    )
    act.boy.pose(84, lean=0, turn=0)
    # Up through the middle of the room, where he passes no button.
    loop = [(0, 0), (20, -80), (10, -180), (-50, -200), (-55, -100), (0, 0)]
    act.figure.include(motions.fly(loop, 14, 70))
    for frame in range(20, 76, 6):
        act.prop(ui.star(34), motions.along(loop, (frame - 14) / 70), frame, frame + 18, True)
    act.sound("whoosh", 14, 50)
    act.say("举起左手，飞呀！", "jǔ qǐ zuǒ shǒu fēi ya", 4)
    return act.end(94)


def star_shower() -> Clip:
    """Stars spring from his right hand."""
    act = Act(cast.SUPER)
    act.boy.pose(10, face="glad", left=104, turn=-1, right=42, right_elbow=-85).pose(78)
    for index, frame in enumerate(range(10, 58, 4)):
        arc = motions.toss((index * 83 % 400 - 70, -190), 130, frame, 28) + motions.spin(
            1, frame, 28
        )
        act.prop(ui.star(36 + index % 3 * 12), (-96, -146), frame, frame + 28, motion=arc)
    act.sound("sparkle", 10, 40)
    act.say("右手变星星！", "yòu shǒu biàn xīng xing", 8)
    return act.end(88)


def kick() -> Clip:
    """His left foot sends a ball off like a comet."""
    act = Act(cast.SUPER)
    ball = act.prop(picture("soccer-ball", 72), (100, -40), last=66)
    ball.include(motions.slide_out((240, -340), 40, 20, "out") + motions.spin(2, 40, 24))
    act.boy.pose(12, face="determined", turn=1, left=70, right=70).pose(34, right_leg=-24, lean=6)
    act.boy.pose(40, "in", right_leg=84, lean=-14, y=-20).pose(56, face="laughing")
    act.say("左脚踢球！", "zuǒ jiǎo tī qiú", 2)
    act.sound("bounce", 40)
    act.sound("star", 58)
    act.sparkle((330, -370), 58)
    return act.end(76)


def rocket() -> Clip:
    """A stamp of his right foot shoots him up."""
    act = Act(cast.SUPER)
    act.boy.pose(14, face="determined", left_leg=54, lean=7, left=60, right=60).pose(30)
    act.boy.pose(36, "in", left_leg=0, lean=0, squash=0.86, left=10, right=10)
    act.boy.pose(52, "out", face="laughing", y=-190, squash=1.05, left=118, right=118).pose(62)
    act.boy.pose(80, y=0, squash=1, left=70, right=70)
    act.show(ui.ripple(300, SHINE), (0, 10), 36, 48, True, scale=(1, 0.3))
    for x in (-70, 70, 0):
        act.puff((x, -10), 38, 0.5)
    act.say("右脚一跺，跳得高！", "yòu jiǎo yí duò tiào de gāo", 2)
    act.sound("jump", 37)
    return act.end(90)


REACTIONS = {
    "点头": head,
    "点身体": tummy,
    "点左手": functools.partial(hand, *_LEFT),
    "点右手": functools.partial(hand, *_RIGHT),
    "点左脚": functools.partial(foot, *_LEFT),
    "点右脚": functools.partial(foot, *_RIGHT),
    "超人点头": bright_head,
    "超人点身体": shield,
    "超人点左手": flight,
    "超人点右手": star_shower,
    "超人点左脚": kick,
    "超人点右脚": rocket,
}
