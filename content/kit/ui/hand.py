"""The hand that shows how things are done."""

from tools.content.scene import Art, Clip, Track

from .. import motions, svg
from ..palette import INK, LEAVE, WHITE
from .effects import ripple

_OUTLINE = (
    "M-10 9A10 10 0 0 1 10 9V40C14 32 28 34 29 44C34 37 46 40 47 50C53 45 64 49 64 60V78"
    "Q64 96 53 108H4Q-8 98 -31 70C-38 59 -24 50 -10 68Z"
)
_TRAVEL, _PRESS = 14, 4  # frames
_LIFT = (10, 16)  # how far the fingertip hovers from what it will touch


def hand(size: float = 120) -> Art:
    """A gloved hand with its fingertip on the origin."""
    glove = [
        svg.group(svg.path(_OUTLINE, INK, opacity=0.18), at=(4, 6)),
        svg.line(_OUTLINE, INK, 4, WHITE),
        svg.line("M10 40V58M29 44V60M47 50V63", INK, 3),
        svg.rect(-2, 104, 61, 19, LEAVE, 8, stroke=INK, stroke_width=4),
    ]
    return svg.sized(size / 124, (-16, -6, 114, 130), svg.group(glove, rotation=-20))


class Hand:
    """A hand on a clip's timeline. Make it after what it points at, and direct it in order."""

    def __init__(self, clip: Clip, at=(760, 640), first: int = 1, last: int | None = None):
        self._clip, self._free = clip, first
        self.track = clip.add(
            hand(), first=first, last=last, motion=motions.fade_in(first, 6), decor=True
        )
        self.track.key(first, x=at[0], y=at[1])

    def point(self, at, frame: int) -> int:
        """Arrives just over a point on `frame`."""
        start = min(max(self._free, frame - _TRAVEL), frame - 1)
        self.track.tween(start, frame, x=at[0] + _LIFT[0], y=at[1] + _LIFT[1])
        self._free = frame
        return frame

    def tap(self, at, frame: int) -> int:
        """Touches a point on `frame`. Returns the frame on which it has let go."""
        self._press(at, frame)
        return self._release(at, frame + 2)

    def drag(self, points, first: int, last: int, carrying: Track | None = None) -> int:
        """Presses on the first point and slides through the others, taking a track along."""
        self._press(points[0], first)
        self.track.include(motions.fly(points, first, last - first))
        if carrying:
            offsets = [(x - points[0][0], y - points[0][1]) for x, y in points]
            carrying.include(motions.fly(offsets, first, last - first))
        return self._release(points[-1], last + 2)

    def leave(self, frame: int) -> int:
        self.track.include(motions.fade_out(frame, 8))
        self._clip.reach(frame + 8)
        return frame + 8

    def _press(self, at, frame: int) -> None:
        self.point(at, frame - _PRESS)
        self.track.tween(frame - _PRESS, frame, "in", x=at[0], y=at[1], scale=0.9)
        ring = ripple()
        self._clip.add(
            ring, at=at, first=frame, last=frame + ring.frames - 1, sync=True, decor=True
        )
        tracks = self._clip.tracks
        tracks.insert(tracks.index(self.track), tracks.pop())

    def _release(self, at, frame: int) -> int:
        self._free = frame + _PRESS
        self.track.tween(frame, self._free, "out", x=at[0] + _LIFT[0], y=at[1] + _LIFT[1], scale=1)
        self._clip.reach(self._free)
        return self._free


def tapping_hand() -> Clip:
    """Taps its origin for ever, and takes no input."""
    clip = Clip(frames=32)
    pointer = Hand(clip, at=_LIFT)
    pointer.track.key(1, alpha=1)
    pointer.tap((0, 0), 10)
    return clip
