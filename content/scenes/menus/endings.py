"""The film that closes a course: its story's friends bring the new characters, then a present."""

from content.kit import backdrops, cast, motions, stage, svg, ui
from content.kit.movie import Movie
from content.kit.palette import CHEERFUL, GO, PAPER, SHINE, TOOL, WOOD, shade, tint
from tools.content.curriculum import course
from tools.content.music import effect, notes
from tools.content.scene import Clip, Text, picture, scene

from . import looks

_SCALE = ("C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6")
_BEAT = 9  # frames from one character to the next
_PLACES = [(92 + 120 * index, 160 + (36 if index % 2 else 0)) for index in range(len(_SCALE))]
_FEET = stage.GROUND


def _blossom(color: str):
    petals = [svg.circle(*svg.polar(40, degrees), 21, color) for degrees in range(0, 360, 45)]
    return svg.art(124, petals, svg.circle(0, 0, 44, PAPER))


def _leaf(_color: str):
    blade = "M0 -70C74 -36 72 54 0 58C-72 54 -74 -36 0 -70Z"
    stalk = svg.line("M0 56V72", shade(TOOL), 6)
    return svg.art(152, stalk, svg.line(blade, TOOL, 7, tint(TOOL, 0.78)))


def _balloon(color: str):
    string = svg.line("M0 60q-10 18 0 34t0 30", WOOD, 3)
    knot = svg.polygon([(0, 52), (9, 68), (-9, 68)], color)
    skin = svg.ellipse(0, 0, 54, 60, color) + svg.ellipse(0, 0, 46, 52, tint(color, 0.8))
    return svg.art((-56, -62, 112, 190), string, knot, skin)


def _bring_characters(shot, number: int, holder, instrument: str) -> None:
    """The course's characters come one by one, each with the next note of a scale."""
    for index, (word, at, note) in enumerate(zip(course(number).words, _PLACES, _SCALE)):
        token = Clip()
        token.add(holder(CHEERFUL[index % len(CHEERFUL)]))
        token.add(Text(word.text, 66, bold=True))
        shot.show(motions.bobbing(token, 4, 44 + 3 * index), at)
        shot.play(notes(instrument, note))
        shot.wait(_BEAT)


def _flier(shot, name: str, home) -> None:
    """It waits at home, flies along the row as the characters come, and returns."""
    frames = _BEAT * len(_PLACES)
    track = shot.add(motions.bobbing(picture(name, 130), 8, 24), at=home, flip=True)
    track.move(shot.now - 14, shot.now, (_PLACES[0][0], 300))
    track.move(shot.now, shot.now + frames, (_PLACES[-1][0], 300), "linear")
    track.key(shot.now + frames, scale_x=1).key(shot.now + frames + 1, "hold", scale_x=-1)
    track.move(shot.now + frames + 1, shot.now + frames + 30, (home[0] + 220, home[1]))


def _standing(shot, *friends) -> None:
    for index, (name, x, size) in enumerate(friends):
        friend = motions.hopping(picture(name, size, (0.5, 1)), 14, 24 + 7 * index)
        shot.add(friend, at=(x, _FEET))


def _garden(shot, boy) -> None:
    _standing(shot, ("honey-pot", 560, 110), ("rabbit", 730, 140), ("chipmunk", 880, 120))
    shot.say("小蜜蜂谢谢你！", "xiǎo mì fēng xiè xie nǐ", by=boy)
    _flier(shot, "honeybee", (470, 380))
    _bring_characters(shot, 1, _blossom, "marimba")


def _wood(shot, boy) -> None:
    _standing(shot, ("nest-with-eggs", 600, 150), ("ewe", 830, 170))
    shot.say("小鸟有新窝啦！", "xiǎo niǎo yǒu xīn wō la", by=boy)
    _flier(shot, "bird", (450, 390))
    _bring_characters(shot, 2, _leaf, "harp")


def _concert(shot, boy) -> None:
    _standing(shot, ("drum", 420, 110), ("rabbit", 640, 160), ("elephant", 850, 220))
    shot.add(motions.swaying(picture("violin", 100), 10, 30), at=(566, 520))
    shot.add(motions.hovering(ui.icon("music", 64, SHINE)), at=(640, 370))
    shot.add(motions.hovering(ui.icon("music", 48, PAPER), frames=80), at=(450, 410))
    shot.say("大家为你唱歌跳舞！", "dà jiā wèi nǐ chàng gē tiào wǔ", by=boy)
    _bring_characters(shot, 3, _balloon, "glockenspiel")


def _present(shot) -> None:
    """Shows the reward button's own picture, so that the child knows where to look next."""
    at = (512, 340)
    shot.add(ui.halo(460), at=at, motion=motions.pop(4))
    gift = picture(looks.REWARDS.face, 230)
    shot.add(motions.pulsing(gift), at=at, motion=motions.pop(6))
    shot.add(ui.twinkles(420, 380, 9, SHINE), at=at)
    shot.add(ui.title("真棒！", 92, GO), at=(530, 96), motion=motions.pop(10))
    boy = shot.actor(at=(200, _FEET), doing="cheering", scale=0.9)
    shot.actor(cast.BERRY, at=(824, _FEET), doing="clapping", scale=0.9, flip=True)
    shot.add(ui.confetti(900, 700), at=stage.CENTRE, first=4)
    shot.play(effect("fanfare"), 4)
    shot.wait(40)
    shot.say("送你一份奖励，快去看看吧！", "sòng nǐ yí fèn jiǎng lì kuài qù kàn kan ba", by=boy)
    shot.wait(6)


def ending(root, backdrop, story) -> None:
    film = Movie(root)
    with film.shot(backdrop(still=True)) as shot:
        boy = shot.actor(at=(230, _FEET), doing="waving", scale=0.85)
        story(shot, boy)
        boy.start("clapping")
        shot.say("这些字，你都学过啦！", "zhè xiē zì nǐ dōu xué guo la", by=boy)
    with film.shot(backdrop(still=True), fade=False) as shot:
        _present(shot)
    root.stop(film.end)


_STORIES = ((backdrops.garden, _garden), (backdrops.forest, _wood), (backdrops.concert, _concert))
for number, story in enumerate(_STORIES, 1):
    scene(f"swfs/courseLearn/course{number}/ExpandInterface", *story)(ending)
