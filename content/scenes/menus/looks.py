"""What the shell's screens have in common, so that a child knows a thing again by its picture."""

from dataclasses import dataclass

from content.kit import backdrops, cast, motions, svg, ui
from content.kit.palette import BOARD, CHEERFUL, GO, LEAVE, REWARD, SHINE, WHITE, tint
from tools.content import voice
from tools.content.curriculum import courses
from tools.content.scene import Clip, Text, picture

APP_NAME = "Glyphora"
MOTTO = "跟小栎读故事，认汉字"
BACK_AT = (62, 58)  # where every screen has its way back

_SETTINGS = (backdrops.garden, backdrops.forest, backdrops.concert)
OFFERED = courses()[: len(_SETTINGS)]


@dataclass(frozen=True)
class Module:
    """A place beside the courses that the course menu leads to."""

    name: str
    caption: str
    face: str
    color: str


LIBRARY = Module("word", "字库", "open-book", SHINE)
TEST = Module("examination", "测一测", "tropical-fish", LEAVE)
REWARDS = Module("reward", "奖励", "wrapped-gift", REWARD)
MODULES = (LIBRARY, TEST, REWARDS)


def course_color(course) -> str:
    return CHEERFUL[course.number - 1]


def cover(course, width: float, height: float) -> Clip:
    """The story's hero in its setting."""
    clip = Clip()
    clip.add(_SETTINGS[course.number - 1].thumbnail(width, height))
    size = min(width, height)
    clip.add(svg.art(size, svg.glow(0, 0, size / 2, WHITE)))
    clip.add(picture(course.cover, size * 0.88), at=(0, height * 0.03))
    return clip


def book_face(course) -> Clip:
    """The picture book's emblem. Like the other two, it is 180 units square."""
    clip = Clip()
    clip.add(svg.art(180, svg.rect(-90, -90, 180, 180, tint(SHINE, 0.55), 16)))
    clip.add(picture("open-book", 150), at=(0, 18))
    clip.add(picture(course.cover, 112), at=(0, -26))
    return clip


def classroom_face(course) -> Clip:
    clip = Clip()
    clip.add(svg.art(180, svg.rect(-90, -90, 180, 180, BOARD, 16)))
    clip.add(ui.grid(128), at=(-4, -4))
    clip.add(Text(course.words[0].text, 104, bold=True), at=(-4, -4))
    clip.add(picture("pencil", 68), at=(52, 50))
    return clip


def game_face(course) -> Clip:
    clip = Clip()
    clip.add(backdrops.sky.thumbnail(180, 180))
    for word, at, turn, color in zip(course.words[1:], ((-40, -44), (42, -38)), (-10, 9), CHEERFUL):
        clip.add(ui.word_tile(word.text, 66, color), at=at, rotation=turn)
    clip.add(picture("video-game", 112), at=(0, 36))
    return clip


def app_title(size: float) -> Text:
    return ui.title(APP_NAME, size, GO)


def host(gesture: str, text: str, pinyin: str, first: int) -> Clip:
    """小栎 says a line once, from frame `first`, and keeps up his gesture ever after."""
    line, clip = voice.say(text, pinyin), Clip()
    period = cast.GESTURES[gesture].frames
    frames = (clip.narrate(line, first) // period + 1) * period
    actor = cast.Actor().do(gesture, 1, frames + 1)
    actor.say(line, first)
    clip.add(actor.clip(frames), last=frames, sync=True)
    clip.add(cast.loop(gesture), first=frames + 1)
    return clip.stop(frames + 1)


def flower(name: str, size: float, frames: int = 72) -> Clip:
    """Stands on its origin and sways."""
    return motions.swaying(picture(name, size, (0.5, 1)), frames=frames)
