"""Eyes and mouths, in the coordinates of the head, whose origin is the neck."""

from tools.content.scene import Art

from ..palette import INK, REWARD, WHITE
from ..svg import art, circle, clipped, ellipse, group, line, mirrored, path

# The eyes and the mouth of each face.
FACES = {
    "smile": ("open", "smile"),
    "happy": ("arched", "grin"),
    "glad": ("open", "grin"),
    "talking": ("open", "smile"),
    "laughing": ("squeezed", "laugh"),
    "surprised": ("wide", "round"),
    "puzzled": ("worried", "small"),
    "sad": ("worried", "frown"),
    "thinking": ("upward", "flat"),
    "sleepy": ("shut", "small"),
    "content": ("arched", "smile"),
    "wink": ("wink", "grin"),
    "determined": ("stern", "smile"),
    "straining": ("squeezed", "flat"),
    "blowing": ("shut", "round"),
}
BLINKING_EYES = ("open", "upward")
_THROAT = "#8C2F2A"


def _eye(x: float, y: float = -56, size: float = 1) -> str:
    shine = circle(3, -5, 3.6, WHITE) + circle(-3, 4.5, 1.6, WHITE, opacity=0.7)
    return group(ellipse(0, 0, 8.5, 11.5, INK), shine, at=(x, y), scale=size)


def _open_mouth(outline: str, tongue_y: float) -> str:
    return line(outline, _THROAT, 3, _THROAT) + clipped(
        path(outline, INK), ellipse(0, tongue_y, 10, 8, REWARD)
    )


_PAIR = _eye(-28) + _eye(28)
_ARCH = line("M17 -53Q28 -68 39 -53", INK, 5)
_EYES = {
    "open": _PAIR,
    "arched": mirrored(_ARCH),
    "shut": mirrored(line("M18 -55Q28 -46 38 -55", INK, 4.5)),
    "squeezed": mirrored(line("M37 -64L20 -56L37 -49", INK, 5)),
    "wide": _eye(-28, size=1.2)
    + _eye(28, size=1.2)
    + mirrored(line("M20 -77Q28 -82 37 -77", INK, 3)),
    "worried": _PAIR + mirrored(line("M18 -78Q28 -72 39 -72", INK, 3.5)),
    "stern": _PAIR + mirrored(line("M17 -70L39 -77", INK, 4.5)),
    "upward": _eye(-24, -60) + _eye(32, -60),
    "wink": _eye(-28) + _ARCH,
}
_MOUTHS = {
    "smile": line("M-13 -32Q0 -19 13 -32", INK, 4.5),
    "grin": _open_mouth("M-15 -34H15Q14 -14 0 -14Q-14 -14 -15 -34Z", -15),
    "laugh": _open_mouth("M-19 -36H19Q18 -9 0 -9Q-18 -9 -19 -36Z", -12),
    "ajar": _open_mouth("M-11 -32H11Q9 -22 0 -22Q-9 -22 -11 -32Z", -18),
    "round": _open_mouth("M-8 -26A8 10 0 0 1 8 -26A8 10 0 0 1 -8 -26Z", -14),
    "small": ellipse(0, -26, 5.5, 6, _THROAT),
    "frown": line("M-11 -23Q0 -33 11 -23", INK, 4.5),
    "flat": line("M-8 -26Q1 -25 9 -28", INK, 4.5),
}


def eyes(name: str, lashes: bool) -> Art:
    y = -60 if name in ("open", "wide", "worried", "stern", "upward", "wink") else -55
    flicks = mirrored(line(f"M35 {y}L43 {y - 5}", INK, 3)) if lashes and name != "upward" else ""
    return art((-48, -86, 96, 46), _EYES[name], flicks)


def mouth(name: str) -> Art:
    return art((-23, -40, 46, 35), _MOUTHS[name])
