"""The faces of the stories' creatures, drawn about the point between the eyes."""

from content.kit import svg
from content.kit.palette import INK, REWARD, WHITE
from tools.content.scene import Clip

LOOP = 96  # frames of every creature's idle loop
_BLINK = 3
_THROAT = "#B5352B"

_OPEN = svg.mirrored(svg.ellipse(24, 0, 7, 9.5, INK), svg.circle(26, -4, 3, WHITE))
_SHUT = svg.mirrored(svg.line("M15 0Q24 9 33 0", INK, 4))
_GLAD = svg.mirrored(svg.line("M15 3Q24 -9 33 3", INK, 4))
_ANXIOUS = _OPEN + svg.mirrored(svg.line("M15 -21L32 -15", INK, 3))
_CHEEKS = svg.mirrored(svg.ellipse(42, 17, 10, 6.5, REWARD, opacity=0.55))

_SMILE = svg.line("M-10 23Q0 33 10 23", INK, 3.5)
_LAUGH = svg.path("M-13 22H13Q12 40 0 40T-13 22Z", _THROAT) + svg.ellipse(0, 35, 7, 4.5, REWARD)
_ROUND = svg.ellipse(0, 30, 8, 10, _THROAT) + svg.ellipse(0, 35, 5, 4, REWARD)
_LICK = svg.ellipse(7, 31, 6, 8, REWARD) + _SMILE
_FROWN = svg.line("M-8 30Q0 23 8 30", INK, 3.5)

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
}


def drawing(mood: str) -> str:
    return _CHEEKS + "".join(_MOODS[mood])


def face(mood: str, blink_at: int, scale: float = 1, mouth: bool = True) -> Clip:
    """A loop in which open eyes blink once. A creature with a beak needs no mouth."""
    eyes, lips = _MOODS[mood]

    def look(with_eyes: str):
        return svg.sized(scale, (-54, -26, 108, 68), _CHEEKS, with_eyes, lips if mouth else "")

    clip = Clip(LOOP)
    if eyes in (_SHUT, _GLAD):
        clip.add(look(eyes))
    else:
        clip.add(look(eyes), last=blink_at - 1)
        clip.add(look(_SHUT), first=blink_at, last=blink_at + _BLINK - 1)
        clip.add(look(eyes), first=blink_at + _BLINK)
    return clip
