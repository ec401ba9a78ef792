"""小栎 and his friends. A figure's origin lies between its feet, and 小栎 is 340 units tall."""

from tools.content.scene import Clip

from .actor import Actor
from .faces import FACES
from .figures import BERRY, CHESTNUT, SUPER, TEACHER, XIAOLI, Figure
from .gestures import GESTURES

_LOOP_FRAMES = 90  # about the time from one blink to the next


def loop(gesture: str, who: Figure = XIAOLI, face: str | None = None, **props) -> Clip:
    """A figure that repeats a gesture for ever, with a prop in the `left` or `right` hand."""
    period = GESTURES[gesture].frames
    frames = period * max(1, round(_LOOP_FRAMES / period))
    actor = Actor(who).do(gesture, 1, frames + 1, face)
    for side, prop in props.items():
        actor.hold(side, prop)
    return actor.clip(frames)


def _looped(gesture: str):
    return lambda *who, **more: loop(gesture, *who, **more)


idle = _looped("idle")
waving = _looped("waving")
talking = _looped("talking")
cheering = _looped("cheering")
clapping = _looped("clapping")
walking = _looped("walking")
pointing = _looped("pointing")
thinking = _looped("thinking")
jumping = _looped("jumping")
dancing = _looped("dancing")
sleeping = _looped("sleeping")
