"""Narrated films on one timeline: shots, actors, spoken lines and their captions."""

import contextlib
from dataclasses import replace

from tools.content import voice
from tools.content.scene import Clip, Track
from tools.content.sound import FRAME_RATE, Sound

from . import cast, motions, stage, ui

_FADE = 10  # frames
_LEAD_IN, _BREATH = 8, 8  # frames before a shot's first line, and after every line
_CAPTION_BOTTOM = 750
_CAPTION_LINE = (48, 920)  # the smallest size of character, and the widest line


class Player(cast.Actor):
    """An actor in a shot. `track` places it, and it keeps up its gesture until told another."""

    def __init__(self, shot: "Shot", who: cast.Figure, doing: str | None, face, placing: dict):
        super().__init__(who, face or "smile")
        self.track: Track = shot.add(Clip(), **placing)
        self._shot, self._doing = shot, (doing, 1, face)
        self._x = self.track.placement["x"]

    def start(self, gesture: str | None, face: str | None = None, frame: int | None = None):
        """Changes gesture now, or on `frame`. After None it is yours to `pose`."""
        frame = frame or self._shot.now
        self._keep_up(frame)
        self._doing = (gesture, frame, face)
        return self

    def walk(self, to, frames: int = 40, then: str = "idle"):
        """Turns and walks to a point, starting now. The shot's clock does not wait for it."""
        now, backwards = self._shot.now, (to[0] - self._x) * self.track.placement["scale_x"] < 0
        self._x = to[0]
        self.track.tween(now - 1, now, "hold", scale_x=-1 if backwards else 1)
        self.track.move(now, now + frames, to, "linear")
        return self.start("walking").start(then, frame=now + frames)

    def finish(self, frames: int) -> None:
        self._keep_up(frames + cast.GESTURES["idle"].frames)
        self.track.child = self.clip(frames)

    def _keep_up(self, until: int) -> None:
        gesture, since, face = self._doing
        if gesture:
            self.do(gesture, since, until, face)


class Shot(Clip):
    """One scene of a film, with frames of its own. `now` is where its clock stands."""

    def __init__(self, captions: bool):
        super().__init__()
        self.now = 1
        self.sounds: list[tuple[int, Sound, bool]] = []
        self._captioned = captions
        self._captions: list[tuple[ui.SentenceBar, int, int]] = []
        self._players: list[Player] = []

    def actor(self, who=cast.XIAOLI, at=(300, stage.GROUND), doing="idle", face=None, **placing):
        """Brings on a figure. Takes what `Clip.add` takes."""
        self._players.append(Player(self, who, doing, face, placing | {"at": at}))
        return self._players[-1]

    def show(self, child, at, **placing) -> Track:
        """Pops a thing up now."""
        placing = {"motion": motions.pop(self.now), "sync": True} | placing
        return self.add(child, at=at, first=self.now, **placing)

    def say(self, text: str, pinyin: str, by: Player | None = None, caption=None, marked=()) -> int:
        """Speaks a line and moves the clock past it. Returns the frame on which it starts."""
        sound, first = voice.say(text, pinyin), max(self.now, _LEAD_IN)
        self.sounds.append((first, sound, True))
        self.now = first + sound.frames + _BREATH
        if by:
            by.say(sound, first)
        if self._captioned if caption is None else caption:
            self._caption(text, pinyin, sound, first, marked)
        return first

    def play(self, sound: Sound, frame: int | None = None) -> None:
        """Fires an effect now, or on `frame`."""
        self.sounds.append((frame or self.now, sound, False))

    def wait(self, frames: int) -> int:
        self.now += frames
        return self.now

    def finish(self) -> None:
        """Completes the actors and lays the captions over everything."""
        self.reach(self.now + _FADE)
        for player in self._players:
            player.finish(self.frames)
        for bar, first, last in self._captions:
            at = (stage.CENTRE[0], _CAPTION_BOTTOM + bar.bounds[1])
            self.add(bar, at=at, first=first, last=last, sync=True)

    def _caption(self, text: str, pinyin: str, sound: Sound, first: int, marked) -> None:
        """A long sentence is shown a line at a time, so that it never hides the actors."""
        times, shown = sound.syllables, first
        for words, syllables in ui.split_lines(text, pinyin, *_CAPTION_LINE):
            count = len(syllables.split())
            spoken, times = replace(sound, syllables=times[:count]), times[count:]
            after = first + round(times[0][0] * FRAME_RATE) if times else self.now
            bar = ui.SentenceBar(words, syllables, marked=[m for m in marked if m in words])
            lights = bar.sentence.karaoke(spoken, first - shown + 1)
            bar.add(lights.reach(after - shown))
            self._captions.append((bar, shown, after - 1))
            shown = after


class Movie:
    """Lays shots end to end on a clip. `end` is the last frame so far; no stop is put there."""

    def __init__(self, clip: Clip, first: int = 1, captions: bool = True):
        self.clip, self.end, self._captions = clip, first, captions
        self._last_shot: Track | None = None

    @contextlib.contextmanager
    def shot(self, backdrop=None, fade: bool = True):
        """Yields a Shot to fill. It fades in over the one before, or cuts."""
        shot = Shot(self._captions)
        if backdrop:
            shot.add(backdrop)
        yield shot
        shot.finish()

        first, before = self.end, self._last_shot
        self._last_shot = self.clip.add(shot, first=first, sync=True, decor=True)
        self._last_shot.last = self.end = first + shot.now - 1
        self.clip.reach(self.end)
        if before and fade:
            self._last_shot.include(motions.fade_in(first, _FADE))
            before.last = first + _FADE - 1
            if not backdrop:
                before.include(motions.fade_out(first, _FADE))
        elif before:
            before.last = first - 1
        for frame, sound, spoken in shot.sounds:
            (self.clip.narrate if spoken else self.clip.effect)(sound, first + frame - 1)
