"""What the two levels have in common."""

from content.kit import motions, svg, ui
from content.kit.palette import CHEERFUL, PAPER, WOOD
from content.kit.stage import STAGE
from tools.content.curriculum import course
from tools.content.scene import Clip

WORDS = course(2).words
REPLAY_AT, TIPS_AT = (852, 64), (956, 64)
_COUNTER_AT, _COUNTER_STEP = (540, 56), 50


def color_of(index: int) -> str:
    return CHEERFUL[index % len(CHEERFUL)]


def painting(*parts) -> Clip:
    clip = Clip()
    clip.add(svg.art(STAGE, *parts), decor=True)
    return clip


def performer(idle: Clip, acts: dict[str, Clip], endings: dict[str, str] | None = None) -> Clip:
    """Idles on "normal". Each act runs from its name to that name with "Ended", or its ending."""
    clip = Clip().label("normal", 1).stop(1)
    clip.add(idle, "body", last=1)
    for name, act in acts.items():
        first, last = clip.frames + 1, clip.frames + act.frames
        clip.add(act, "body", first=first, last=last, sync=True)
        clip.label(name, first).label((endings or {}).get(name, f"{name}Ended"), last)
    return clip


def _counter(token: str) -> Clip:
    """Gains a token a frame."""
    clip = Clip()
    clip.add(ui.plate(len(WORDS) * _COUNTER_STEP + 36, 68, WOOD, PAPER, 6, 32))
    for index in range(len(WORDS)):
        at = ((index - (len(WORDS) - 1) / 2) * _COUNTER_STEP, 0)
        clip.add(svg.art(48, token), at=at, alpha=0.2, scale=0.8)
        clip.add(motions.once(svg.art(48, token), motions.pop(1)), at=at, first=index + 2)
    return clip.stop(1)


def _replay() -> Clip:
    clip = Clip(button=True)
    clip.add(ui.horn(96), last=1)
    clip.add(ui.horn(96, sounding=True), "speaker_mc", first=2)
    return clip.stop(1)


def add_controls(clip: Clip, token: str, **frames) -> None:
    """`token` is the SVG of what the counter counts."""
    clip.add(_counter(token), "stepNum_mc", _COUNTER_AT, decor=True, **frames)
    clip.add(_replay(), "resound_mc", REPLAY_AT, **frames)
    clip.add(ui.round_button("help"), "tips_btn", TIPS_AT, **frames)
