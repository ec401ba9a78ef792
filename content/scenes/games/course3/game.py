"""The game of course 3: its file, its three films and its sounds."""

from content.kit import backdrops, cast, motions, ui
from content.kit.movie import Movie
from tools.content.music import effect, tune
from tools.content.scene import Clip, Motion, picture, scene, speech, symbol

from . import cards, quiz

symbol("$_game3BgSound", "game3")(tune)
symbol("$_game_end_mp3_1", "right")(effect)
speech("$_game_fail_mp3_1", "再想一想。", "zài xiǎng yi xiǎng")
speech("$_addSpeSound1", quiz.PICTURES[4].text, quiz.PICTURES[4].pinyin)
speech("$_mp3_game_help_3_1", "点一张卡片，跟着读一读。", "diǎn yì zhāng kǎ piàn gēn zhe dú yi dú")
speech(
    "$_mp3_game_help_3_2", "听故事，想一想，选出对的图片。", "tīng gù shi xiǎng yi xiǎng xuǎn chū duì de tú piàn"
)


def _introduction() -> Clip:
    clip = Clip()
    with Movie(clip).shot(backdrops.forest()) as shot:
        boy = shot.actor(cast.XIAOLI, at=(220, 604), doing="waving")
        for name, x in (("rabbit", 640), ("monkey", 840)):
            shot.add(motions.hopping(picture(name, 170, (0.5, 1))), at=(x, 600))
        for index, word in enumerate(cards.WORDS):
            first, place = 6 + 5 * index, (400 + index % 4 * 146, 160 + index // 4 * 170)
            floating = motions.looping(cards.card(word), motions.bob(10), delay=index)
            shot.add(
                floating,
                at=place,
                scale=0.8,
                rotation=8 - index % 3 * 8,
                first=first,
                motion=motions.pop(first),
            )
        shot.play(effect("harp"), 6)
        shot.say("音乐会就要开始了。", "yīn yuè huì jiù yào kāi shǐ le", by=boy)
        boy.start("pointing")
        shot.say("快来收集八张字卡吧！", "kuài lái shōu jí bā zhāng zì kǎ ba", by=boy)
    return clip


def _help() -> Clip:
    """A hand turns one card, which is spoken and goes to the first slot."""
    clip, chosen = Clip(), 2
    word = cards.WORDS[chosen]
    with Movie(clip, captions=False).shot(cards.table()) as shot:
        for at in cards.SLOT_PLACES:
            shot.add(cards.slot(), at=at)
        dealt = [
            shot.add(cards.card(each), at=at) for each, at in zip(cards.WORDS, cards.CARD_PLACES)
        ]
        boy = shot.actor(cast.XIAOLI, at=(110, 600), doing="pointing", scale=0.75)
        shot.say("点一张卡片。", "diǎn yì zhāng kǎ piàn", by=boy)
        hand = ui.Hand(shot, at=(800, 560))
        hand.leave(hand.tap(cards.CARD_PLACES[chosen], shot.now))
        dealt[chosen].last = shot.wait(4)
        shot.play(effect("right"))
        large = shot.show(cards.large_card(word), cards.TURNED_AT)
        shot.wait(24)
        shot.say(word.text, word.pinyin, by=boy)
        large.include(Motion().tween(shot.now, shot.now + 14, scale=0.2))
        large.move(shot.now, shot.wait(14), cards.SLOT_PLACES[0]).last = shot.now
        shot.show(ui.word_tile(word.text, 96), cards.SLOT_PLACES[0])
        boy.start("cheering")
        shot.say("你也来试试吧！", "nǐ yě lái shì shi ba", by=boy)
    return clip


def _interlude() -> Clip:
    clip = Clip()
    with Movie(clip).shot(backdrops.concert()) as shot:
        boy = shot.actor(cast.XIAOLI, at=(512, 580), doing="cheering")
        for index, word in enumerate(cards.WORDS):
            first = 2 + 3 * index
            place = (127 + index * 110, 130 + 9 * (index - 3.5) ** 2)
            tile = ui.word_tile(word.text, 92)
            shot.add(
                tile,
                at=place,
                first=first,
                motion=motions.pop(first) + motions.hop(24, first=first + 30),
            )
        shot.add(ui.confetti())
        shot.play(effect("fanfare"))
        shot.wait(20)
        shot.say("字卡集齐了，音乐会开始！", "zì kǎ jí qí le yīn yuè huì kāi shǐ", by=boy)
        boy.start("talking")
        shot.say("听故事，选图片吧！", "tīng gù shi xuǎn tú piàn ba", by=boy)
    return clip


@scene("swfs/courseLearn/course3/Game")
def game(root):
    stages = (
        ("start_1_label", "start_1_mc", _introduction()),
        ("help_1_label", "help_1_mc", _help()),
        ("game_1_label", "game_1_mc", cards.card_game()),
        ("game_1_ComLabel", "game_1_ComMc", _interlude()),
        ("game_2_label", "game_2_mc", quiz.quiz()),
    )
    for frame, (label, name, clip) in enumerate(stages, 1):
        root.label(label, frame).add(clip, name, first=frame, last=frame)
    root.add(ui.round_button("skip"), "skip_btn", (956, 64), last=2)
    root.stop(1)
