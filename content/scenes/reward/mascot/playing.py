"""The thirteen actions of the normal form."""

from content.kit import cast, motions, svg, ui
from content.kit.palette import LEAVE, REWARD, SHINE, SKIN, TOOL, WHITE
from tools.content.scene import Clip, Motion, picture

from . import props
from .act import START, Act

_STANDING = (0.5, 1)


def eating() -> Clip:
    act = Act()
    low = dict(left_hand=(-52, -96), right_hand=(52, -96))
    high = dict(left_hand=(-52, -146), right_hand=(52, -146))
    melon, bites = Clip(96), (22, 44, 66)
    for eaten, (first, last) in enumerate(zip((1, *bites), (*bites, 97))):
        melon.add(props.melon_slice(eaten), first=first, last=last - 1)
    lift = act.prop(melon, (0, -122), last=92)
    act.boy.pose(10, face="glad", **low)
    for bite in bites:
        act.boy.pose(bite - 8, face="surprised").pose(bite, face="content", head=3, **high)
        act.boy.pose(bite + 4, head=-3).pose(bite + 12, head=0, **low)
        lift.tween(bite - 8, bite, y=-50).tween(bite + 4, bite + 12, y=0)
        act.sound("munch", bite)
    act.boy.pose(92, face="happy", left=20, left_elbow=0, right_hand=(10, -84))
    for frame in (98, 110, 122):
        act.boy.pose(frame, right_hand=(30, -90), body=3).pose(
            frame + 6, right_hand=(4, -80), body=-3
        )
    for index, x in enumerate((-110, 120, 150)):
        first = 94 + 6 * index
        rise = motions.slide_out((0, -70), first, 30, "out")
        act.prop(
            svg.art(56, svg.heart(0, 0, 24, REWARD)), (x, -200), first, first + 30, motion=rise
        )
    return act.end(act.say("西瓜真甜！", "xī guā zhēn tián", 92) + 4)


def water_pistol() -> Clip:
    act, end = Act(), 138
    act.hold("right", picture("water-pistol", 104, (0.76, 0.7)), 104, flip=True)
    act.boy.pose(14, face="wink", right=84, turn=1, left=42, left_elbow=-85)
    pot = svg.path("M-38 -56H38L28 0H-28Z", "#D9774A") + svg.rect(-44, -66, 88, 18, "#E8905F", 6)
    sprout = act.prop(picture("seedling", 60, _STANDING), (300, -60), last=90)
    flower = act.prop(picture("sunflower", 170, _STANDING), (300, -58), 86, end)
    flower.include(motions.sway(6, 94, 18, 2))
    act.prop(svg.art((-46, -68, 92, 70), pot), (300, 0), last=end)
    for shot, frame in enumerate((20, 42, 64)):
        act.boy.pose(frame).pose(frame + 3, body=-5, right_prop=-14).pose(
            frame + 16, body=0, right_prop=0
        )
        act.sound("splash", frame + 6)
        sprout.tween(frame + 12, frame + 17, "back_out", scale=1.3 + 0.3 * shot)
        for first in range(frame, frame + 10):
            arc = motions.toss((126 + first * 7 % 20, 56), 46, first, 13)
            act.show(props.drop(), (168, -152), first, first + 13, motion=arc)
    act.sparkle((300, -150), 86)
    act.sound("grow", 84)
    act.boy.do("cheering", 92, end - 8)
    act.say("开花啦！", "kāi huā la", 96)
    return act.end(end)


def ball_game() -> Clip:
    """He keeps the ball up with his feet and his head."""
    act = Act()
    ball = act.prop(picture("soccer-ball", 76), (0, 0), last=140, motion=motions.spin(4, 2, 136))
    touches = [(18, 86, -62), (36, 86, -62), (62, -86, -62), (80, -86, -62), (98, -10, -352)]
    touches += [(114, -10, -352), (134, 170, -38)]
    ball.key(START, x=86, y=-240).key(18, "in", x=86, y=-62)
    for (first, _, y), (last, to_x, to_y) in zip(touches, touches[1:]):
        top = min(y, to_y) - (330 if last - first > 20 else 90)
        peak = first + (last - first) * (0.5 if y == to_y else 0.7 if to_y < y else 0.3)
        ball.key(peak, "out", y=top).key(last, "in", y=to_y).key(last, "linear", x=to_x)
        act.sound("bounce", first)
    act.boy.pose(8, face="glad", left=60, right=60)
    for frame, x, y in touches[:-1]:
        side, sense = ("right", 1) if x > 0 else ("left", -1)
        kick = (
            {f"{side}_leg": 64, "body": -8 * sense, "turn": sense} if y > -99 else {"squash": 1.04}
        )
        ready = {"squash": 0.92} if y < -99 else {}
        act.boy.pose(frame - 5, **ready).pose(frame, **kick)
        act.boy.pose(frame + 7, left_leg=0, right_leg=0, body=0, squash=1, turn=0)
    act.boy.do("cheering", 124, 156)
    act.say("真好玩！", "zhēn hǎo wán", 126)
    return act.end(164)


def basketball() -> Clip:
    act, end = Act(), 156
    act.prop(props.hoop_stand(), (300, 0), last=end)
    ball = act.prop(picture("basketball", 70), (104, -92), last=end - 10)
    act.prop(props.hoop_ring(), (300, -300), last=end)
    act.boy.pose(10, face="glad", right=92, turn=1, left=50, squash=0.97)
    for frame in range(10, 62, 13):
        ball.key(frame, "out", y=0).key(frame + 6, "in", y=58)
        act.boy.pose(frame + 5, right=66, body=5).pose(frame + 13, right=92, body=0)
        act.sound("bounce", frame + 6)
    ball.key(62, "out", x=0, y=0).key(72, x=-12, y=-44)
    act.boy.pose(72, face="determined", squash=0.88, right=60, right_elbow=50)
    act.boy.pose(80, "out", y=-70, squash=1.04, right=124, right_elbow=0, left=110)
    act.boy.pose(90, "in", y=0, squash=1).pose(100, face="surprised", left=40, right=40)
    ball.key(90, "out", y=-400).key(102, "linear", x=196).key(116, "in", y=58)
    ball.key(122, "out", y=10).key(128, "in", y=58).key(122, x=196).key(146, "out", x=120)
    ball.include(motions.spin(2, 72, 70))
    act.sound("jump", 74)
    act.sound("cheer", 106)
    act.sparkle((300, -290), 106)
    act.boy.do("cheering", 106, end - 8)
    act.say("进球啦！", "jìn qiú la", 116)
    return act.end(end)


def shadow_doubles() -> Clip:
    act = Act()
    act.boy.pose(14, face="determined", left_hand=(-6, -112), right_hand=(6, -112), squash=0.94)
    now = act.say("变，变，变！", "biàn biàn biàn", 6) - 8
    act.boy.pose(now).do("dancing", now, now + 84)
    double = cast.Actor().do("dancing", 1, 97).clip(96)
    for index, (x, y, size) in enumerate(((-150, -8, 0.74), (160, -8, 0.8), (300, -16, 0.66))):
        first, last = now + 7 * index, now + 84 + 4 * index
        back = motions.slide_out((-x, -y), last - 8, 8)
        act.show(double, (x, y), first + 4, last, True, scale=size, alpha=0.85, motion=back)
        act.puff((x, -120), first, 1.1)
        act.sound("pop", first)
    act.melody("marimba", "C5:1/2 E5 G5 E5 A5 G5 E5 G5 C6:1", now + 22)
    act.puff((0, -150), now + 84, 1.7)
    act.sound("magic", now + 84)
    act.boy.pose(now + 102, face="wink", left=70, right=70)
    return act.end(now + 122)


def balloon() -> Clip:
    """He blows it up, and it carries him a little way."""
    act = Act()
    growing = act.show(props.balloon(), (10, -166), 8, 80, rotation=96)
    growing.key(8, scale=0.15)
    act.boy.pose(10, right_hand=(26, -150), turn=1)
    for size, frame in ((0.45, 12), (0.72, 34), (1, 56)):
        act.boy.pose(frame + 6, face="surprised", body=-5, squash=1.03).face(frame + 7, "blowing")
        act.boy.pose(frame + 20, body=3, squash=0.98)
        growing.tween(frame + 7, frame + 20, scale=size)
        act.sound("slide_up", frame + 7)
    growing.tween(76, 80, x=110, y=-30, rotation=-80)
    act.boy.hold("right", props.balloon_on_string(), first=81, last=150)
    act.boy.pose(82, face="glad", right=104, right_elbow=0, body=0, squash=1)
    act.boy.pose(112, face="laughing", y=-130, lean=-6, left=70, left_leg=18, turn=0)
    act.boy.pose(130, y=-110, lean=4, left_leg=0, right_leg=18).pose(150, y=-130, lean=0)
    act.say("飞起来啦！", "fēi qǐ lái la", 92)
    away = motions.slide_out((120, -330), 151, 24)
    act.show(props.balloon_on_string(), (92, -270), 151, 176, motion=away)
    act.boy.pose(162, "in", y=0, right_leg=0).pose(166, squash=0.88, face="happy")
    act.sound("boing", 162)
    return act.end(178)


def selfie() -> Clip:
    act, end = Act(), 156
    act.hold("right", props.selfie_stick(), end - 8)
    act.boy.pose(12, right=96, turn=1, face="glad")
    act.say("笑一笑！", "xiào yi xiào", 6)
    shots = (
        (44, "glad", "kid-head", LEAVE, dict(left=110, left_elbow=30, head=8)),
        (76, "blowing", "kid-head-blowing", TOOL, dict(left=42, left_elbow=-85, head=-8)),
        (108, "laughing", "kid-head-laughing", REWARD, dict(left=100, left_elbow=0, left_leg=40)),
    )
    for index, (frame, face, portrait, color, pose) in enumerate(shots):
        act.boy.pose(frame - 16).pose(frame - 8, face=face, **pose).pose(frame + 6)
        act.sound("camera", frame)
        flash = svg.art(160, svg.glow(0, 0, 80, WHITE, 1), svg.star(0, 0, 44, SHINE, 8, 0.4))
        act.show(flash, (170, -266), frame, frame + 8, motion=motions.fade_out(frame + 2, 6))
        at = (300 - index % 2 * 24, -400 + 132 * index)
        out = motions.slide_in((176 - at[0], -240 - at[1]), frame + 4)
        act.prop(
            props.photo(portrait, color),
            at,
            frame + 4,
            end,
            rotation=9 - index % 2 * 17,
            motion=out,
        )
    return act.end(end)


def guitar() -> Clip:
    act = Act()
    end = act.melody("guitar", "C4+E4+G4:1 E4:1/2 G4 A4:1 G4 E4:1/2 G4 D4 E4 C4+E4+G4+C5:2", 14)
    act.prop(props.guitar(), (-6, -92), last=end, rotation=-20)
    hand = svg.art(32, svg.circle(0, 0, 14.5, "#F2BF92"), svg.circle(0, 0, 13, SKIN))
    strum = motions.cycle(14, 6.25, 16, y=(0, 20, 0))
    act.prop(hand, (-20, -102), 8, end, motion=strum)
    act.prop(hand, (78, -120), 8, end)
    act.boy.pose(10, face="happy", left_hand=(-24, -96), right_hand=(78, -120))
    for beat, frame in enumerate(range(20, end - 14, 12)):
        act.boy.pose(frame, head=9 - beat % 2 * 18, right_leg=beat % 2 * 20)
    act.notes(14, end)
    act.boy.pose(end - 6, face="wink", head=0, right_leg=0)
    return act.end(end + 4)


def hula() -> Clip:
    act = Act()
    tune = "G4:1/2 C5 E5:1 D5:1/2 C5 A4:1 G4:1/2 A4 C5:1 D5:1/2 E5 G5 E5 D5:1 C5:1"
    end = act.melody("marimba", tune, 12)
    for x, size in ((-125, 180), (250, 280)):
        palm = picture("palm-tree", size, _STANDING)
        act.prop(palm, (x, -10), last=end, behind=True, motion=motions.sway(3, 10, 60, 2))
    dressed = motions.pop(START, 8) + motions.vanish(end - 8)
    swish = motions.sway(12, 12, 25, (end - 12) // 25)
    act.boy.attach("body", props.grass_skirt(), at=(0, -16), motion=dressed + swish)
    act.boy.attach("body", props.garland(), at=(0, -72), motion=dressed)
    act.boy.attach("head", picture("hibiscus", 56), at=(62, -112), motion=dressed)
    act.boy.face(8, "happy")
    for beat, frame in enumerate(range(14, end - 10, 12)):
        lead, trail, sense = ("right", "left", 1) if beat // 4 % 2 else ("left", "right", -1)
        hips = 1 if beat % 2 else -1
        arms = {lead: 90 + 14 * hips, f"{lead}_elbow": -26 * hips, trail: 10 - 10 * hips}
        arms[f"{trail}_elbow"] = -100 + 16 * hips
        act.boy.pose(
            frame,
            x=14 * hips,
            lean=7 * hips,
            body=-16 * hips,
            head=8 * hips,
            turn=sense * 0.5,
            **arms,
        )
    return act.end(end + 4)


def handbells() -> Clip:
    act = Act()
    tune, step = "C5 C5 G5 G5 A5 A5 G5 - E5 G5 E5 D5 C5".split(), 10
    end = act.melody("music_box", " ".join(f"{note}:4/5" for note in tune), 14)
    for side, color in (("left", REWARD), ("right", LEAVE)):
        act.hold(side, props.handbell(color), end - 6)
    ready = dict(left=66, right=66, left_elbow=16, right_elbow=16, left_prop=-22, right_prop=22)
    act.boy.pose(9, face="happy", **ready)
    for beat, note in enumerate(tune):
        side, sense = ("right", 1) if beat % 2 else ("left", -1)
        frame = 14 + step * beat
        if note != "-":
            ring = {side: 92, f"{side}_prop": 62 * sense}
            act.boy.pose(frame, head=6 * sense, **ready | ring).pose(frame + 5, **ready)
            act.show(ui.ripple(110, SHINE), (156 * sense, -166), frame, frame + 12)
    act.notes(14, end - 10, (130, -230))
    return act.end(end)


def mushrooms() -> Clip:
    """They land on his head one by one, and he keeps the tower up."""
    act, end = Act(), 168
    act.boy.pose(12, face="glad", left=84, right=84)
    for index, (size, y) in enumerate(((96, -160), (74, -246), (56, -312))):
        first = 8 + 22 * index
        path = Motion().key(first, x=260, y=-y + 60).key(first + 18, "linear", x=0)
        path.key(first + 12, "out", y=-46).key(first + 18, "in", y=0)
        path += motions.sway(7 + 5 * index, 76, 28, 2) + motions.drift(11 * index, 76, 28, 2)
        path += motions.pop(first, 6) + motions.vanish(end - 12)
        act.boy.attach(
            "head", picture("mushroom", size, _STANDING), at=(-4, y + 6), first=first, motion=path
        )
        act.boy.pose(first + 17).pose(first + 20, squash=0.93).pose(first + 25, squash=1)
        act.sound("boing", first + 17)
    act.boy.face(78, "surprised")
    for step, frame in enumerate(range(83, 130, 14)):
        sense = -1 if step % 2 else 1
        legs = dict(left_leg=max(0, 34 * sense), right_leg=max(0, -34 * sense))
        act.boy.pose(
            frame,
            x=34 * sense,
            lean=6 * sense,
            head=-5 * sense,
            left=84 + 24 * sense,
            right=84 - 24 * sense,
            **legs,
        )
    act.sound("wobble", 82)
    act.boy.pose(
        136, face="happy", x=0, lean=0, head=0, left=104, right=104, left_leg=0, right_leg=0
    )
    act.sparkle((0, -420), 134, 120)
    act.say("顶住啦！", "dǐng zhù la", 132)
    act.boy.pose(end - 8)
    return act.end(end)


def magic_hat() -> Clip:
    act, end, mouth = Act(), 176, (240, -190)
    act.hold("right", props.wand(), end - 8)
    dove = act.prop(picture("dove", 100), mouth, 36, 90)
    dove.include(motions.fly([(0, 0), (10, -130), (-170, -250), (-390, -220)], 36, 50))
    bouquet = act.prop(picture("bouquet", 110), mouth, 74, 116)
    bouquet.include(motions.toss((90, 140), 130, 74, 26))
    rabbit = act.prop(picture("rabbit", 130, _STANDING), (240, -120), 112, end)
    rabbit.tween(112, 124, "back_out", y=-70).include(motions.sway(7, 126, 18, 2))
    act.prop(props.magic_hat(), (240, 0), last=end)
    act.boy.pose(10, face="glad", turn=1, left=42, left_elbow=-85, right=70)
    for frame in (36, 74, 112):
        act.boy.pose(frame - 16, face="determined", right=116, right_prop=10)
        act.boy.pose(frame - 10, right=90, right_prop=50).pose(frame - 6, right=116, right_prop=20)
        act.boy.pose(frame, face="laughing", right=88, right_prop=66).pose(frame + 12)
        act.sparkle(mouth, frame)
        act.sound("magic", frame - 4)
    act.boy.do("cheering", 128, end - 8)
    act.say("变出一只小兔！", "biàn chū yì zhī xiǎo tù", 122)
    return act.end(end)


def weightlifting() -> Clip:
    act, end = Act(), 162

    def grip(x, y):
        return dict(left_hand=(-x, y), right_hand=(x, y))

    low = act.show(props.barbell(), (0, -52), last=84, motion=motions.pop(START, 8))
    act.boy.pose(8, face="determined").pose(
        20, squash=0.76, left_leg=14, right_leg=14, **grip(56, -70)
    )
    act.boy.pose(26, face="straining").pose(48, squash=0.9).pose(56).pose(
        70, squash=1, **grip(72, -112)
    )
    act.boy.pose(78).pose(84, squash=0.92)
    low.tween(26, 48, y=-12).tween(56, 70, y=-60).tween(78, 84, y=-52).include(
        motions.sway(2, 28, 8, 5)
    )
    act.say("嘿哟，嘿哟！", "hēi yō hēi yō", 26)
    high = act.show(props.barbell(), (0, -104), 85, 140, behind=True)
    high.tween(85, 94, "back_out", y=-68).include(motions.sway(3, 96, 16, 2)).tween(
        132, 140, "in", y=52
    )
    act.boy.pose(94, "back_out", face="laughing", squash=1.05, **grip(84, -164)).pose(132)
    act.boy.pose(140, "in", squash=0.8, **grip(56, -70))
    act.show(props.barbell(), (0, -52), 141, end, motion=motions.vanish(end - 8))
    act.prop(ui.medal(110), (0, -430), 96, 140)
    act.sparkle((0, -430), 96, 130)
    act.sound("fanfare", 92)
    act.sound("thud", 140)
    return act.end(end - 6)


ACTIONS = {
    "吃东西": eating,
    "打水枪": water_pistol,
    "玩球": ball_game,
    "打篮球": basketball,
    "影分身": shadow_doubles,
    "吹气球": balloon,
    "自拍": selfie,
    "吉他": guitar,
    "草裙舞": hula,
    "手摇铃": handbells,
    "顶蘑菇": mushrooms,
    "魔术帽": magic_hat,
    "举重": weightlifting,
}
