"""Fields, woods and fresh water."""

from tools.content.scene import picture as placed_picture

from .. import motions, ui
from ..palette import PAPER, RED, REWARD, SHINE, WHITE, WOOD, shade
from ..shapes import BARK, LEFT, RIGHT, band, bush, cottage, fence, hills, pine, reeds, scatter
from ..shapes import stone, tree, tuft
from ..svg import art, circle, clipped, ellipse, gradient, group, line, path, picture, polygon
from .backdrop import Backdrop
from .land import GRASS, daylight, distance, lawn

_WATER = ("#8FDCF2", "#55B9E8")


def _wavelet(x, y, size=1) -> str:
    return group(line("M-26 0q13 8 26 0q13 8 26 0", WHITE, 4, opacity=0.6), at=(x, y), scale=size)


def _lily_pad(x, y, size=1) -> str:
    return group(path("M0 0L34 -10A44 16 0 1 0 43 2Z", "#58B05A"), at=(x, y), scale=size)


def _ripple(decor, *places) -> None:
    for index, at in enumerate(places):
        wavelet = art((-30, -4, 60, 12), _wavelet(0, 0))
        decor.add(motions.looping(wavelet, motions.drift(14, frames=110 + 24 * index)), at=at)


@Backdrop
def meadow(decor):
    """Open grass, with room for anything."""
    return [
        daylight(decor),
        distance(),
        lawn(),
        tree(-40, 580, 1.05),
        bush(70, 580, 0.75, flowers=WHITE),
        tree(1110, 570, 0.85, "#7CC24A", RED),
        bush(985, 566, 0.8, flowers="#FFC2D1"),
    ]


@Backdrop
def garden(decor):
    """A fence, a cottage and beds of flowers."""
    decor.add(motions.hovering(placed_picture("butterfly", 44)), at=(170, 390), rotation=20)
    beds = (
        ("sunflower", -110, 590, 150), ("tulip", -20, 596, 84), ("sunflower", 56, 586, 132),
        ("tulip", 140, 580, 70), ("tulip", 890, 580, 70), ("sunflower", 975, 590, 128),
        ("tulip", 1060, 596, 84), ("sunflower", 1140, 592, 140),
    )  # fmt: skip
    colors = (WHITE, "#FFC2D1", SHINE)
    return [
        daylight(decor),
        distance(),
        cottage(850, 480, 0.95),
        tree(20, 520, 0.95, "#FFB7C9"),
        [bush(x, 522, 0.9, flowers=colors[x % 3]) for x in range(-120, 1200, 190)],
        lawn(),
        fence(LEFT, 400, 556),
        fence(620, RIGHT, 556),
        path("M470 542H552Q560 640 700 768H380Q480 640 470 542Z", "#F3DFAE"),
        [picture(name, x, y, size, standing=True) for name, x, y, size in beds],
        bush(0, 790, 1.3, flowers=REWARD),
        bush(1030, 790, 1.3, flowers=SHINE),
    ]


def _trunk(x, width, color) -> str:
    return path(
        f"M{x - width} 570Q{x - width / 2} 550 {x - width / 2} 470V0h{width}V470Q{x + width / 2} 550 {x + width} 570Z",
        color,
    )


def _canopy(y, color, seed) -> list:
    return scatter(15, y - 30, y + 10, lambda x, y, size: circle(x, y, 84 * size, color), seed)


@Backdrop
def forest(decor):
    """A sunlit clearing among tall trees."""
    decor.add(ui.twinkles(760, 300, 6, "#FFF6B8"), at=(512, 340))
    beam = gradient(("#FFFBD0", 0.6), ("#FFFBD0", 0))
    return [
        band(0, 580, "#A9DFB0", "#E9F8CF", "#D5F0B5"),
        scatter(11, 0, 1, lambda x, _, size: _trunk(x, 26 * size, "#B9DFAE"), 3),
        scatter(12, 520, 545, lambda x, y, size: pine(x, y + 30, size * 0.8, "#9BD09A"), 5),
        [_trunk(x, width, "#AD9868") for x, width in ((190, 36), (330, 24), (730, 28), (850, 40))],
        _canopy(70, "#86C96C", 2),
        [polygon([(x, 60), (x + 60, 60), (x - 30, 580), (x - 170, 580)], beam) for x in (520, 690)],
        scatter(9, 545, 555, lambda x, y, size: bush(x, y, size * 0.9, "#6DB95C"), 6),
        lawn("#7DC453"),
        ellipse(512, 650, 330, 62, "#C9E98A", opacity=0.45),
        [
            group(
                _trunk(x, 84, BARK),
                line(f"M{x - 14} 200v90M{x + 16} 340v110M{x - 10} 470v40", shade(BARK, 0.15), 5),
                at=(0, 36),
            )
            for x in (-120, 34, 995, 1150)
        ],
        _canopy(14, "#58AB4A", 7),
        _canopy(-40, "#469A44", 8),
        [
            picture("mushroom", x, y, size, standing=True)
            for x, y, size in ((112, 622, 58), (152, 630, 36), (915, 624, 48))
        ],
        bush(-10, 790, 1.4, "#4FA548"),
        bush(1040, 790, 1.4, "#4FA548"),
    ]


@Backdrop
def pond(decor):
    """A bank on the left, and water about (700, 660)."""
    _ripple(decor, (620, 630), (820, 680), (560, 700))
    shore = "M420 640C430 570 640 562 790 566C980 566 1130 600 1120 670C1110 750 860 760 680 752C500 748 410 710 420 640Z"
    return [
        daylight(decor),
        distance(),
        lawn(),
        tree(10, 570, 1.05),
        bush(920, 556, 0.9),
        line(shore, "#E9DBA6", 26),
        path(shore, gradient(*_WATER)),
        [_lily_pad(*place) for place in ((520, 630, 0.9), (930, 625, 1), (870, 720, 1.1))],
        picture("lotus", 926, 630, 62, standing=True),
        reeds(1000, 610),
        reeds(770, 568, 0.6),
        stone(430, 716, 0.9),
        stone(478, 742, 0.6),
    ]


@Backdrop
def riverside(decor):
    """A river between y = 470 and 570, behind the near bank."""
    _ripple(decor, (250, 510), (560, 530), (800, 500))
    return [
        daylight(decor),
        group(distance(), at=(0, -50)),
        tree(860, 452, 0.5),
        bush(130, 452, 0.55, flowers=WHITE),
        hills((462, 474, 458, 470), *_WATER, _WATER[1], rim="#E9DBA6"),
        scatter(8, 490, 545, _wavelet, 3),
        hills((580, 560, 578, 566), GRASS, shade(GRASS, 0.08), rim="#E9DBA6"),
        scatter(14, 610, 760, tuft, 4),
        tree(-30, 620, 1.1),
        reeds(950, 590),
        reeds(1060, 596, 0.8),
        stone(880, 594, 0.8),
        stone(120, 596, 0.6),
    ]


def _barn(x, y) -> str:
    return group(
        path("M-120 0V-140L-80 -206L0 -244L80 -206L120 -140V0Z", "#E2604E"),
        line("M-130 -132L-84 -210L0 -250L84 -210L130 -132", "#8A4B3A", 18),
        line("M-54 -3V-112H54V-3ZL54 -112M-54 -112L54 -3", PAPER, 8, "#C24B3D"),
        circle(0, -170, 22, "#FFE9A8", stroke=PAPER, stroke_width=7),
        at=(x, y),
    )


def _haystack(x, y, size) -> str:
    straw = line("M-30 -20l4 -22M0 -50v-20M26 -18l-4 -22M0 -8v-18", "#D9A632", 4)
    return group(
        path("M-62 0Q-60 -92 0 -94Q60 -92 62 0Z", gradient("#FFE07A", "#F2C14A")),
        straw,
        at=(x, y),
        scale=size,
    )


@Backdrop
def farm(decor):
    """A barn, a wheat field and a yard."""
    field = hills((500, 470, 480, 520), "#F7DC7E", "#EFC95A")
    furrows = [
        line(f"M{x} 450Q{x - 30} 500 {x - 130} 570", "#E3B545", 7) for x in range(-140, 1340, 56)
    ]
    return [
        daylight(decor),
        distance(),
        field,
        clipped(field, furrows),
        lawn(),
        fence(LEFT, 330, 556, WOOD),
        _barn(860, 556),
        _haystack(690, 562, 0.8),
        _haystack(1020, 580, 1),
        tree(-40, 590, 1, fruit=RED),
    ]
