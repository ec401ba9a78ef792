"""The course menu: three stories, and the ways to the word library, the test and the rewards."""

from content.kit import backdrops, cast, motions, ui
from content.kit.palette import RED, SHINE
from tools.content.scene import Clip, picture, scene, speech
from tools.content.voice import say

from . import looks

_TILE, _TILE_STEP, _TILE_Y = (286, 372), 318, 334
_MODULE_STEP, _MODULE_Y = 200, 630
_INVITATION = ("选一个故事吧！", "xuǎn yí gè gù shi ba")
_INVITED_ON, _TIP_SPEAKS_ON = 10, 80

speech("$_load_word_module_mp3", "去字库看看！", "qù zì kù kàn kan")
speech("$_load_examination_module_mp3", "来测一测吧！", "lái cè yi cè ba")
speech("$_load_reward_module_mp3", "看看你的奖励！", "kàn kan nǐ de jiǎng lì")


def _tile_face(course) -> Clip:
    width, height = _TILE
    color, face = looks.course_color(course), Clip()
    face.add(ui.plate(width, height, color, border=12, radius=32))
    face.add(looks.cover(course, width - 44, 238), at=(0, -45))
    face.add(ui.Sentence(course.title.text, course.title.pinyin, size=39), at=(0, 124))
    face.add(ui.badge(course.number, 68, color), at=(26 - width / 2, 18 - height / 2))
    return face


def _new_reward_tip() -> Clip:
    """Empty on frame 1. Its origin is the middle of the reward button."""
    tip = Clip()
    sticker = motions.pulsing(ui.badge("新", 62, RED), 0.14, 24)
    tip.add(sticker, at=(54, -48), first=2, motion=motions.pop(2))
    hand = motions.fade_in(_TIP_SPEAKS_ON)
    tip.add(ui.tapping_hand(), at=(46, -10), scale=0.8, first=_TIP_SPEAKS_ON, motion=hand)
    tip.add(ui.twinkles(170, 150, 6, SHINE), first=2)
    spoken = say("你有新的奖励啦！", "nǐ yǒu xīn de jiǎng lì la")
    return tip.stop(1, tip.narrate(spoken, _TIP_SPEAKS_ON))


def _invitation() -> Clip:
    clip = Clip()
    return clip.stop(clip.narrate(say(*_INVITATION), _INVITED_ON))


@scene("swfs/SecondaryUI")
def course_menu(root):
    root.add(backdrops.meadow(still=True))
    root.add(ui.title("选一个故事", 58), at=(512, 70), decor=True)
    root.add(cast.waving(), at=(112, 748), scale=0.6, decor=True)
    root.add(looks.flower("tulip", 64, 64), at=(900, 752), decor=True)
    root.add(looks.flower("sunflower", 88, 90), at=(966, 748), decor=True)
    root.add(motions.hovering(picture("butterfly", 54), 30, 12), at=(880, 72), decor=True)
    root.add(_invitation(), name="invitation_mc")

    root.add(ui.round_button("back"), name="main_btn", at=looks.BACK_AT)
    faces = [_tile_face(course) for course in looks.OFFERED]
    for index in range(len(faces)):
        at = (512 + _TILE_STEP * (index - 1), _TILE_Y)
        root.add(Clip(button=True).add_frames(faces), name=f"course_{index}_mcs", at=at)
    for index, module in enumerate(looks.MODULES):
        button = ui.captioned(module.face, module.caption, color=module.color)
        at = (512 + _MODULE_STEP * (index - 1), _MODULE_Y)
        root.add(button, name=f"{module.name}_btn", at=at)
    root.add(_new_reward_tip(), name="newTips_mc", at=(512 + _MODULE_STEP, _MODULE_Y))
