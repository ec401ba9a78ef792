"""The game of course 1: its file, the films that tell its story, and its sounds."""

from content.kit import backdrops, cast, motions, scenery, stage, ui
from content.kit.movie import Movie, Player, Shot
from content.kit.storybook import animals
from tools.content.music import effect, tune
from tools.content.scene import Clip, picture, scene, speech, symbol

from . import listening, pieces, quiz

symbol("$Game1_BgSound", "game1")(tune)
symbol("$down_game2", "boing")(effect)
speech("$Game1_game1_tip", "听一听，找出你听到的字。", "tīng yi tīng zhǎo chū nǐ tīng dào de zì")
speech("$Game1_game2_tip", "看图片，听问题，选出对的字。", "kàn tú piàn tīng wèn tí xuǎn chū duì de zì")
for each, asked in zip(pieces.WORDS, quiz.QUESTIONS, strict=True):
    speech(f"$Game1_game1_word{each.number}", each.text, each.pinyin)
    speech(f"$Game1_game2_word{each.number}", each.text, each.pinyin)
    speech(f"$Game1_game2_sound{each.number}", asked.text, asked.pinyin)

_GROUND = 596


def _friends(shot: Shot, doing: str) -> Player:
    """Brings on the bee girl between the two boys, and returns her."""
    shot.actor(cast.XIAOLI, (230, _GROUND), doing, scale=0.85)
    shot.actor(cast.CHESTNUT, (794, _GROUND), doing, scale=0.85, flip=True)
    shot.add(listening.wings(), at=(512, _GROUND), scale=0.9)
    return shot.actor(listening.BEE_GIRL, (512, _GROUND), "waving", scale=0.9)


def _arch(shot: Shot, things, scale: float = 1) -> None:
    """Eight things pop up in an arch over the actors."""
    for index, thing in enumerate(things):
        first, offset = shot.now + 2 + 4 * index, index - 3.5
        shot.add(
            thing,
            at=(512 + 116 * offset, 130 + 8 * offset**2),
            scale=scale,
            first=first,
            motion=motions.pop(first) + motions.hop(20, first + 50),
        )


def _honey_wanted() -> Clip:
    clip = Clip()
    with Movie(clip).shot(backdrops.garden()) as shot:
        girl = _friends(shot, "idle")
        _arch(shot, map(pieces.still_card, pieces.WORDS), 0.6)
        shot.play(effect("buzz"), 3)
        shot.wait(14)
        shot.say("字的后面藏着蜂蜜。", "zì de hòu mian cáng zhe fēng mì", by=girl)
        girl.start("talking")
        shot.say("快来帮我找一找吧！", "kuài lái bāng wǒ zhǎo yi zhǎo ba", by=girl)
    return clip


def _honey_found() -> Clip:
    clip = Clip()
    with Movie(clip).shot(backdrops.garden()) as shot:
        girl = _friends(shot, "cheering").start("clapping")
        _arch(shot, [picture(listening.PRIZE, 104)] * len(pieces.WORDS))
        shot.add(ui.confetti(), at=stage.CENTRE)
        shot.play(effect("fanfare"), 3)
        shot.wait(36)
        shot.say("八罐蜂蜜都找到了！", "bā guàn fēng mì dōu zhǎo dào le", by=girl)
        shot.wait(10)
    return clip


def _setting_out() -> Clip:
    clip = Clip()
    with Movie(clip).shot(backdrops.meadow()) as shot:
        boy = shot.actor(cast.XIAOLI, (130, _GROUND)).hold("right", quiz.honey())
        boy.walk((380, _GROUND), 40)
        shot.add(motions.hovering(picture("honeybee", 96)), at=(190, 190), flip=True)
        shot.play(effect("footsteps"), 3)
        shot.wait(20)
        wish = ui.bubble(None, 260, 270)
        wish.add(animals.figure(animals.BEAR), at=(0, 106), scale=0.95)
        shot.show(wish, (680, 250))
        shot.say("我要把蜂蜜送给小熊。", "wǒ yào bǎ fēng mì sòng gěi xiǎo xióng", by=boy)
        boy.start("jumping")
        shot.say("答对了，我就往前跳！", "dá duì le wǒ jiù wǎng qián tiào", by=boy)
    return clip


def _arrival() -> Clip:
    clip = Clip()
    with Movie(clip).shot(backdrops.meadow()) as shot:
        shot.add(scenery.cottage(1.5), at=(780, 560))
        hosts = (
            (animals.SQUIRREL, 950, 0.65),
            (animals.RABBIT, 810, 0.75),
            (animals.BEAR, 650, 1.15),
        )
        for animal, x, size in hosts:
            waving = animals.cheering(animal)
            shot.add(waving, at=(x, _GROUND), scale=size)
        boy = shot.actor(cast.XIAOLI, (90, _GROUND))
        boy.walk((330, _GROUND), 36)
        shot.play(effect("footsteps"), 3)
        shot.say("小熊，蜂蜜送到了！", "xiǎo xióng fēng mì sòng dào le", by=boy)
        boy.hold("right", quiz.honey(), last=shot.now - 1).start("cheering")
        handing_over = motions.toss((100, 40), 90, shot.now, 16)
        shot.show(picture(listening.PRIZE, 110), (400, 506), motion=handing_over)
        shot.play(effect("fanfare"), shot.wait(16))
        shot.show(ui.confetti(loop=True), stage.CENTRE, motion=None)
        _arch(shot, map(pieces.still_card, pieces.WORDS), 0.6)
        shot.wait(36)
        shot.say("真甜！谢谢你，小朋友！", "zhēn tián xiè xie nǐ xiǎo péng yǒu", marked=["甜"])
        shot.wait(12)
    return clip


@scene("swfs/courseLearn/course1/Game")
def game(root):
    halves = (
        (_honey_wanted(), listening.help_film(), listening.board(), _honey_found()),
        (_setting_out(), quiz.help_film(), quiz.board(), _arrival()),
    )
    frame = 0
    for half, clips in enumerate(halves, 1):
        for name, clip in zip(("startMc", "helpMc", "gameMc", "endMc"), clips):
            frame += 1
            here = {"first": frame, "last": frame}
            root.label(f"{name}{half}", frame).add(clip, name, **here)
            if name == "gameMc":
                root.add(Clip(), "lock_mc", **here)
            elif name != "endMc":
                root.add(ui.round_button("skip"), "jump_btn", pieces.TIP_AT, **here)
    root.stop(1)
