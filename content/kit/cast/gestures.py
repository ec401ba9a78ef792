"""Ready cycles of poses."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Gesture:
    frames: int
    face: str
    poses: tuple[dict, ...]  # evenly spaced; joints that are not named are at rest


def _arms(raised: float, elbow: float = 0) -> dict:
    return dict(left=raised, right=raised, left_elbow=elbow, right_elbow=elbow)


def _legs(spread: float) -> dict:
    return dict(left_leg=spread, right_leg=spread)


def _gesture(frames: int, face: str, *poses: dict, **shared) -> Gesture:
    return Gesture(frames, face, tuple(shared | pose for pose in poses))


GESTURES = {
    "idle": _gesture(96, "smile", dict(head=-2), dict(head=2, **_arms(24))),
    "waving": _gesture(
        18,
        "happy",
        dict(right=100, right_elbow=5, head=-3),
        dict(right=108, right_elbow=48, head=-6),
        body=-2,
    ),
    "talking": _gesture(
        48,
        "talking",
        dict(right=40, right_elbow=35, head=-3),
        dict(right=58, right_elbow=50, left=28, head=3),
    ),
    "cheering": _gesture(16, "laughing", _arms(92, 40), dict(y=-22, **_arms(118, 12), **_legs(9))),
    "clapping": _gesture(10, "happy", _arms(18, -70), dict(y=-3, **_arms(-8, -84))),
    "walking": _gesture(
        20,
        "smile",
        dict(left_leg=20, right_leg=14, left=42, right=42, y=2),
        dict(y=-5, left_leg=-14, left_lift=14, right_leg=-6, head=2),
        dict(left_leg=8, right_leg=22, left=2, right=2, y=2),
        dict(y=-5, right_leg=-14, right_lift=14, left_leg=-6, head=2),
        body=3,
        turn=1,
    ),
    "pointing": _gesture(
        32,
        "glad",
        dict(right=90),
        dict(right=102, body=3),
        head=4,
        turn=1,
        right_finger=1,
        left=42,
        left_elbow=-85,
    ),
    "thinking": _gesture(
        90,
        "thinking",
        dict(head=5),
        dict(head=9),
        right=10,
        right_elbow=-142,
        left=42,
        left_elbow=-85,
    ),
    "jumping": _gesture(
        24,
        "happy",
        dict(squash=0.9, **_arms(12)),
        dict(y=-62, squash=1.04, **_arms(100, 20), **_legs(8)),
        dict(y=-70, **_arms(118, 16), **_legs(20)),
        _arms(50),
    ),
    "dancing": _gesture(
        32,
        "happy",
        dict(
            x=-10,
            body=-8,
            head=-6,
            left=112,
            left_elbow=25,
            right=40,
            right_elbow=-80,
            right_leg=24,
        ),
        dict(y=-12, **_arms(70, 20)),
        dict(x=10, body=8, head=6, right=112, right_elbow=25, left=40, left_elbow=-80, left_leg=24),
        dict(y=-12, **_arms(70, 20)),
    ),
    "sleeping": _gesture(90, "sleepy", dict(head=10, body=2), dict(head=16, body=4), **_arms(10)),
}
