"""Timeline clips and the tracks that place their children."""

from ..errors import ContentError
from ..sound import Sound
from .motion import Motion


class Track(Motion):
    """One child over a range of frames. It is a Motion, so it can be keyed further."""

    def __init__(self, child, name, placement, first, last, flags, mask):
        super().__init__()
        self.child = child
        self.name: str | None = name
        self.placement: dict[str, float] = placement
        self.first: int = first
        self.last: int | None = last
        self.flags: dict[str, bool] = flags
        self.mask: Track | None = mask

    def move(self, first: int, last: int, to: tuple[float, float], ease: str = "smooth"):
        """Travels to a point of the parent between two frames."""
        x, y = to[0] - self.placement["x"], to[1] - self.placement["y"]
        return self.tween(first, last, ease, x=x, y=y)


class Clip:
    """A timeline. It grows to hold every track, label, stop and sound put on it.

    A button takes taps as a whole, looks pressed under a finger and shows the hand cursor.
    """

    def __init__(self, frames: int = 1, button: bool = False):
        self.frames = frames
        self.button = button
        self.tracks: list[Track] = []
        self.labels: dict[str, int] = {}
        self.stops: set[int] = set()
        self.cues: list[tuple[int, Sound, bool]] = []  # frame, sound, whether it is narration

    def add(
        self,
        child,
        name: str | None = None,
        at: tuple[float, float] = (0, 0),
        *,
        scale: float | tuple[float, float] = 1,
        flip: bool = False,
        rotation: float = 0,
        alpha: float = 1,
        first: int = 1,
        last: int | None = None,
        motion: Motion | None = None,
        mask=None,
        decor: bool = False,
        hidden: bool = False,
        sync: bool = False,
    ) -> Track:
        """Places a child above the earlier ones, from frame `first` to `last` or to the end.

        mask: a track of this clip, or a thing to place at this clip's origin; only what it
            covers is shown, and it is never drawn itself.
        decor: takes no input, so that taps reach what lies under it.
        hidden: starts invisible, until code shows it.
        sync: the child and all inside it follow this clip's playhead instead of their own.
        """
        if mask is not None and not isinstance(mask, Track):
            mask = self.add(mask, first=first, last=last)
        scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
        placement = {
            "x": at[0],
            "y": at[1],
            "scale_x": -scale_x if flip else scale_x,
            "scale_y": scale_y,
            "rotation": rotation,
            "alpha": alpha,
            "drawn": 1,
        }
        if first < 1 or (last is not None and last < first):
            raise ContentError(f"the frames {first} to {last} are no range")
        flags = {"decor": decor, "hidden": hidden, "sync": sync}
        track = Track(child, name, placement, first, last, flags, mask)
        if motion:
            track.include(motion)
        self.tracks.append(track)
        self.reach(last or first)
        return track

    def add_frames(self, children, first: int = 1, **placing) -> "Clip":
        """One child a frame, standing on frame 1, as for digits and word tiles."""
        for frame, child in enumerate(children, first):
            if child is not None:
                self.add(child, first=frame, last=frame, **placing)
            self.reach(frame)
        return self.stop(1)

    def reach(self, frame: int) -> "Clip":
        """Makes the timeline at least this long."""
        self.frames = max(self.frames, frame)
        return self

    def label(self, name: str, frame: int) -> "Clip":
        if name in self.labels:
            raise ContentError(f"the label {name!r} is repeated")
        if frame in self.labels.values():
            raise ContentError(f"frame {frame} has a label already, so cannot take {name!r}")
        self.labels[name] = frame
        return self.reach(frame)

    def stop(self, *frames: int) -> "Clip":
        """The clip stops when it plays into one of these frames, and on frame 1 when new."""
        self.stops.update(frames)
        return self.reach(max(frames))

    def effect(self, sound: Sound, frame: int) -> "Clip":
        """A sound that fires on its frame and plays out."""
        self.cues.append((frame, sound, False))
        return self.reach(frame)

    def narrate(self, sound: Sound, frame: int) -> int:
        """Speech that follows the playhead. Returns the first frame after it."""
        self.cues.append((frame, sound, True))
        after = frame + sound.frames + 1
        self.reach(after)
        return after
