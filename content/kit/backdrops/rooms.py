"""Indoors."""

from .. import scenery, ui
from ..palette import LEAVE, RED, REWARD, SHINE, TEAL, WHITE, WOOD, shade, tint
from ..shapes import LEFT, RIGHT, band, blossom
from ..svg import circle, ellipse, glow, gradient, group, line, mirrored, path, picture, polygon
from ..svg import rect, star
from .backdrop import Backdrop
from .furniture import bed, bookcase, bunting, cupboard, floor, lamp, painting, rug, shelf, sofa
from .furniture import tiles, wall, window

_STEEL = "#A9B7C2"


@Backdrop
def classroom(decor):
    """The middle of the wall is bare, for a `ui.blackboard`."""
    return [
        wall("#FDEFCB", "#BFE3B4"),
        floor(),
        bunting(4),
        window(20, 270, "#FFC46B", size=0.9),
        painting(1110, 200, "rainbow"),
        painting(965, 190, "sunflower", 0.8),
        bookcase(1010, 580, 2),
        picture("globe-showing-asia-australia", 975, 404, 72, standing=True),
        picture("potted-plant", 1056, 404, 84, standing=True),
        cupboard(-150, 580, 3, "#F2B36B", 120),
        picture("abacus", 60, 456, 64, standing=True),
        rug(512, 672, 350, "#8FD0EE"),
    ]


@Backdrop
def home(decor):
    """A living room."""
    return [
        wall("#FFE9CF", "#F7CFA6", lambda x, y: blossom(x, y, 0.7, "#FFF8EC")),
        floor(),
        window(512, 240, "#FF9F8A"),
        painting(150, 260, "sailboat"),
        painting(262, 290, "tulip", 0.7),
        lamp(-40, 584, 250),
        sofa(170, 590, TEAL),
        bookcase(920, 580),
        picture("teddy-bear", 920, 324, 88, standing=True),
        picture("potted-plant", 1090, 590, 170, standing=True),
        rug(530, 676, 330, "#FFB27A"),
    ]


@Backdrop
def bedroom(decor):
    """Evening. The bed's pillow is at (912, 480)."""
    return [
        wall("#D9D6F5", "#BDBBEB", lambda x, y: star(x, y, 9, "#F1EFFF")),
        floor("#DDB488"),
        window(400, 240, "#8FA8EE", dark=True),
        shelf(810, 270, "books", "alarm-clock", "teddy-bear"),
        painting(110, 230, "rabbit-face", 0.85),
        cupboard(-10, 584, 2, "#F5B8C6", 130),
        lamp(80, 450, 46),
        bed(800, 600, LEAVE),
        picture("potted-plant", 1090, 590, 150, standing=True),
        rug(420, 680, 280, "#FFD98A"),
    ]


@Backdrop
def kitchen(decor):
    """The worktop is at y = 430."""
    fridge = [
        rect(850, 240, 170, 346, gradient("#E3F5FB", "#C5E6F3", across=True), 24),
        line("M852 366H1018", "#A5CFE0", 4),
        line("M874 300v40M874 394v64", WHITE, 10),
        picture("strawberry", 960, 304, 40),
    ]
    oven = [
        rect(190, 426, 150, 154, "#F4F1EA", 8),
        rect(208, 474, 114, 80, "#6B7785", 12),
        [circle(x, 450, 8, RED) for x in (226, 265, 304)],
        picture("pot-of-food", 265, 432, 96, standing=True),
    ]
    return [
        wall("#FFF2C9"),
        tiles(318, "#CDEDE4"),
        floor("#F3DDB8", tiled=True),
        window(560, 220, "#FFB3A0", size=0.85),
        shelf(200, 240, "teapot", "honey-pot", "bowl-with-spoon"),
        line("M560 430V384Q560 362 584 362Q604 362 604 384", _STEEL, 11),
        cupboard(-178, 580, 4, "#7CC9B4", 146),
        cupboard(352, 580, 5, "#7CC9B4", 146),
        rect(520, 424, 130, 12, _STEEL, 5),
        oven,
        picture("red-apple", 730, 430, 44, standing=True),
        picture("pear", 768, 430, 50, standing=True),
        fridge,
        picture("potted-plant", 1110, 590, 150, standing=True),
    ]


@Backdrop
def bathroom(decor):
    """A basin on the left, and a bath whose rim is at (800, 460)."""
    decor.add(ui.twinkles(300, 150, 4, WHITE), at=(800, 340))
    china = gradient(WHITE, "#E3EEF5")
    foam = [circle(x, 452 - x % 17, 26 + x % 13, WHITE) for x in range(670, 950, 37)]
    bath = [
        line("M970 460V210Q970 170 926 170Q892 170 890 200", _STEEL, 11),
        path("M856 222A34 30 0 0 1 924 222Z", _STEEL),
        foam,
        picture("duck", 730, 440, 62, standing=True),
        line("M690 570l-12 26M920 570l12 26", SHINE, 16),
        path("M630 470H980Q976 580 890 580H720Q634 580 630 470Z", gradient("#FFC9D6", "#F7A8BC")),
        rect(614, 454, 382, 26, china, 13),
    ]
    basin = [
        ellipse(170, 250, 70, 88, gradient("#EAF9FF", "#BFE4F5"), stroke=SHINE, stroke_width=11),
        line("M136 236l40 -40M148 262l52 -52", WHITE, 7),
        line("M170 420V388q0 -14 22 -8", _STEEL, 10),
        path("M146 470H194L204 586H136Z", china),
        path("M82 420H258Q254 486 170 486Q86 486 82 420Z", china),
        rect(74, 412, 192, 16, WHITE, 8),
        picture("soap", 232, 416, 44, standing=True),
        picture("lotion-bottle", 106, 414, 56, standing=True),
    ]
    towel = [
        line("M350 300H480", _STEEL, 8),
        rect(372, 292, 86, 122, SHINE, 9),
        rect(372, 384, 86, 10, WHITE),
    ]
    bubbles = [
        group(scenery.bubble(size).body, at=at)
        for size, at in ((40, (680, 370)), (26, (790, 330)), (32, (850, 380)))
    ]
    return [
        wall("#E4F5F7"),
        tiles(202, "#AEDFF0"),
        floor("#CFE6EA", tiled=True),
        basin,
        towel,
        bath,
        bubbles,
        rug(470, 680, 220, "#FFD98A"),
    ]


@Backdrop
def concert(decor):
    """A stage with curtains and spotlights."""
    decor.add(ui.twinkles(640, 320, 7), at=(512, 300))
    velvet = gradient(*(RED, shade(RED, 0.2)) * 4, across=True)
    beam = gradient(("#FFF6C2", 0.5), ("#FFF6C2", 0.08))
    wing = [
        polygon([(-330, 40), (-280, 40), (130, 630), (-250, 630)], beam),
        path("M-682 0H-320Q-330 280 -450 410Q-410 500 -410 610H-682Z", velvet),
        line("M-682 400Q-560 440 -452 410", SHINE, 15),
    ]
    swags = [
        line(f"M{x} -10V40Q{x + 85} 120 {x + 170.5} 40V-10", SHINE, 7, shade(RED, 0.08))
        for x in range(LEFT, RIGHT - 10, 170)
    ]
    lights = [
        glow(x, 738, 34, SHINE) + circle(x, 738, 11, "#FFF3B0") for x in range(-128, RIGHT, 128)
    ]
    return [
        wall("#5A4AA8", motif=lambda x, y: star(x, y, 8, "#7A6BC6")),
        glow(512, 380, 400, tint(REWARD), 0.45),
        floor("#E0A868"),
        ellipse(512, 632, 330, 54, "#FFF6C2", opacity=0.45),
        group(mirrored(wing), at=(512, 0)),
        swags,
        band(708, 768, shade(WOOD, 0.3), shade(WOOD, 0.45)),
        band(702, 714, tint(WOOD, 0.3)),
        lights,
    ]
