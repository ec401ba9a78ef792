"""The faces of the stories' creatures, drawn about the point between the eyes."""

from content.kit import motions, svg
from content.kit.palette import INK, RED, REWARD, WHITE
from tools.content.scene import Clip, Motion

LOOP = 96  # frames of every creature's idle loop
_BLINK = 3
_THROAT = "#B5352B"

_OPEN = svg.mirrored(svg.ellipse(24, 0, 7, 9.5, INK), svg.circle(26, -4, 3, WHITE))
_SHUT = svg.mirrored(svg.line("M15 0Q24 9 33 0", INK, 4))
_GLAD = svg.mirrored(svg.line("M15 3Q24 -9 33 3", INK, 4))
_ANXIOUS = _OPEN + svg.mirrored(svg.line("M15 -21L32 -15", INK, 3))
_WONDERING = _OPEN + svg.line("M-33 -17H-16M15 -19Q24 -27 33 -19", INK, 3)
_CROSS = _OPEN + svg.mirrored(svg.line("M13 -13L33 -20", INK, 3.5))
_SQUEEZED = svg.mirrored(svg.line("M33 -8L16 1L33 7", INK, 4))
_HEAVY = svg.mirrored(svg.path("M17 -1A7 9 0 0 0 31 1Z", INK), svg.line("M14 -2L35 2", INK, 3.5))
_TEARFUL = _ANXIOUS + svg.mirrored(svg.path("M29 8Q38 20 29 22Q21 20 29 8Z", "#7FD0FA"))
_WEEPING = svg.mirrored(svg.line("M27 6Q33 18 31 34", "#7FD0FA", 8)) + _SQUEEZED
_FEVERISH = svg.mirrored(svg.ellipse(39, 16, 14, 9, RED, opacity=0.6)) + _HEAVY
_CHEEKS = svg.mirrored(svg.ellipse(42, 17, 10, 6.5, REWARD, opacity=0.55))

_SMILE = svg.line("M-10 23Q0 33 10 23", INK, 3.5)
_LAUGH = svg.path("M-13 22H13Q12 40 0 40T-13 22Z", _THROAT) + svg.ellipse(0, 35, 7, 4.5, REWARD)
_ROUND = svg.ellipse(0, 30, 8, 10, _THROAT) + svg.ellipse(0, 35, 5, 4, REWARD)
_LICK = svg.ellipse(7, 31, 6, 8, REWARD) + _SMILE
_FROWN = svg.line("M-8 30Q0 23 8 30", INK, 3.5)
_WAIL = svg.path("M-13 38Q-12 23 0 23T13 38Z", _THROAT) + svg.ellipse(0, 36, 7, 2.5, REWARD)
_QUIVER = svg.line("M-12 30q4 -6 8 0t8 0t8 0", INK, 3)
_GRITTED = svg.rect(-13, 25, 26, 11, WHITE, 5, stroke=INK, stroke_width=2.5)
_SMALL = svg.ellipse(0, 30, 4.5, 5, _THROAT)

_MOODS = {
    "smile": (_OPEN, _SMILE),
    "glad": (_OPEN, _LAUGH),
    "happy": (_GLAD, _LAUGH),
    "singing": (_SHUT, _ROUND),
    "content": (_SHUT, _SMILE),
    "licking": (_GLAD, _LICK),
    "worried": (_ANXIOUS, _FROWN),
    "startled": (_ANXIOUS, _ROUND),
    "blowing": (_SHUT, ""),
    "puzzled": (_WONDERING, _SMALL),
    "amazed": (_OPEN, _ROUND),
    "afraid": (_ANXIOUS, _QUIVER),
    "sad": (_TEARFUL, _FROWN),
    "crying": (_WEEPING, _WAIL),
    "cross": (_CROSS, _FROWN),
    "straining": (_SQUEEZED, _GRITTED),
    "tired": (_HEAVY, _FROWN),
    "yawning": (_HEAVY, _ROUND),
    "ill": (_FEVERISH, _QUIVER),
    "asleep": (_SHUT, _SMALL),
}


def beats(frames: int, **values) -> Motion:
    """A cycle of `frames` frames, repeated through a creature's loop."""
    return motions.cycle(1, frames, LOOP // frames, **values)


def is_open_mouthed(mood: str) -> bool:
    """For a creature with a beak."""
    return _MOODS[mood][1] in (_LAUGH, _ROUND, _WAIL)


def drawing(mood: str) -> str:
    return _CHEEKS + "".join(_MOODS[mood])


def face(mood: str, blink_at: int, scale: float = 1, mouth: bool = True) -> Clip:
    """A loop in which open eyes blink once. A creature with a beak needs no mouth."""
    eyes, lips = _MOODS[mood]

    def look(with_eyes: str):
        return svg.sized(scale, (-54, -26, 108, 68), _CHEEKS, with_eyes, lips if mouth else "")

    clip = Clip(LOOP)
    if eyes in (_SHUT, _GLAD, _SQUEEZED, _WEEPING):
        clip.add(look(eyes))
    else:
        clip.add(look(eyes), last=blink_at - 1)
        clip.add(look(_SHUT), first=blink_at, last=blink_at + _BLINK - 1)
        clip.add(look(eyes), first=blink_at + _BLINK)
    return clip
