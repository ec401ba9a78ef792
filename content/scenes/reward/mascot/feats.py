"""The six actions of the super form. They hit nothing but fruit, a sandbag and a target."""

from content.kit import cast, motions, ui
from content.kit.palette import GO, LEAVE, RED, REWARD, SHINE, TOOL
from tools.content.scene import Clip, Motion

from . import props
from .act import HOVER, START, Act

_TARGET = (285, HOVER - 190)
_STANCE = dict(turn=1, left_leg=16, right_leg=16)


def _triumph(act: Act, frame: int, text: str, pinyin: str) -> Clip:
    end = act.say(text, pinyin, frame + 4) + 6
    act.boy.do("cheering", frame, end - 8)
    return act.end(end)


def laser_cut() -> Clip:
    act = Act(cast.SUPER)
    sword = Clip()
    sword.add(props.laser_blade(), motion=Motion().key(10, scale_y=0).key(20, "out", scale_y=1))
    sword.add(props.laser_hilt())
    act.hold("right", sword.stop(20), 122)
    act.boy.pose(10, face="determined", right=76, right_prop=14, left=42, left_elbow=-85, **_STANCE)
    act.sound("slide_up", 10)
    for index, cut in enumerate((42, 74, 106)):
        fall = Motion().key(cut - 16, y=-420).key(cut, "in", y=0)
        act.show(props.melon(), (240, -190), cut - 16, cut, motion=fall, scale=0.9)
        for side in (-1, 1):
            to = (side * (96 - 30 * index), 150 - 12 * index)
            apart = motions.toss(to, 30, cut + 1, 14).tween(cut + 1, cut + 15, rotation=side * 90)
            apart += motions.fade_out(148)
            half = props.melon_slice(0)
            act.show(half, (240, -190), cut + 1, 156, rotation=-side * 90, scale=0.9, motion=apart)
        act.boy.pose(cut - 14).pose(cut - 4, right=116, right_prop=4, body=-6, x=0)
        act.boy.pose(cut + 2, "in", right=70, right_prop=108, body=9, x=26).pose(cut + 7)
        act.boy.pose(cut + 16, right=76, right_prop=14, body=0, x=0)
        act.show(props.slash(), (240, -190), cut, cut + 8, motion=motions.fade_out(cut + 2, 6))
        act.sound("whoosh", cut - 4)
        act.sound("snap", cut)
    return _triumph(act, 124, "请你吃西瓜！", "qǐng nǐ chī xī guā")


def sandbag() -> Clip:
    act = Act(cast.SUPER)
    lowered = motions.slide_in((0, -500), START, 12) + motions.slide_out((0, -520), 140, 14)
    bag = act.show(props.sandbag(), (196, -550), last=154, behind=True, motion=lowered)
    for side in ("left", "right"):
        act.hold(f"{side}_glove", props.glove(), 150)
    guard = dict(left_hand=(-22, -112), right_hand=(56, -124), x=10, body=0)
    act.boy.pose(12, face="determined", **guard, **_STANCE)
    for frame, swing in ((26, 4), (44, 5), (62, 6), (96, 15)):
        act.boy.pose(frame - (16 if swing > 9 else 5)).pose(frame - 4, x=-3 * swing, body=-swing)
        act.boy.pose(frame, "in", x=34, body=10, right=98, right_elbow=0).pose(frame + 9, **guard)
        bag.key(frame, rotation=0).key(frame + 4 + swing // 3, "out", rotation=-swing)
        bag.key(frame + 12 + swing, rotation=0)
        act.prop(ui.star(40 + 4 * swing), (160, -140), frame, frame + 16)
        act.sound("thud", frame)
    act.sparkle((190, -160), 96, 140)
    return _triumph(act, 108, "我是大力士！", "wǒ shì dà lì shì")


def nunchaku() -> Clip:
    act = Act(cast.SUPER)
    for side, sense, first in (("right", 1, START), ("left", -1, 54)):
        whirling = Clip(9)
        whirling.add(props.whirl(92, GO), at=(0, -52), motion=motions.spin(sense, 1, 9))
        whirling.add(props.chained_baton(), at=(0, -52), motion=motions.spin(sense, 1, 9))
        whirling.add(props.baton())
        act.hold(side, whirling, 124, first)
    act.boy.pose(10, face="determined", right=80, right_prop=60, left_prop=-60, **_STANCE)
    for beat, frame in enumerate(range(22, 118, 12)):
        high = beat % 2
        arms = dict(right=56 + 50 * high, right_prop=110 - 66 * high)
        if frame > 50:
            arms |= dict(left=106 - 50 * high, left_prop=-44 - 66 * high, turn=0)
        act.boy.pose(frame, body=6 - 12 * high, y=-26 * high, **arms)
        act.sound("whoosh", frame - 8)
    act.sparkle((0, -380), 120, 140)
    return _triumph(act, 120, "嘿！哈！", "hēi hā")


def _hit(act: Act, missile, start, frame: int, offset, last: int) -> None:
    """Flies from `start` to the target, and quivers there."""
    at = (_TARGET[0] + offset[0], _TARGET[1] + offset[1])
    flight = motions.slide_in((start[0] - at[0], start[1] - at[1]), frame, 6, "linear")
    quiver = motions.sway(9, frame + 6, 4, 3) + motions.fade_out(last - 8)
    act.show(missile, at, frame, last, motion=flight + quiver)
    act.sound("whoosh", frame - 2)
    act.sound("pop", frame + 6)


def darts() -> Clip:
    act, last = Act(cast.SUPER), 156
    act.prop(props.target(), _TARGET, last=last)
    act.boy.pose(10, face="wink", left=42, left_elbow=-85, right=70, right_elbow=60, **_STANCE)
    for frame, color, offset in (
        (32, TOOL, (-34, -50)),
        (66, REWARD, (26, 32)),
        (100, RED, (0, 0)),
    ):
        act.boy.hold("right", props.dart(color), at=(52, -8), first=frame - 22, last=frame - 1)
        act.boy.pose(frame - 14, right=84, right_elbow=30).pose(
            frame - 4, right=92, right_elbow=60, body=-8
        )
        act.boy.pose(frame, "in", right=100, right_elbow=0, body=9).pose(
            frame + 12, body=0, right=70
        )
        _hit(act, props.dart(color), (150, -136), frame, offset, last)
    act.sparkle(_TARGET, 106, 130)
    act.sound("star", 108)
    return _triumph(act, 112, "投中啦！", "tóu zhòng la")


def staff() -> Clip:
    act = Act(cast.SUPER)
    spinning = Clip()
    spinning.add(props.staff(), motion=motions.spin(7.25, 10, 104))
    spinning.add(props.whirl(146, SHINE), first=14, last=110, motion=motions.spin(7.25, 10, 104))
    stick = act.prop(spinning.stop(114), (0, -100), last=160)
    both = dict(left_hand=(-10, -100), right_hand=(10, -100))
    act.boy.pose(10, face="determined", left_leg=16, right_leg=16, **both).pose(28)
    act.boy.pose(38, right=84, right_elbow=0, left=70, left_elbow=0, turn=1).pose(50)
    act.boy.pose(62, left=84, right=70, turn=-1).pose(72)
    act.boy.pose(82, face="surprised", left=116, right=116, turn=0).pose(102)
    act.boy.pose(114, face="wink", right=84, left=42, left_elbow=-85, left_leg=0, left_lift=22)
    stick.tween(28, 38, x=94, y=-20).tween(50, 62, x=-94).tween(72, 92, "out", x=0, y=-290)
    stick.tween(94, 114, "in", x=94, y=-36)
    act.sound("whoosh", 12, 28, 44, 60)
    act.sound("spin", 76)
    act.sound("cymbal", 114)
    act.sparkle((94, -280), 114)
    act.boy.pose(act.say("看我的！", "kàn wǒ de", 120) + 2)
    return act.end(164)


def archery() -> Clip:
    act, last = Act(cast.SUPER), 164
    act.prop(props.target(), _TARGET, last=last)
    string = act.show(props.bowstring(), (62, -126), 10, 118).key(10, scale_x=0.05)
    act.prop(props.bow(), (94, -126), last=124)
    act.boy.pose(10, face="determined", right=90, left_hand=(26, -124), **_STANCE)
    for frame, color, offset in ((48, LEAVE, (-22, 40)), (104, RED, (0, 0))):
        nocked = act.show(props.dart(color, 130), (186, -126), frame - 36, frame - 1)
        nocked.include(motions.fade_in(frame - 36, 4)).tween(frame - 28, frame - 8, x=-56)
        string.tween(frame - 28, frame - 8, scale_x=1).tween(frame - 1, frame + 1, scale_x=0.05)
        act.boy.pose(frame - 28, face="wink").pose(frame - 8, left_hand=(0, -124), head=-5).pose(
            frame
        )
        act.boy.pose(frame + 5, face="glad", left_hand=(-60, -130), head=0)
        act.boy.pose(frame + 18, left_hand=(26, -124))
        act.sound("wind_up", frame - 28)
        _hit(act, props.dart(color, 130), (130, -126), frame, offset, last)
    act.sparkle(_TARGET, 110, 130)
    act.sound("star", 112)
    return _triumph(act, 124, "射中啦！", "shè zhòng la")


ACTIONS = {
    "激光砍": laser_cut,
    "打沙包": sandbag,
    "双截棍": nunchaku,
    "飞镖": darts,
    "耍棍": staff,
    "射箭": archery,
}
