"""The rig: poses in, a clip of jointed parts out."""

import itertools
import math

from tools.content.errors import ContentError
from tools.content.scene import Clip, Motion
from tools.content.sound import FRAME_RATE, Sound

from .. import motions, svg
from . import faces
from .figures import FOREARM, UPPER_ARM, XIAOLI, Figure
from .gestures import GESTURES

# Left and right are the viewer's. Limbs are in degrees outwards from hanging straight down.
REST = {
    **dict(left=20, right=20, left_elbow=0, right_elbow=0, left_leg=0, right_leg=0),
    **dict(left_lift=0, right_lift=0),  # how far a leg is drawn up
    **dict(left_finger=0, right_finger=0),  # 1 points
    **dict(body=0, head=0, lean=0),  # clockwise about the hips, the neck and the feet
    **dict(left_prop=0, right_prop=0),  # clockwise turn of what the hand holds
    **dict(x=0, y=0, squash=1),
    "turn": 0,  # the face looks left at -1 and right at 1
}
_OUTWARDS = {"left": 1, "right": -1}  # the sense of rotation that raises each side
_SHOULDER_X, _SHOULDER_DROP, _HIP_X = 34, 12, 19
_BREATH_FRAMES, _BLINK_EVERY, _BLINK_FRAMES = 48, 96, 3
_SETTLE = 6  # frames from a pose into a gesture
_CHATTER = ("ajar", "grin", "grin", "ajar", "smile", "smile", "ajar", "round", "round", "smile")


class Actor:
    """Direct it in the order of time, then take its `clip()`. The methods chain."""

    def __init__(self, who: Figure = XIAOLI, face: str = "smile", shadow: bool = True):
        self.who, self._shadow = who, shadow
        self._poses: dict[int, tuple[dict, str]] = {1: (REST, "smooth")}
        self._faces: dict[int, str] = {}
        self._mouths: dict[int, str] = {}
        self._props: list[tuple[str, object, dict]] = []
        self.face(1, face)

    def pose(self, frame: int, ease: str = "smooth", face: str | None = None, **joints):
        """Moves from the pose before to this one. Joints that are not named stay as they were.

        `left_hand` and `right_hand` take a point, counted from between the feet of the upright
        figure, and bend the arm to reach it.
        """
        for side in _OUTWARDS:
            if point := joints.pop(f"{side}_hand", None):
                joints[side], joints[f"{side}_elbow"] = self._reach(side, point)
        for name in joints.keys() - REST.keys():
            raise ContentError(f"{name!r} is not one of the joints {tuple(REST)}")
        before = max(earlier for earlier in self._poses if earlier <= frame)
        self._poses[frame] = (self._poses[before][0] | joints, ease)
        return self.face(frame, face) if face else self

    def rest(self, frame: int, face: str | None = "smile"):
        """Is back in the resting pose on this frame."""
        return self.pose(frame, face=face, **REST)

    def face(self, frame: int, name: str):
        if name not in faces.FACES:
            raise ContentError(f"{name!r} is not one of the faces {tuple(faces.FACES)}")
        self._faces[frame] = name
        return self

    def do(self, gesture: str, first: int, last: int, face: str | None = None):
        """Repeats a gesture between two frames, in place of what was directed for them."""
        cycle = GESTURES[gesture]
        self.pose(first, face=face or cycle.face)
        self._poses = {f: pose for f, pose in self._poses.items() if not first < f <= last}
        start = 1 if first == 1 else first + _SETTLE
        for step, joints in enumerate(itertools.cycle(cycle.poses)):
            frame = start + round(step * cycle.frames / len(cycle.poses))
            if frame > last:
                return self
            self.pose(frame, **(REST | joints))

    def say(self, sound: Sound, first: int):
        """Moves the mouth to a sound that starts on frame `first`. It does not play the sound."""
        self._mouths |= dict.fromkeys(range(first, first + sound.frames), "smile")
        for index, (start, end) in enumerate(sound.syllables):
            opens, shuts = (first + round(time * FRAME_RATE) for time in (start, end))
            wide = "round" if index % 3 == 2 else "grin"
            self._mouths |= dict.fromkeys(range(opens, shuts - 1), "ajar")
            self._mouths |= dict.fromkeys(range(opens + 1, shuts - 2), wide)
        return self

    def hold(self, side: str, prop, **placing):
        """Puts a prop's origin in a hand, where it stays upright. Takes what `Clip.add` takes."""
        return self.attach(side, prop, **placing)

    def wear(self, hat, **placing):
        """Puts a hat's origin on the brow, in place of the cap."""
        return self.attach("hat", hat, **placing)

    def attach(self, part: str, thing, **placing):
        """Fixes a thing to the "head" (origin at the neck) or the "body" (origin at the hips).

        A "left_glove" or "right_glove" covers the hand.
        """
        if part not in ("left", "right", "left_glove", "right_glove", "hat", "head", "body"):
            raise ContentError(f"nothing can be attached to {part!r}")
        self._props.append((part, thing, placing))
        return self

    def clip(self, frames: int | None = None) -> Clip:
        """A clip as long as the direction, or `frames` long, that breathes and blinks."""
        frames = frames or max(*self._poses, *self._faces, *self._mouths)
        whole = Clip(frames)
        if self.who.cape:
            cape = svg.art((-84, 0, 168, 114), self.who.cape)
            trail = self._keyed(
                lambda p: dict(x=1.3 * p["body"], rotation=p["body"] - p["head"] / 2)
            )
            whole.add(cape, at=(0, -self.who.leg - self.who.torso), motion=trail)
        for side, sense in _OUTWARDS.items():
            swing = self._keyed(
                lambda p: dict(rotation=sense * p[f"{side}_leg"], y=-p[f"{side}_lift"])
            )
            hip = (-sense * _HIP_X, -self.who.leg)
            leg = Clip(frames)
            leg.add(self.who.leg_art(), motion=self._keyed(lambda p: _toes(sense, p["turn"])))
            whole.add(leg, at=hip, motion=swing, sync=True)
        breaths = max(1, round(frames / _BREATH_FRAMES))
        breath = (
            motions.cycle(1, frames / breaths, breaths, y=(0, 2.5, 0)) if frames > 20 else Motion()
        )
        bend = self._keyed(lambda p: dict(rotation=p["body"]))
        whole.add(self._upper_body(frames), at=(0, -self.who.leg), motion=bend + breath, sync=True)

        clip = Clip(frames)
        if self._shadow:
            shadow = svg.art((-62, -11, 124, 22), svg.ellipse(0, 0, 62, 11, "#000", opacity=0.12))
            clip.add(shadow, motion=self._keyed(lambda p: dict(x=p["x"])))
        clip.add(whole, motion=self._keyed(_carriage), sync=True)
        return clip

    def _keyed(self, values_of) -> Motion:
        """A motion that follows the poses. A property that never changes gets one key."""
        motion = Motion()
        for frame, (joints, ease) in self._poses.items():
            motion.key(frame, ease, **values_of(joints))
        for name, keys in list(motion.channels.items()):
            if len({value for value, _ in keys.values()}) == 1:
                motion.channels[name] = {1: keys[1]}
        return motion

    def _reach(self, side: str, point) -> tuple[float, float]:
        """The shoulder and elbow angles that bring a hand nearest to a point, elbow outwards."""
        out = -_OUTWARDS[side] * point[0] - _SHOULDER_X
        down = point[1] + self.who.leg + self.who.torso - _SHOULDER_DROP
        span = min(max(math.hypot(out, down), 12), UPPER_ARM + FOREARM)

        def corner(a: float, b: float, opposite: float) -> float:
            return math.degrees(
                math.acos(max(-1, min(1, (a * a + b * b - opposite**2) / (2 * a * b))))
            )

        aim = math.degrees(math.atan2(out, down))
        sense = -1 if aim > 60 else 1  # a raised hand has its elbow below it
        shoulder = aim + sense * corner(UPPER_ARM, span, FOREARM)
        return shoulder, sense * (corner(UPPER_ARM, FOREARM, span) - 180)

    def _attached(self, part: str, frames: int) -> Clip | None:
        clip = Clip(frames)
        for _, thing, placing in (prop for prop in self._props if prop[0] == part):
            clip.add(thing, **placing)
        return clip if clip.tracks else None

    def _upper_body(self, frames: int) -> Clip:
        who, clip = self.who, Clip(frames)
        clip.add(who.body_art())
        nod = self._keyed(lambda p: dict(rotation=p["head"]))
        clip.add(
            self._head(frames), at=(0, -who.torso), scale=who.head_scale, motion=nod, sync=True
        )
        if worn := self._attached("body", frames):
            clip.add(worn, sync=True)
        for side, sense in _OUTWARDS.items():
            shoulder = (-sense * _SHOULDER_X, _SHOULDER_DROP - who.torso)
            lift = self._keyed(lambda p: dict(rotation=sense * p[side]))
            clip.add(self._arm(side, frames), at=shoulder, motion=lift, sync=True)
        return clip

    def _arm(self, side: str, frames: int) -> Clip:
        sense, elbow = _OUTWARDS[side], f"{side}_elbow"
        forearm = Clip(frames)
        if held := self._attached(side, frames):
            upright = self._keyed(
                lambda p: dict(
                    rotation=p[f"{side}_prop"] - sense * (p[side] + p[elbow]) - p["body"]
                )
            )
            forearm.add(held, at=(0, FOREARM), motion=upright, sync=True)
        forearm.add(self.who.forearm_art())
        if glove := self._attached(f"{side}_glove", frames):
            forearm.add(glove, at=(0, FOREARM), sync=True)
        if any(joints[f"{side}_finger"] for joints, _ in self._poses.values()):
            stretch = self._keyed(
                lambda p: dict(y=17 * p[f"{side}_finger"], alpha=p[f"{side}_finger"])
            )
            forearm.add(self.who.finger_art(), at=(-4 * sense, FOREARM), motion=stretch)
        arm = Clip(frames)
        arm.add(self.who.upper_arm_art())
        bend = self._keyed(lambda p: dict(rotation=sense * p[elbow]))
        arm.add(forearm, at=(0, UPPER_ARM), motion=bend, sync=True)
        return arm

    def _head(self, frames: int) -> Clip:
        features = Clip(frames)
        eyes, mouths = zip(*(self._expression(frame) for frame in range(1, frames + 1)))
        _add_runs(features, eyes, lambda name: faces.eyes(name, self.who.lashes))
        _add_runs(features, mouths, faces.mouth)

        head = Clip(frames)
        head.add(self.who.head_art())
        glance = 4 if self.who.cape else 9  # eyes stay inside the holes of a mask
        head.add(features, motion=self._keyed(lambda p: dict(x=glance * p["turn"])), sync=True)
        hats = [placing for part, _, placing in self._props if part == "hat"]
        capped = [
            not any(hat.get("first", 1) <= frame <= (hat.get("last") or frames) for hat in hats)
            for frame in range(1, frames + 1)
        ]
        _add_runs(head, capped, lambda on: self.who.cap_art() if on else None)
        for part, at in (("hat", (0, -96)), ("head", (0, 0))):
            if worn := self._attached(part, frames):
                head.add(worn, at=at, sync=True)
        return head

    def _expression(self, frame: int) -> tuple[str, str]:
        face = self._faces[max(start for start in self._faces if start <= frame)]
        eyes, mouth = faces.FACES[face]
        if face == "talking" and not self._mouths:
            mouth = _CHATTER[frame * 2 // 3 % len(_CHATTER)]
        blink = 30 + 7 * sum(map(ord, self.who.shirt)) % 45  # friends do not blink together
        if eyes in faces.BLINKING_EYES and 0 <= frame % _BLINK_EVERY - blink < _BLINK_FRAMES:
            eyes = "shut"
        return eyes, self._mouths.get(frame, mouth)


def _toes(sense: int, turn: float) -> dict:
    """Feet point outwards, or the way the figure has turned."""
    return dict(scale_x=math.copysign(1, turn) if abs(turn) > 0.5 else -sense)


def _carriage(joints: dict) -> dict:
    squash = dict(scale_x=2 - joints["squash"], scale_y=joints["squash"])
    return dict(x=joints["x"], y=joints["y"], rotation=joints["lean"], **squash)


def _add_runs(clip: Clip, values, art_of) -> None:
    """Places the art of each frame's value, one track for each run of equal values."""
    first = 1
    for value, run in itertools.groupby(values):
        after = first + len(list(run))
        if art := art_of(value):
            clip.add(art, first=first, last=after - 1)
        first = after
