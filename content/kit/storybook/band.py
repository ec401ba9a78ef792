"""The musicians of the forest concert, each at rest or `playing`."""

from content.kit import motions, svg
from content.kit.palette import CHEERFUL, INK, PAPER, RED, REWARD, SHINE, WHITE, shade
from content.kit.svg import circle, ellipse, gradient, group, line, path, rect
from tools.content.scene import Clip

from . import animals
from .animals import figure
from .faces import LOOP

_VARNISH = "#C9692E"


def _violin(x, y, rotation) -> str:
    body = "M0 -34C26 -36 28 -14 17 -6C14 0 16 4 20 6C36 22 24 44 0 44C-24 44 -36 22 -20 6C-16 4 -14 0 -17 -6C-28 -14 -26 -36 0 -34Z"
    return group(
        path(body, gradient("#E08A45", _VARNISH), stroke=shade(_VARNISH), stroke_width=2.5),
        line("M0 0V-74M0 28V38", INK, 8),
        circle(0, -79, 7.5, _VARNISH),
        svg.mirrored(line("M11 4q-4 8 2 18", INK, 2.5), line("M3 -68h7", _VARNISH, 4)),
        line("M-2 -70V30M2 -70V30", PAPER, 1),
        line("M-7 16H7", PAPER, 3),
        at=(x, y),
        rotation=rotation,
    )


def drum() -> str:
    return group(
        path("M-66 -58V-4Q0 26 66 -4V-58Z", gradient("#F2695A", RED, across=True)),
        line("M-64 -48L-44 2L-22 -40L0 8L22 -40L44 2L64 -48", SHINE, 4),
        line("M-66 -4Q0 26 66 -4", SHINE, 8),
        ellipse(0, -58, 66, 17, PAPER, stroke=SHINE, stroke_width=7),
    )


def drummer(playing: bool, animal: animals.Animal = animals.BEAR, mood: str = "") -> Clip:
    mood = mood or ("happy" if playing else "glad")
    clip = Clip(LOOP)
    clip.bounds = (-90, -230, 180, 250)
    swing = (22, 22) if playing else (0, 0)
    clip.add(figure(animal, mood, (62, 62), swing, 8), at=(0, -8))
    clip.add(svg.art((-72, -80, 144, 98), drum()), at=(0, 8))
    stick = svg.art((-8, -8, 74, 24), line("M0 0L52 4", "#8A5A30", 6), circle(54, 4, 9, RED))
    for side in (-1, 1):
        beating = dict(frames=8, times=LOOP // 8)
        strokes = (
            motions.sway(30, **beating) + motions.bob(-14 * side, **beating) if playing else None
        )
        clip.add(stick, at=(side * 82, -82), flip=side > 0, rotation=-side * 16, motion=strokes)
    return clip


def piano() -> str:
    """A little pink one, seen from the front."""
    return group(
        svg.mirrored(rect(66, -24, 14, 36, shade(REWARD), 5)),
        path("M-84 -68H84L96 -34V-14H-96V-34Z", REWARD, stroke=shade(REWARD, 0.12), stroke_width=3),
        path("M-76 -60H76L86 -30H-86Z", WHITE),
        [line(f"M{x} -60L{x * 1.13:.0f} -30", "#C9C2BA", 1.5) for x in range(-60, 61, 15)],
        [line(f"M{x} -58L{x * 1.07:.0f} -45", INK, 7) for x in (-60, -45, -15, 0, 15, 45, 60)],
        [circle(x, -22, 4, color) for x, color in zip(range(-50, 51, 20), CHEERFUL)],
    )


def pianist(playing: bool) -> Clip:
    swing = (20, 20) if playing else (0, 0)
    return figure(animals.CAT, "happy" if playing else "smile", (4, 4), swing, 6, piano())


def trumpeter(playing: bool) -> Clip:
    horn = svg.picture("shiny-horn", 126, -152, 124, rotation=-18)
    swing = (14, 0) if playing else (0, 0)
    return figure(animals.ELEPHANT, "blowing", (50, 118), swing, holding=horn)


def shy_rabbit(mood: str) -> Clip:
    return figure(animals.RABBIT, mood, (-38, -30), holding=_violin(4, -50, 52))


def led_rabbit(mood: str) -> Clip:
    """Its right paw is held out."""
    return figure(animals.RABBIT, mood, (26, 104), holding=_violin(-62, -30, -14))


def fiddler(playing: bool) -> Clip:
    mood = "happy" if playing else "content"
    clip = figure(
        animals.RABBIT, mood, (-46, 84), (12 if playing else 0, 0), holding=_violin(34, -90, 80)
    )
    bow = svg.art(
        (-8, -80, 84, 90), line("M0 0L66 -70", "#8A5A30", 4), line("M5 3L70 -65", PAPER, 2)
    )
    strokes = motions.drift(9, frames=12, times=8) + motions.bob(9, frames=12, times=8)
    clip.add(bow, at=(-8, -60), motion=strokes if playing else None)
    return clip
