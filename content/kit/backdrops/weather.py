"""The land at other hours and in other weather."""

from .. import scenery, ui
from ..palette import PURPLE, SHINE, WHITE, tint
from ..shapes import band, bush, cloud, cottage, hills, pine, scatter, sun, tree
from ..svg import circle, ellipse, glow, gradient, group, line, picture, star
from .backdrop import Backdrop
from .land import distance, lawn

_RAINBOW = ("#FF8E8E", "#FFBE6B", "#FFE680", "#9BE08A", "#8CCBF7", tint(PURPLE))


def _cloud_bank(y, color, seed) -> list:
    puffs = scatter(15, y + 40, y + 80, lambda x, y, size: circle(x, y, 82 * size, color), seed)
    return [puffs, band(y + 70, 768, color)]


@Backdrop
def sky(decor):
    """Above the clouds, with a rainbow."""
    for scale, at in ((1, (200, 210)), (0.7, (560, 110)), (0.55, (380, 380))):
        decor.add(scenery.drifting_cloud(scale), at=at)
    arcs = [
        circle(860, 680, 350 - 20 * n, "none", stroke=color, stroke_width=21)
        for n, color in enumerate(_RAINBOW)
    ]
    return [
        band(0, 768, "#6CC2F6", "#A9DDFB", "#E4F5FF"),
        sun(870, 170),
        group(arcs, opacity=0.75),
        cloud(-80, 380, 0.9),
        cloud(1120, 300, 0.8),
        _cloud_bank(560, "#E3F2FD", 2),
        _cloud_bank(630, WHITE, 5),
    ]


@Backdrop
def night(decor):
    """Moon, stars, fireflies and a lit cottage."""
    decor.add(ui.twinkles(760, 300, 8, "#FFF3B0"), at=(440, 210))
    decor.add(ui.twinkles(900, 150, 5, "#E4FF8A"), at=(512, 590))
    crescent = "M14 -58A60 60 0 1 0 58 18A48 48 0 0 1 14 -58Z"
    return [
        band(0, 560, "#232C66", "#3D4C96", "#7B78BE"),
        scatter(46, 10, 400, lambda x, y, size: circle(x, y, 2 * size, WHITE, opacity=0.7), 2),
        scatter(11, 30, 330, lambda x, y, size: star(x, y, 9 * size, "#FFEFA8"), 6),
        glow(830, 170, 170, "#FFF3B0", 0.4),
        group(line(crescent, "#FFEB99", 5, "#FFEB99"), at=(830, 170)),
        distance("#535FA3", "#3F6690"),
        glow(870, 450, 130, SHINE, 0.25),
        cottage(870, 510, 0.8, "#C9C3DD", "#7A5586", "#FFE07A"),
        lawn("#3F8578", flowers=False),
        tree(10, 580, 1.05, "#2F7468"),
        bush(1010, 570, 0.9, "#2F7468"),
    ]


@Backdrop
def sunset(decor):
    """A low sun behind warm hills."""
    decor.add(scenery.drifting_cloud(0.85, "#FFE3D0"), at=(330, 140))
    decor.add(scenery.drifting_cloud(0.55, "#FFD9C7", -30), at=(800, 190))
    birds = [
        line(f"M{x} {y}q10 -10 18 2q8 -12 18 -2", "#9A5A6A", 3.5)
        for x, y in ((470, 270), (525, 245), (550, 290))
    ]
    return [
        band(0, 500, "#B793D8", "#FFA9A0", "#FFC58A", "#FFE9A8"),
        glow(660, 390, 280, "#FFF6C2", 0.9),
        circle(660, 390, 84, gradient("#FFF0A0", "#FF9F4A")),
        birds,
        distance("#E5A98F", "#C4B56E"),
        lawn("#9BB650"),
        tree(0, 580, 1.05, "#E09A3E"),
        bush(990, 568, 0.9, "#8AA544"),
    ]


def _puddle(x, y, size) -> str:
    ring = ellipse(10, 0, 34, 7, "none", stroke=WHITE, stroke_width=2.5, opacity=0.7)
    return group(
        ellipse(0, 0, 90, 18, "#A9D6EA"),
        ellipse(50, 12, 56, 13, "#A9D6EA"),
        ring,
        at=(x, y),
        scale=size,
    )


@Backdrop
def rain(decor):
    """A soft shower, with puddles."""
    decor.add(scenery.rainfall())
    return [
        band(0, 560, "#9DB8D6", "#B5CDE2", "#DCE9E8"),
        scatter(16, 50, 90, lambda x, y, size: circle(x, y, 76 * size, "#C3D2E3"), 2),
        scatter(17, -10, 30, lambda x, y, size: circle(x, y, 76 * size, "#93A9C6"), 3),
        distance("#AFCFBF", "#92C290"),
        lawn("#6FB862", flowers=False),
        [_puddle(*place) for place in ((200, 690, 1), (620, 720, 1.2), (830, 630, 0.8))],
        tree(0, 580, 1.05, "#4F9F58"),
        bush(990, 568, 0.9, "#4F9F58", "#C9C2F5"),
    ]


@Backdrop
def snow(decor):
    """Falling snow, pines and a snowman."""
    return [
        _snowy_hills(decor),
        ellipse(960, 596, 62, 11, "#C9DDF3"),
        picture("snowman-without-snow", 960, 600, 150, standing=True),
    ]


@Backdrop
def snowfield(decor):
    """Falling snow and pines, with room for a snowman still to be made."""
    return _snowy_hills(decor)


def _snowy_hills(decor) -> list:
    decor.add(scenery.snowfall())
    return [
        band(0, 560, "#8DBDEA", "#C3DEF5", "#EAF3FB"),
        hills((420, 350, 450, 400, 340, 430), "#F4F9FF", "#B5D0EE", "#B5D0EE"),
        hills((500, 455, 505, 440, 490), "#E2EEFB", "#BCD6F1", rim=WHITE),
        [
            pine(x, y, size, "#7FB5AE", True)
            for x, y, size in ((250, 490, 0.36), (310, 506, 0.28), (650, 486, 0.32))
        ],
        cottage(830, 500, 0.8, "#F6CFA0", WHITE, "#FFE07A"),
        hills((545, 520, 548, 528), WHITE, "#E2EEFB"),
        hills((690, 720, 680, 710), "#F7FBFF", "#D5E6F8"),
        [
            pine(x, y, size, snow=True)
            for x, y, size in ((-90, 580, 1), (50, 590, 1.3), (1120, 580, 1.2))
        ],
    ]
