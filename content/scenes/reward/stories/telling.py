"""How a story is written: page by page, with pictures that act on the narrator's words."""

import contextlib

from content.kit import backdrops, cast, motions, stage, svg, ui
from content.kit.movie import Movie, Player, Shot
from content.kit.palette import CHEERFUL, REWARD
from tools.content import music, voice
from tools.content.curriculum import course
from tools.content.errors import ContentError
from tools.content.scene import Box, Clip, picture, scene
from tools.content.sound import FRAME_RATE

from .covers import COVERS, book

GROUND = 596  # just above the caption
_FEWEST_PAGES = 5
_LINGER = 16  # frames in which to look at a page after its last line
_LONGER_THAN_A_PAGE = 2000


class Line:
    """A spoken sentence. `line["河"]` is the frame on which that word is said."""

    def __init__(self, text: str, pinyin: str, first: int):
        sound = voice.say(text, pinyin)
        self._characters = "".join(filter(str.isalpha, text))
        self._starts = [first + round(start * FRAME_RATE) for start, _ in sound.syllables]
        self.first, self.last = first, first + sound.frames

    def __getitem__(self, word: str) -> int:
        return self._starts[self._characters.index(word)]


class Thing:
    """A picture that stands on its origin. The methods chain, and are called in order of time."""

    def __init__(self, shot: Shot, look, at, right: bool):
        body = Clip(_LONGER_THAN_A_PAGE)
        self._body = body.add(look).key(1, scale_x=-1 if right else 1)
        self._track = shot.add(body, at=at)

    def come(self, frame: int):
        self._track.include(motions.pop(frame))
        return self

    def leave(self, frame: int):
        self._track.include(motions.vanish(frame))
        return self

    def glide(self, to, first: int, last: int, ease: str = "smooth"):
        self._track.move(first, last, to, ease)
        return self

    def walk(self, to, first: int, last: int, bounce: float = 12):
        self._body.include(motions.hop(bounce, first, 10, max(1, (last - first) // 10)))
        return self.glide(to, first, last, "linear")

    def roll(self, to, first: int, last: int, turns: float):
        """For a thing that is drawn about its middle."""
        self._body.tween(first, last, "linear", rotation=360 * turns)
        return self.glide(to, first, last, "linear")

    def hop(self, frame: int, times: int = 2, height: float = 36):
        self._body.include(motions.hop(height, frame, 13, times))
        return self

    def wiggle(self, frame: int, times: int = 2, degrees: float = 7):
        self._body.include(motions.sway(degrees, frame, 12, times))
        return self

    def turn(self, frame: int, right: bool):
        self._body.key(frame, "hold", scale_x=-1 if right else 1)
        return self


class Page:
    """One illustrated scene. Tell a line first, then time what happens by its words."""

    def __init__(self, shot: Shot):
        self.shot, self.told = shot, ""

    def tell(self, text: str, pinyin: str, by: Player | None = None) -> Line:
        self.told += text
        return Line(text, pinyin, self.shot.say(text, pinyin, by))

    def prop(self, look, size: float, x: float, y: float = GROUND, right=False) -> Thing:
        """`look` is a picture's name, or anything that can be placed. Pictures face left."""
        return Thing(self.shot, _standing(look, size), (x, y), right)

    def animal(self, name: str, size: float, x: float, y: float = GROUND, right=False) -> Thing:
        return self.prop(motions.breathing(_standing(name, size), 0.035, 44), size, x, y, right)

    def flyer(self, look, size: float, x: float, y: float, right=False) -> Thing:
        """Also for what swims or floats."""
        return self.prop(motions.bobbing(_standing(look, size), 8, 36), size, x, y, right)

    def ball(self, name: str, size: float, x: float, y: float = GROUND) -> Thing:
        """Its place is that of its middle, so that it can roll."""
        return self.prop(picture(name, size), size, x, y - size / 2)

    def person(self, x: float, doing="idle", face=None, who=cast.XIAOLI, **placing) -> Player:
        return self.shot.actor(who, (x, GROUND), doing, face, **placing)

    def thought(self, name: str, x: float, y: float, frame: int, tail: str = "left") -> Thing:
        bubble = ui.bubble(picture(name, 96), 150, 128, tail)
        return self.flyer(bubble, 0, x, y).come(frame)

    def hearts(self, x: float, y: float, frame: int) -> None:
        for index, across in enumerate((0, -56, 56)):
            heart = svg.art(64, svg.heart(0, 0, 26 - 4 * index, REWARD))
            first = frame + 6 * index
            self.flyer(heart, 0, x, y).come(first).glide((x + across, y - 90), first, first + 30)

    def notes(self, x: float, y: float, frame: int) -> None:
        for index, across in enumerate((-54, 0, 54)):
            note = ui.icon("music", 60, CHEERFUL[(frame + index) % 5])
            self.flyer(note, 0, x + across, y - index % 2 * 40).come(frame + 5 * index)

    def sparkle(self, x: float, y: float, frame: int) -> None:
        self.shot.add(ui.sparkles(150), at=(x, y), first=frame)
        self.sound("sparkle", frame)

    def darken(self, frame: int = 0, depth: float = 0.6) -> None:
        """Dims what is on the page so far."""
        dusk = motions.fade_in(frame, 6) if frame else None
        self.shot.add(Box(stage.STAGE, "#141A45"), alpha=depth, motion=dusk)

    def sound(self, name: str, frame: int) -> None:
        self.shot.sounds.append((frame, music.effect(name), True))  # halts with the narration

    def interlude(self, name: str, frames: int = 28) -> int:
        """A sound between two lines. Returns the frame on which it starts."""
        first = max(self.shot.now, 6)
        self.sound(name, first)
        self.shot.now = first + frames
        return first


def _standing(look, size: float):
    return picture(look, size, (0.5, 0.97)) if isinstance(look, str) else look


class Tale:
    """A story between its title and the characters that it used."""

    def __init__(self, root: Clip, number: int):
        self._film, self._number = Movie(root), number
        self._characters = [word.text for word in course(number).words]
        self._pages: list[Page] = []

    @contextlib.contextmanager
    def page(self, backdrop):
        with self._film.shot(backdrop()) as shot:
            self._pages.append(Page(shot))
            yield self._pages[-1]
            shot.wait(_LINGER)

    def begin(self) -> None:
        cover = COVERS[self._number - 1]
        with self._film.shot(backdrops.sky()) as shot:
            shot.add(ui.halo(700), at=(600, 330))
            shot.add(book(self._number, 2.8), at=(600, 330), motion=motions.pop(2, 14))
            host = shot.actor(at=(220, GROUND), doing="pointing")
            shot.wait(14)
            shot.say(cover.title, cover.pinyin, host)
            shot.wait(_LINGER)

    def finish(self) -> int:
        """Returns the last frame."""
        told = "".join(page.told for page in self._pages)
        if unused := [character for character in self._characters if character not in told]:
            raise ContentError(f"the story leaves out {''.join(unused)}")
        if len(self._pages) < _FEWEST_PAGES:
            raise ContentError(f"the story has fewer than {_FEWEST_PAGES} pages")
        with self._film.shot(backdrops.sky()) as shot:
            host = shot.actor(at=(190, GROUND), doing="waving")
            for index, character in enumerate(self._characters):
                tile = ui.word_tile(character, 136, CHEERFUL[index % 5])
                at = (410 + 156 * (index % 4), 290 + 164 * (index // 4))
                shot.add(tile, at=at, motion=motions.pop(8 + 4 * index))
            shot.say("故事讲完啦！", "gù shi jiǎng wán la", host)
            shot.wait(40)
        return self._film.end


def story(number: int):
    """Decorates a function that tells the story of a course: f(tale)."""

    def register(tell):
        @scene(f"swfs/rewardModule/Story{number}")
        def film(root):
            tale = Tale(root, number)
            tale.begin()
            tell(tale)
            root.stop(tale.finish())

        return tell

    return register
