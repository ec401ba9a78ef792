"""The five fish, and the characters and phrases that they carry."""

from dataclasses import dataclass

from content.kit import motions, svg, ui
from content.kit.palette import GO, INK, PAPER, PURPLE, REWARD, SHINE, TEAL, WHITE, shade, tint
from tools.content.scene import Clip, Motion, Text

from . import every_word, part

# All face left, with the pale side that carries the word about the origin.
_EYE, _MOUTH, _TAIL = (-94, -16), (-112, 16), (88, 0)
_STROKE = 20  # frames of one beat of the tail
_RIGHT, _RIGHT_ENDED, _SWIMMING_OUT, _WRONG, _LAST = 2, 20, 21, 22, 44


@dataclass(frozen=True)
class Kind:
    color: str
    fins: str
    body: str  # outlines, as path data
    crest: str
    tail: str
    pattern: str  # SVG, cut to the body


_OVAL = (
    "M-130 4C-122 -52 -60 -66 -10 -66C50 -66 88 -36 98 0C88 36 50 66 -10 66C-60 66 -118 54 -130 4Z"
)
_ROUND = (
    "M-128 2C-126 -50 -76 -70 -14 -70C56 -70 98 -42 98 0C98 42 56 70 -14 70C-76 70 -124 52 -128 2Z"
)
_POINTED = "M-138 10C-112 -30 -76 -68 -10 -68C46 -68 78 -30 100 0C78 30 46 68 -10 68C-70 68 -108 46 -138 10Z"
_SPIKES = "".join(
    f"M{x - 13} {y + 16}L{x * 1.08} {y - 12}L{x + 13} {y + 16}Z"
    for x, y in ((-78, -60), (-46, -69), (-14, -72), (18, -69), (50, -60))
)


def _dots(color: str, *places) -> str:
    return "".join(svg.circle(x, y, 7, color) for x, y in places)


KINDS = (
    Kind(
        "#FF8A3D",
        "#F0642B",
        _OVAL,
        "M-58 -58Q-34 -96 6 -82Q40 -88 62 -42Z",
        "M0 -12Q34 -52 54 -34Q66 0 54 34Q34 52 0 12Z",
        svg.line("M-58 -70Q-84 0 -58 70M66 -60Q84 0 66 60", WHITE, 16),
    ),
    Kind(
        SHINE,
        "#F5A623",
        _ROUND,
        _SPIKES,
        "M0 -10L40 -32Q52 0 40 32L0 10Z",
        _dots("#F5A623", (-70, -48), (-44, -58), (56, -46), (82, -14), (80, 20), (52, 48)),
    ),
    Kind(
        REWARD,
        "#FFB3C8",
        _OVAL,
        "M-52 -60Q-16 -104 66 -76Q50 -62 62 -42Z",
        "M0 -8Q26 -64 68 -54Q44 -24 42 0Q44 24 68 54Q26 64 0 8Z",
        svg.line("M76 -30q12 10 0 20q12 10 0 20q12 10 0 20", "#FFD3DF", 5),
    ),
    Kind(
        PURPLE,
        SHINE,
        _POINTED,
        "M-56 -56Q-10 -92 76 -84Q52 -62 66 -38Z",
        "M0 -10L56 -44Q42 0 56 44L0 10Z",
        svg.line("M-34 -74V74M0 -74V74M34 -74V74M80 -40V40", tint(PURPLE, 0.45), 10),
    ),
    Kind(
        "#58C472",
        TEAL,
        _POINTED,
        "M-60 -54q6 -32 30 -20q16 -26 38 -4q26 -14 32 10q24 0 22 28Z",
        "M0 -10Q30 -46 58 -40Q40 -20 54 -12Q38 0 54 12Q40 20 58 40Q30 46 0 10Z",
        _dots("#C8F2B8", (-56, -48), (-26, -58), (8, -58), (42, -48), (82, 0), (42, 48)),
    ),
)


def _fin_style(kind: Kind) -> dict:
    return {"stroke": shade(kind.fins, 0.15), "stroke_width": 3, "stroke_linejoin": "round"}


def _body(kind: Kind) -> Clip:
    """Beats its tail and fin for ever."""
    skin = svg.gradient(tint(kind.color, 0.18), kind.color, shade(kind.color, 0.1))
    trunk = svg.art(
        (-142, -96, 246, 168),
        svg.path(kind.crest, kind.fins, **_fin_style(kind)),
        svg.path(kind.body, skin),
        svg.clipped(svg.path(kind.body, WHITE), kind.pattern),
        svg.line(kind.body, shade(kind.color, 0.25), 3),
        svg.rect(-78, -47, 160, 94, PAPER, 42, stroke=WHITE, stroke_width=4),
        svg.ellipse(-90, 14, 9, 6, "#FF5F85", opacity=0.5),
    )
    tail = svg.art((-4, -62, 78, 124), svg.path(kind.tail, kind.fins, **_fin_style(kind)))
    fin = svg.path("M0 0Q30 -4 42 18Q12 34 0 0Z", kind.fins, **_fin_style(kind))
    clip = Clip(frames=_STROKE)
    clip.add(tail, at=_TAIL, motion=motions.cycle(1, _STROKE, rotation=(-10, 10, -10)))
    clip.add(trunk)
    clip.add(
        svg.art((-3, -6, 50, 36), fin),
        at=(-22, 54),
        motion=motions.cycle(1, _STROKE, rotation=(14, -8, 14)),
    )
    return clip


def _face(eye: str, mouth: str):
    return svg.art(
        (-126, -42, 54, 76),
        svg.group(eye, at=_EYE),
        svg.group(svg.line(mouth, INK, 3.5), at=_MOUTH),
    )


_OPEN_EYE = svg.circle(0, 0, 14, WHITE) + svg.circle(-2, 0, 9, INK) + svg.circle(1, -4, 3.5, WHITE)
_CALM = _face(_OPEN_EYE, "M-8 -2Q0 8 11 2")
_GLAD = _face(svg.line("M-11 4Q0 -12 11 4", INK, 5), "M-9 -4Q0 16 14 0Z")
_SORRY = _face(_OPEN_EYE + svg.line("M-10 -22L12 -17", INK, 3.5), "M-6 4Q2 0 10 4")


def fish(kind: Kind) -> Clip:
    """Simply swimming, for pictures."""
    clip = Clip()
    clip.add(_body(kind))
    clip.add(_CALM)
    return clip


def carrying(kind: Kind, text: str, flip: bool = False) -> Clip:
    clip = Clip()
    clip.add(fish(kind), flip=flip)
    clip.add(label(text))
    return clip


def catchable(kind: Kind) -> Clip:
    """Caught right it turns a somersault and wears a star; caught wrong it shakes its head."""
    acting = Motion().tween(_RIGHT, _RIGHT_ENDED - 2, rotation=360)
    acting.tween(_RIGHT_ENDED - 2, _SWIMMING_OUT, rotation=385).key(_WRONG, "hold", rotation=0)
    acting.include(motions.nod(9, first=_WRONG, frames=8, times=2))
    acting.include(motions.pulse(0.15, first=_RIGHT, frames=_RIGHT_ENDED - _RIGHT))

    clip = Clip(frames=_LAST)
    clip.add(_body(kind), "body_mc", motion=acting)
    clip.add(_CALM, last=1)
    clip.add(_GLAD, first=_RIGHT, last=_SWIMMING_OUT, motion=acting)
    clip.add(ui.star(88), first=_RIGHT, last=_SWIMMING_OUT, motion=acting)
    clip.add(ui.sparkles(150), first=_RIGHT, last=_RIGHT_ENDED, sync=True, decor=True)
    clip.add(_SORRY, first=_WRONG, motion=acting)
    clip.add(
        svg.art((-50, -20, 100, 40), [svg.circle(x, 0, 10, GO) for x in (-32, 0, 32)]),
        first=_WRONG,
        motion=acting,
    )
    clip.label("正确动画", _RIGHT).label("rightEnded", _RIGHT_ENDED)
    return clip.label("swimingOut", _SWIMMING_OUT).label("错误动画", _WRONG).stop(1)


def label(text: str) -> Text:
    return Text(text, {1: 80, 2: 66, 3: 50}[len(text)], INK, bold=True)


for index, each in enumerate(KINDS):
    part(f"bird{index}", each)(catchable)

part("wordOnFish", lambda word: label(word.text))(every_word)
part("wordsOnFish", lambda word: label(word.phrase.text))(every_word)
