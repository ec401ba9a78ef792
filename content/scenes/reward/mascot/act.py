"""One animation of the mascot. Its origin lies between his feet."""

from content.kit import cast, motions, svg, ui
from content.kit.palette import CHEERFUL, WHITE
from tools.content import music, voice
from tools.content.scene import Clip, Motion, Track

FEET, SCALE = (590, 650), 1.15  # where he stands in the room
HOVER = 20 / SCALE  # the super form floats this high
START = 2  # an animation is played from here
_LEAVING = 8  # frames that a prop takes to go


def shadow():
    return svg.art((-62, -11, 124, 22), svg.ellipse(0, 0, 62, 11, "#000", opacity=0.12))


class Act(Clip):
    """Direct `boy`, add props and sounds, and `end` it. All of it pauses and is cut off as one."""

    def __init__(self, who: cast.Figure = cast.XIAOLI):
        super().__init__()
        self._floating = who is cast.SUPER
        self.boy = cast.Actor(who, shadow=not self._floating)
        self.figure = self.add(Clip(), sync=True)

    def prop(self, thing, at, first=START, last=None, behind=False, **placing) -> Track:
        """Pops a thing up, and shrinks it away so that it is gone after `last`."""
        track = self.show(thing, at, first, last, behind, **placing)
        track.include(motions.pop(first, 8))
        return track.include(motions.vanish(last - _LEAVING, _LEAVING)) if last else track

    def show(self, thing, at, first=START, last=None, behind=False, **placing) -> Track:
        """Places a thing as it is."""
        track = self.add(thing, at=at, first=first, last=last, sync=True, **placing)
        if behind:
            self.tracks.insert(0, self.tracks.pop())
        return track

    def hold(self, side: str, thing, last: int, first: int = START, **placing) -> None:
        coming = motions.pop(first, 8) + motions.vanish(last - _LEAVING, _LEAVING)
        self.boy.attach(side, thing, first=first, last=last, motion=coming, **placing)

    def sound(self, name: str, *frames: int) -> None:
        for frame in frames:
            self.narrate(music.effect(name), frame)

    def melody(self, instrument: str, notes: str, frame: int) -> int:
        return self.narrate(music.notes(instrument, notes), frame)

    def say(self, text: str, pinyin: str, frame: int) -> int:
        """Returns the first frame after the words."""
        line = voice.say(text, pinyin)
        self.boy.say(line, frame)
        return self.narrate(line, frame)

    def sparkle(self, at, frame: int, radius: float = 90) -> None:
        self.show(ui.sparkles(radius), at, frame, frame + 22)

    def puff(self, at, frame: int, size: float = 1) -> None:
        """A cloud in which something comes or goes."""
        billows = [svg.circle(*svg.polar(62, a), 42, WHITE) for a in range(0, 360, 45)]
        cloud = svg.sized(size, 212, billows, svg.circle(0, 0, 64, WHITE))
        swell = Motion().key(frame, scale=0.3).key(frame + 6, "out", scale=1)
        self.show(cloud, at, frame, frame + 14, motion=swell + motions.fade_out(frame + 6))

    def notes(self, first: int, last: int, at=(110, -170)) -> None:
        """Musical notes that float up on both sides."""
        for index, frame in enumerate(range(first, last - 28, 8)):
            side = 1 if index % 2 else -1
            away = (side * (30 + index * 37 % 50), -170)
            rise = motions.slide_out(away, frame, 30, "linear") + motions.sway(14, frame, 30)
            note = ui.icon("music", 52, CHEERFUL[index % 5])
            self.prop(note, (side * at[0], at[1]), frame, frame + 30, motion=rise)

    def end(self, frame: int) -> Clip:
        """He is back at rest by this frame."""
        self.boy.rest(frame)
        self.figure.child = self.boy.clip(self.reach(frame).frames)
        if not self._floating:
            return self
        lifted = Clip(self.frames)
        lifted.add(shadow(), scale=0.85)
        lifted.add(self, at=(0, -HOVER), sync=True)
        return lifted
