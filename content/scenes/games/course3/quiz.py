"""The quiz: the story of a concert, with seven riddles on the way."""

from dataclasses import dataclass

from content.kit import backdrops, cast, motions, ui
from content.kit.movie import Movie
from content.kit.palette import CHEERFUL, GO, SHINE
from tools.content.curriculum import course
from tools.content.curriculum.rules import QUIZ_TERMS
from tools.content.music import effect
from tools.content.scene import Clip, picture

PICTURES = [course(3).words[word - 1].terms[term - 1] for word, term in QUIZ_TERMS]

_FLOOR, _ANSWER_AT = 550, (640, 270)
_CHEER = 40  # frames after a right answer


@dataclass(frozen=True)
class Riddle:
    performer: Clip
    sound: str
    lines: tuple[tuple[str, str], ...]


def _animal(name: str, flip: bool = True) -> Clip:
    clip = Clip()
    clip.add(motions.swaying(picture(name, 250, (0.5, 1))), flip=flip)
    return clip


def _riddles() -> list[Riddle]:
    return [
        Riddle(
            cast.dancing(),
            "xylophone",
            (
                ("小栎扭一扭，转个圈。", "xiǎo lì niǔ yi niǔ zhuàn ge quān"),
                ("他在做什么呢？", "tā zài zuò shén me ne"),
            ),
        ),
        Riddle(
            cast.pointing(face="surprised", right=picture("running-shoe", 120)),
            "thud",
            (
                ("哎呀，一只鞋掉了！", "āi yā yì zhī xié diào le"),
                ("鞋子要穿在哪里呢？", "xié zi yào chuān zài nǎ lǐ ne"),
            ),
        ),
        Riddle(
            cast.waving(right=picture("gloves", 120)),
            "magic",
            (
                ("小栎戴上手套，来当指挥。", "xiǎo lì dài shàng shǒu tào lái dāng zhǐ huī"),
                ("手套要戴在哪里呢？", "shǒu tào yào dài zài nǎ lǐ ne"),
            ),
        ),
        Riddle(
            _animal("rabbit"),
            "violin",
            (
                ("小兔来了，用弓拉呀拉。", "xiǎo tù lái le yòng gōng lā ya lā"),
                ("它拉的是什么呢？", "tā lā de shì shén me ne"),
            ),
        ),
        Riddle(
            _animal("monkey"),
            "drum",
            (
                ("小猴拿起小棒，咚咚咚！", "xiǎo hóu ná qǐ xiǎo bàng dōng dōng dōng"),
                ("它在做什么呢？", "tā zài zuò shén me ne"),
            ),
        ),
        Riddle(
            _animal("cat"),
            "piano",
            (
                ("小猫按着黑键和白键。", "xiǎo māo àn zhe hēi jiàn hé bái jiàn"),
                ("它弹的是什么呢？", "tā tán de shì shén me ne"),
            ),
        ),
        Riddle(
            _animal("elephant"),
            "trumpet",
            (
                ("小象用力一吹，嘀嘀嗒！", "xiǎo xiàng yòng lì yì chuī dī dī dā"),
                ("它在做什么呢？", "tā zài zuò shén me ne"),
            ),
        ),
    ]


def _option(number: int) -> Clip:
    cards = (ui.card(term.picture, term.text, 210, 210, CHEERFUL[number]) for term in PICTURES)
    return Clip(button=True).add_frames(
        motions.once(card, motions.spring(3 * number)) for card in cards
    )


def _answer() -> Clip:
    return Clip().add_frames(ui.card(term.picture, term.text, 270, 290, SHINE) for term in PICTURES)


def _finale(film: Movie) -> None:
    with film.shot(fade=False) as shot:
        for name, x in (("elephant", 170), ("rabbit", 340), ("monkey", 690), ("cat", 850)):
            friend = motions.hopping(picture(name, 170, (0.5, 1)))
            shot.add(friend, at=(x, _FLOOR), flip=x < 512, motion=motions.pop(1))
        boy = shot.actor(cast.XIAOLI, at=(512, _FLOOR + 20), doing="cheering")
        shot.add(ui.confetti(loop=True))
        shot.play(effect("applause"))
        shot.say("大家一起唱歌，真开心！", "dà jiā yì qǐ chàng gē zhēn kāi xīn", by=boy)
        shot.wait(15)


def quiz() -> Clip:
    """The performers keep their own time, so that they go on moving while a question waits."""
    clip = Clip()
    clip.add(backdrops.concert())
    film = Movie(clip)
    for number, riddle in enumerate(_riddles(), 1):
        start = film.end
        performer = clip.add(
            riddle.performer,
            at=(310, _FLOOR),
            first=start,
            decor=True,
            motion=motions.appear(start),
        )
        with film.shot(fade=False) as shot:
            shot.wait(2)
            shot.say(*riddle.lines[0])
            shot.play(effect(riddle.sound))
            shot.wait(min(effect(riddle.sound).frames, 40))
            asking = start + shot.say(*riddle.lines[1]) - 1
            waiting = start + shot.now - 1
            shot.wait(_CHEER)
        performer.last = last = film.end - 1
        clip.label(f"start_{number}_label", start).label(f"quiz_{number}_label", waiting)

        puzzle = ui.card(motions.pulsing(ui.title("?", 170, GO)), None, 270, 290, SHINE)
        clip.add(
            puzzle, at=_ANSWER_AT, first=asking, last=last, decor=True, motion=motions.pop(asking)
        )
        shown = {"first": waiting, "last": last}
        clip.add(
            _answer(),
            "quiz_mc",
            _ANSWER_AT,
            decor=True,
            motion=motions.hop(30, first=waiting + 1),
            **shown,
        )
        clip.add(
            ui.sparkles(210), at=_ANSWER_AT, first=waiting + 1, last=last, sync=True, decor=True
        )
        for option in (1, 2, 3):
            clip.add(_option(option), f"option_{option}_mc", (32 + 240 * option, 642), **shown)
        clip.add(ui.round_button("replay"), "refresh_btn", (858, 64), **shown)
        clip.add(ui.round_button("help"), "help_btn", (956, 64), **shown)
    _finale(film)
    return clip
