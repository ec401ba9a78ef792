"""The mascot's file: a labelled frame for each animation, and how he rests and changes form."""

from content.kit import cast, motions, ui
from tools.content.scene import Clip, Motion, scene

from . import feats, playing, reactions
from .act import FEET, HOVER, SCALE, Act

_CHANGE = 20  # the frame on which a transform swaps the figures


def resting() -> Clip:
    """He looks about, rocks on his heels and waves."""
    act = Act()
    act.boy.pose(40).pose(52, turn=-1, head=-5).pose(80).pose(96, turn=1, head=5).pose(120)
    act.boy.rest(132).pose(170).do("waving", 170, 214).rest(226).pose(260)
    for frame, lean in ((274, 3), (292, -3), (310, 3)):
        act.boy.pose(frame, face="content", lean=lean, head=lean)
    return act.end(330)


def hovering() -> Clip:
    act = Act(cast.SUPER)
    akimbo = dict(left=46, right=46, left_elbow=-70, right_elbow=-70, left_leg=6, right_leg=6)
    act.boy.pose(16, **akimbo).pose(70).pose(84, turn=1, head=4).pose(120).pose(
        134, turn=-1, head=-4
    )
    act.boy.pose(170).pose(184, face="wink", turn=0, head=0).pose(204, face="smile").pose(224)
    act.figure.include(motions.bob(5, 1, 60, 4))
    return act.end(240)


def transform(before: cast.Figure, after: cast.Figure, text: str, pinyin: str) -> Clip:
    """He twirls into a cloud, and the other form steps out of it."""

    def height(who):
        return -HOVER if who is cast.SUPER else 0

    act = Act(after)
    twirler = cast.Actor(before, "happy", shadow=False).pose(6, squash=0.9)
    twirler.pose(12, squash=1, left=110, right=110)
    twirl = motions.cycle(6, 7, 2, scale_x=(1, -1, 1))
    act.show(twirler.clip(_CHANGE), (0, height(before) - height(after)), 1, _CHANGE, motion=twirl)
    act.figure.include(Motion().key(_CHANGE, alpha=0).key(_CHANGE + 1, alpha=1))
    act.boy.pose(_CHANGE, squash=0.9)
    act.boy.pose(_CHANGE + 9, "back_out", "glad", squash=1, right=120, left=44, left_elbow=-85)
    act.prop(ui.halo(420), (0, -170), _CHANGE, _CHANGE + 30, behind=True)
    act.puff((0, -165), _CHANGE - 6, 1.9)
    act.sparkle((0, -170), _CHANGE + 2, 220)
    act.sound("magic", 2)
    end = act.say(text, pinyin, _CHANGE - 4)
    act.boy.pose(end - 8)
    return act.end(end)


@scene("swfs/rewardModule/ToyRoom_BoyAction")
def mascot(root):
    animations = {
        "小栎": resting,
        "超人": hovering,
        "变身超人": lambda: transform(cast.XIAOLI, cast.SUPER, "超人来啦！", "chāo rén lái la"),
        "变回小栎": lambda: transform(cast.SUPER, cast.XIAOLI, "我是小栎！", "wǒ shì xiǎo lì"),
        **playing.ACTIONS,
        **feats.ACTIONS,
        **reactions.REACTIONS,
    }
    clips = [make() for make in animations.values()]
    root.add_frames(clips, name="mc", at=FEET, scale=SCALE, decor=True)
    for frame, label in enumerate(animations, 1):
        root.label(label, frame)
