"""The loading indicator and the stopwatch."""

import math

from content.kit import cast, motions, stage, svg, ui
from content.kit.palette import CHEERFUL, GO, INK, RED, WHITE, WOOD
from tools.content.scene import Clip, Line, Motion, symbol

_PATIENCE = 8  # frames: a load that is over sooner shows nothing, so that nothing flashes
_STOPWATCH_FRAMES = 76


@symbol("$_loading_MC")
def loading():
    card = Clip()
    card.add(ui.plate(220, 250, WOOD, radius=44))
    card.add(cast.walking(), at=(0, 62), scale=0.48)
    for index, color in enumerate(CHEERFUL[:3]):
        dot = svg.art(20, svg.circle(0, 0, 10, color))
        hopping = motions.looping(dot, motions.hop(10, frames=10), 14 - 4 * index, 4 * index)
        card.add(hopping, at=(34 * (index - 1), 92))
    clip = Clip()
    clip.add(card, at=stage.CENTRE, first=_PATIENCE, motion=motions.pop(_PATIENCE), decor=True)
    return clip.stop(_PATIENCE + 10)


@symbol("$_StopWatchShow")
def stopwatch():
    """Its hand goes round once while it shows. It lets the release that cancels it through."""
    marks = [svg.circle(*svg.polar(32, degrees), 2.5, INK) for degrees in range(0, 360, 30)]
    crown = svg.rect(-6, -64, 12, 16, WOOD) + svg.rect(-15, -70, 30, 11, RED, 5)
    case = svg.art(144, crown, svg.circle(0, 0, 54, GO), svg.circle(0, 0, 46, WHITE), marks)
    turn = [(41 * math.sin(a), -41 * math.cos(a)) for a in (n * math.tau / 36 for n in range(37))]
    sweep = Motion().key(1, drawn=0).key(_STOPWATCH_FRAMES, "linear", drawn=1)
    hand = svg.art((-6, -32, 12, 38), svg.line("M0 0V-27", RED, 5), svg.circle(0, 0, 6, INK))
    clip = Clip()
    clip.add(case, decor=True)
    clip.add(Line(turn, 6, RED), motion=sweep, decor=True)
    clip.add(hand, motion=motions.spin(frames=_STOPWATCH_FRAMES - 1), decor=True)
    return clip.stop(_STOPWATCH_FRAMES)
