"""The picture quiz: each right answer takes the boy and his honey a jump further."""

from dataclasses import dataclass

from content.kit import cast, motions, shapes, svg, ui
from content.kit.movie import Movie
from content.kit.palette import GO, LEAVE, TOOL, WHITE
from content.kit.storybook import animals
from tools.content.music import effect
from tools.content.scene import Art, Clip, picture

from . import landscape, listening, pieces

PRIZE = "star"

_BOY_AT, _BOY_SCALE = (128, landscape.PATH_Y), 0.72
# The game scrolls the boy back by 256 for each place that he has jumped.
_CARD_PLACES = [(_BOY_AT[0] + 256 * k, landscape.PATH_Y - pieces.STEM_LENGTH) for k in (1, 2, 3)]
_PICTURE_AT, _QUESTION_AT, _ANSWER_AT = (178, 256), (668, 256), (892, 256)
_PICTURE_SIZE = 256
_REPLAY = ((640, 718), 84)
_JUMP, _RIGHT, _WRONG, _END = 5, 11, 71, 100


@dataclass(frozen=True)
class Question:
    text: str
    pinyin: str
    # Each thing in its picture: the name, the middle and the size.
    things: tuple[tuple[str, float, float, float], ...]
    river: bool = False
    animal: animals.Animal | None = None  # stands left of the things


# The answer to the n-th question is the course's n-th character.
QUESTIONS = (
    Question(
        "春天，什么开了，又香又美？",
        "chūn tiān shén me kāi le yòu xiāng yòu měi",
        (("tulip", -80, 56, 110), ("tulip", 84, 62, 100), ("rose", 0, 12, 190)),
    ),
    Question(
        "小羊饿了，要吃什么？",
        "xiǎo yáng è le yào chī shén me",
        (("ewe", 40, 6, 160), ("grass-tuft", -74, 52, 104), ("grass-tuft", 10, 92, 62)),
    ),
    Question(
        "小鸟张开翅膀，在做什么？",
        "xiǎo niǎo zhāng kāi chì bǎng zài zuò shén me",
        (("puff", -70, -80, 80), ("puff", 80, 10, 64), ("flying-swallow", 0, -22, 190)),
    ),
    Question(
        "小熊的罐子里装着什么？",
        "xiǎo xióng de guàn zi lǐ zhuāng zhe shén me",
        (("honey-pot", 56, 54, 130),),
        animal=animals.BEAR,
    ),
    Question(
        "什么虫子嗡嗡叫，会采蜜？",
        "shén me chóng zi wēng wēng jiào huì cǎi mì",
        (("beehive", -66, -76, 100), ("honeybee", 20, 22, 180)),
    ),
    Question(
        "小松鼠要爬到什么上面？",
        "xiǎo sōng shǔ yào pá dào shén me shàng mian",
        (("deciduous-tree", -16, -8, 220), ("chipmunk", 62, 70, 88)),
    ),
    Question(
        "小鸭子在哪里游泳？",
        "xiǎo yā zi zài nǎ lǐ yóu yǒng",
        (("duck", -6, 6, 112), ("ripple", -6, 56, 120), ("ripple", 88, 8, 50)),
        river=True,
    ),
    Question(
        "棒棒糖是什么味道？",
        "bàng bàng táng shì shén me wèi dao",
        (("face-savoring-food", -46, -22, 140), ("lollipop", 54, 40, 140)),
    ),
)


def _picture(question: Question) -> Clip:
    half = _PICTURE_SIZE / 2
    square = (-half, -half, _PICTURE_SIZE, _PICTURE_SIZE)
    horizon = -62 if question.river else 44
    river = "M-130 34Q-70 -4 0 -8T130 -54V26Q90 76 20 84T-130 126Z"
    view = [
        svg.rect(*square, svg.gradient("#BFE6FC", "#F0FAF4")),
        svg.path(f"M-130 {horizon}q60 -18 130 -6t130 -4V130H-130Z", "#BDE596"),
        [svg.path(river, LEAVE), shapes.reeds(-96, 10, 0.5), shapes.reeds(92, 122, 0.4)]
        if question.river
        else "",
        [svg.picture(*thing) for thing in question.things],
    ]
    clip = Clip()
    clip.add(ui.plate(_PICTURE_SIZE + 28, _PICTURE_SIZE + 28, TOOL, WHITE))
    clip.add(svg.art(square, svg.clipped(svg.rect(*square, "#000", 16), view)))
    if question.animal:
        clip.add(animals.figure(question.animal), at=(-54, 108), scale=0.9)
    return clip


def _question(question: Question) -> Clip:
    """The words, and a square for the answer."""
    clip, gap = Clip(), (_ANSWER_AT[0] - _QUESTION_AT[0], 0)
    clip.add(ui.plate(660, _PICTURE_SIZE + 28))
    clip.add(ui.Sentence(question.text, question.pinyin, 48, 440), at=(-84, 0))
    clip.add(ui.grid(140), at=gap)
    clip.add(ui.title("?", 96, GO), at=gap)
    return clip


def _answer(word) -> Clip:
    return ui.word_tile(word.text, 156, TOOL, pinyin=word.pinyin)


def honey() -> Art:
    return picture(listening.PRIZE, 84, (0.35, 0.6))


def _carrier() -> cast.Actor:
    return cast.Actor(cast.XIAOLI).hold("right", honey())


def _boy() -> Clip:
    leaping = cast.Actor(cast.XIAOLI, shadow=False).hold("right", honey())
    leaping.pose(1, face="laughing", left=115, right=100, left_leg=45, right_leg=40, lean=10)
    inner = Clip()
    inner.add(cast.idle(right=honey()), last=_JUMP - 1)
    inner.add(leaping.clip(1), first=_JUMP, last=_RIGHT - 1)
    inner.add(cast.cheering(right=honey()), first=_RIGHT, last=_WRONG - 1, sync=True)
    inner.add(ui.sparkles(190), at=(0, -190), first=_RIGHT, last=_WRONG - 1, sync=True)
    inner.add(listening.head_shake(_carrier(), _END - _WRONG + 1), first=_WRONG, sync=True)
    inner.label("jump", _JUMP).label("right", _RIGHT).label("wrong", _WRONG)
    clip = Clip()
    clip.add(inner.stop(1, _WRONG - 1, _END), "mc", scale=_BOY_SCALE)
    return clip


def board() -> Clip:
    clip = Clip()
    clip.add(landscape.sky(), decor=True)
    clip.add(landscape.back(), "back_mc", hidden=True, decor=True)
    clip.add(landscape.front(), "flo_mc", hidden=True, decor=True)
    for number in (1, 2, 3, 4):
        clip.add(Clip(), f"addMc{number}", decor=True)
    pages = (
        ("pic_mc", _PICTURE_AT, map(_picture, QUESTIONS)),
        ("que_mc", _QUESTION_AT, map(_question, QUESTIONS)),
        ("ans_mc", _ANSWER_AT, (motions.pulsing(_answer(word), 0.05) for word in pieces.WORDS)),
    )
    for name, at, frames in pages:
        clip.add(Clip().add_frames(frames), name, at, decor=True)
    for number, at in enumerate(_CARD_PLACES, 1):
        clip.add(pieces.card(on_stem=True), f"click_mc{number}", at)
    pieces.add_controls(clip, PRIZE, *_REPLAY)
    clip.add(_boy(), "boy_mc", _BOY_AT, decor=True)
    return clip


def help_film() -> Clip:
    """A hand answers one question, and the boy jumps."""
    clip, shown, chosen = Clip(), (6, 1, 2), 1
    question, word = QUESTIONS[shown[chosen]], pieces.WORDS[shown[chosen]]
    place = _CARD_PLACES[chosen]
    with Movie(clip, captions=False).shot(landscape.still()) as shot:
        pieces.add_still_controls(shot, PRIZE, *_REPLAY)
        laid_out = [
            shot.add(_picture(question), at=_PICTURE_AT),
            shot.add(_question(question), at=_QUESTION_AT),
            *(
                shot.add(pieces.still_card(pieces.WORDS[index], on_stem=True), at=at)
                for index, at in zip(shown, _CARD_PLACES)
            ),
        ]
        boy = shot.actor(cast.XIAOLI, _BOY_AT, scale=_BOY_SCALE).hold("right", honey())
        shot.say("看图片，听问题。", "kàn tú piàn tīng wèn tí", by=boy)
        shot.say(question.text, question.pinyin)
        hand = ui.Hand(shot, at=(820, 640), first=shot.now - 12)
        hand.leave(hand.tap(place, shot.wait(14)) + 6)
        shot.say(word.text, word.pinyin)
        shot.play(effect("right"))
        laid_out.append(shot.show(_answer(word), _ANSWER_AT))
        boy.start("cheering")
        shot.wait(36)
        for track in laid_out:
            track.include(motions.fade_out(shot.now, 6))
        shot.play(effect("jump"), shot.wait(6))
        boy.track.include(motions.toss((place[0] - _BOY_AT[0], 0), 160, shot.now, 16))
        shot.wait(18)
        boy.start("waving")
        shot.say("你也来试试吧！", "nǐ yě lái shì shi ba", by=boy)
    return clip
