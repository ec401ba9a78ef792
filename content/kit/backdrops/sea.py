"""By the sea and under it."""

from .. import motions, scenery
from ..palette import GO, PURPLE, SHINE, WHITE, shade
from ..shapes import band, coral, hills, ridge, scatter, seaweed, stone, sun
from ..svg import circle, ellipse, gradient, group, line, path, picture, polygon, star
from .backdrop import Backdrop
from .land import daylight


def _sand(heights, color: str) -> list:
    grain = shade(color, 0.12)
    specks = scatter(
        34, max(heights) + 16, 760, lambda x, y, size: ellipse(x, y, 5 * size, 2.5 * size, grain), 3
    )
    return [hills(heights, color, shade(color, 0.06)), specks]


def _beams(opacity: float) -> list[str]:
    light = gradient((WHITE, opacity), (WHITE, 0))
    return [
        polygon([(x, 0), (x + wide, 0), (x + 2 * wide - 130, 600), (x - 170, 600)], light)
        for x, wide in ((120, 60), (380, 100), (680, 50), (930, 90))
    ]


def _shoal(x, y, color) -> list[str]:
    fish = ellipse(0, 0, 15, 8, color) + path("M10 0L25 -8V8Z", color)
    return [
        group(fish, at=(x + a, y + b))
        for a, b in ((0, 0), (44, -22), (50, 20), (96, -2), (104, 40))
    ]


def _stir(decor, color: str) -> None:
    for scale, at in ((1.25, (60, 730)), (1, (965, 740))):
        decor.add(motions.swaying(scenery.seaweed(scale, color), 4, round(90 * scale)), at=at)
    decor.add(scenery.bubbles())


@Backdrop
def beach(decor):
    """Sand before the sea, which lies between y = 400 and 550."""
    shore = (560, 535, 565, 540, 560)
    return [
        daylight(decor),
        sun(900, 130, 0.8),
        path("M130 402Q200 350 260 380Q300 366 350 402Z", "#9ED3B4"),
        band(400, 580, "#3FAEE6", "#63D0E8", "#A5EBE4"),
        scatter(
            12,
            420,
            515,
            lambda x, y, size: line(
                f"M{x} {y}q12 7 24 0q12 7 24 0", WHITE, 3.5 * size, opacity=0.6
            ),
        ),
        picture("sailboat", 690, 424, 84, standing=True),
        line(ridge(shore), WHITE, 30, opacity=0.85),
        _sand(shore, "#FBE5B0"),
        picture("palm-tree", 30, 630, 380, standing=True),
        picture("umbrella-on-ground", 990, 630, 200, standing=True),
        picture("spiral-shell", 860, 720, 48),
        star(150, 716, 24, "#FF9A7A"),
    ]


@Backdrop
def underwater(decor):
    """A bright reef."""
    _stir(decor, "#35B07E")
    return [
        band(0, 700, "#8BE3F0", "#4CC0E8", "#349FDB"),
        _beams(0.32),
        _shoal(170, 250, "#45AFDF"),
        _shoal(780, 360, "#3AA0D8"),
        hills((480, 560, 520, 580, 500, 470), "#3A9FD2", "#3593CB"),
        scatter(9, 590, 610, lambda x, y, size: seaweed(x, y, size * 0.8, "#35A9B8"), 2),
        _sand((600, 575, 598, 580), "#F5E2AE"),
        coral(-70, 640, 1.3, SHINE),
        coral(160, 625, 0.95),
        stone(215, 636, 0.8, "#9FA8D0"),
        coral(880, 620, 0.85, PURPLE),
        coral(1090, 650, 1.3),
        stone(820, 630, 0.7, "#9FA8D0"),
        star(770, 720, 24, "#FF9A7A"),
        picture("spiral-shell", 260, 724, 48),
    ]


@Backdrop
def deep_sea(decor):
    """Deeper water, with a rock arch and glowing coral."""
    _stir(decor, "#3FD0B0")
    arch = "M640 620Q640 330 850 320Q1060 320 1090 620H970Q960 430 856 430Q760 436 756 620Z"
    return [
        band(0, 700, "#3FA6DE", "#3373C4", "#4150A8"),
        _beams(0.16),
        scatter(
            30, 40, 560, lambda x, y, size: circle(x, y, 2.6 * size, "#C8FAFF", opacity=0.5), 5
        ),
        _shoal(300, 220, "#3580C8"),
        path(arch, "#3B55A6"),
        hills((330, 520, 570, 550, 580, 440), "#3A4E9E"),
        _sand((600, 578, 600, 575), "#9FA6DE"),
        [
            stone(x, y, size, "#6D6FBC")
            for x, y, size in ((-40, 650, 3), (130, 640, 1.5), (1050, 650, 2.4))
        ],
        coral(180, 650, 0.9, "#FF9AD0"),
        coral(870, 630, 1, GO),
        coral(-90, 700, 1.2, "#7FF0E0"),
        star(300, 720, 22, SHINE),
        picture("spiral-shell", 760, 716, 52),
    ]
