"""Out and about."""

from ..palette import CHEERFUL, GO, LEAVE, PAPER, RED, SHINE, WHITE, WOOD, shade, tint
from ..shapes import LEFT, RIGHT, band, bush, fence, tree
from ..svg import ellipse, glow, group, line, path, polygon, rect
from .backdrop import Backdrop
from .land import daylight, distance, lawn

_GLASS = "#C9ECFB"


def _shop(x: int, height: int, color: str) -> str:
    wall = tint(color, 0.55)
    windows = [
        rect(left, top, 38, 46, _GLASS, 7, stroke=WHITE, stroke_width=5)
        for left in (-68, -19, 30)
        for top in range(28 - height, -170, 70)
    ]
    awning = [
        path(f"M{-84 + 24 * n} -122h24v26a12 12 0 0 1 -24 0Z", WHITE if n % 2 else color)
        for n in range(7)
    ]
    return group(
        rect(-92, -height, 184, height, wall),
        polygon(
            [(-96, -height), (-70, -height - 38), (70, -height - 38), (96, -height)],
            shade(color, 0.1),
            8,
        ),
        windows,
        rect(-70, -84, 78, 60, _GLASS, 6, stroke=WHITE, stroke_width=5),
        rect(26, -84, 46, 84, WOOD, 5),
        awning,
        at=(x, 540),
    )


@Backdrop
def street(decor):
    """Shops behind a pavement, and a road with a crossing from y = 640."""
    heights = (300, 230, 300, 230, 230, 300, 230)
    return [
        daylight(decor),
        [rect(x, 250 + x % 110, 90, 300, "#C3E0F3", 8) for x in range(LEFT, RIGHT, 104)],
        [_shop(-100 + 204 * n, height, CHEERFUL[n % 6]) for n, height in enumerate(heights)],
        band(540, 630, "#EADFCB", "#F5ECDA"),
        [line(f"M{x} 542l-24 84", "#DDD0B8", 3) for x in range(LEFT, RIGHT, 96)],
        band(624, 640, "#CFC3AD"),
        band(640, 768, "#8D96A6", "#9CA5B4"),
        [rect(x, 702, 70, 9, PAPER, 4) for x in range(LEFT, RIGHT, 130) if not 540 < x < 850],
        [rect(640 - 4 * n, 650 + 30 * n, 190 + 8 * n, 17, WHITE, 3) for n in range(4)],
        tree(2, 580, 0.62),
        glow(1000, 366, 56, "#FFF3B0"),
        line("M1000 590V384M984 590h32", "#4F6B7A", 10),
        polygon([(986, 384), (980, 350), (1020, 350), (1014, 384)], "#FFE9A8", 6),
        polygon([(976, 348), (1000, 330), (1024, 348)], "#4F6B7A", 6),
    ]


def _slide(x, y) -> str:
    return group(
        line("M-50 0V-230M30 0V-230", LEAVE, 12),
        line("M-50 -30H30M-50 -66H30M-50 -102H30", tint(LEAVE), 8),
        line("M34 -138C110 -134 110 -14 200 -10", shade(SHINE, 0.14), 26),
        line("M34 -146C114 -142 114 -22 200 -18", SHINE, 14),
        rect(-60, -150, 100, 18, GO, 8),
        polygon([(-68, -228), (-10, -284), (48, -228)], RED, 12),
        at=(x, y),
    )


def _swings(x, y) -> str:
    seats = [
        line(f"M{s - 22} -196V-52M{s + 22} -196V-52", PAPER, 4)
        + rect(s - 32, -56, 64, 13, color, 6)
        for s, color in ((-44, RED), (44, LEAVE))
    ]
    frame = line("M-140 0L-108 -200L-90 0M140 0L108 -200L90 0", GO, 12) + line(
        "M-118 -200H118", RED, 15
    )
    return group(seats, frame, at=(x, y))


@Backdrop
def playground(decor):
    """A slide on the left and swings on the right."""
    return [
        daylight(decor),
        distance(),
        tree(-90, 540, 0.9),
        tree(1110, 540, 0.9),
        [bush(x, 528, 0.8) for x in (340, 660)],
        lawn(),
        fence(LEFT, RIGHT, 552),
        ellipse(512, 660, 600, 96, "#F5DDA6", stroke="#FBEDC8", stroke_width=10),
        _slide(90, 610),
        _swings(880, 606),
    ]
