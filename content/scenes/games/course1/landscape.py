"""The two endless bands that the quiz scrolls through, and the sky behind them."""

import math

from content.kit import scenery, shapes, stage, svg
from content.kit.backdrops.land import GRASS
from content.kit.palette import RED, REWARD, SHINE, WHITE, shade, tint
from tools.content.scene import Art, Clip

WIDTH = 2048
PATH_Y = 660  # where feet stand

_BACK_TOP, _FRONT_TOP = 350, 684
_STEP = 16


def _land(level: float, waves, color: str) -> str:
    """Land under a line of (height, count) waves. Whole counts make its two ends meet."""

    def y(x: float) -> float:
        return level + sum(h * math.sin(math.tau * n * x / WIDTH + n) for h, n in waves)

    edge = "L".join(f"{x} {y(x):.1f}" for x in range(-_STEP, WIDTH + 2 * _STEP, _STEP))
    return svg.path(f"M{edge}V{stage.HEIGHT + 8}H{-_STEP}Z", color)


def _band(top: float, parts: list, width: float = WIDTH) -> Clip:
    """Everything that stands in a band keeps clear of its ends."""
    clip = Clip()
    clip.add(svg.art((0, top, width, stage.HEIGHT - top), parts))
    return clip


def _hills() -> list:
    """Hills, a hamlet, an orchard and the path."""
    far_trees = (90, 140, 520, 880, 925, 1290, 1620, 1665, 1960)
    return [
        _land(440, ((34, 3), (14, 7)), "#C4E8C0"),
        _land(500, ((20, 4), (8, 9)), "#A8DB8A"),
        [shapes.far_tree(x, 530 + x % 3 * 6, 0.9) for x in far_trees],
        _land(566, ((9, 5),), GRASS),
        shapes.tree(256, 596, 0.6, fruit=RED),
        shapes.cottage(770, 588, 0.75),
        shapes.fence(1020, 1260, 600),
        shapes.tree(1400, 600, 0.7, "#FFB7C9"),
        shapes.pine(1730, 592, 0.8),
        shapes.pine(1830, 602, 0.6),
        shapes.bush(512, 600, 0.7, flowers=WHITE),
        shapes.bush(1560, 604, 0.7, flowers=SHINE),
        svg.picture("bee-box", 930, 604, 76, standing=True),
        [svg.picture("sunflower", x, 610, 104, standing=True) for x in (1080, 1190, 1950)],
        _land(628, ((4, 8),), "#F3DFAE"),
        [svg.ellipse(x, 640 + x * 7 % 40, 9, 4, "#E2C88C") for x in range(40, WIDTH - 20, 93)],
        _land(694, ((5, 6),), shade(GRASS, 0.04)),
    ]


def _verge() -> list:
    verge, colors = shade(GRASS, 0.16), (WHITE, REWARD, SHINE)
    return [
        [shapes.tuft(x, 748, 1.3, verge) for x in range(64, WIDTH, 128)],
        [svg.picture("tulip", x, 756, 66, standing=True) for x in range(130, WIDTH, 360)],
        [svg.picture("mushroom", x, 752, 46, standing=True) for x in range(380, WIDTH, 640)],
        _land(744, ((6, 12), (3, 5)), verge),
        [shapes.blossom(x, 754 + x % 7, 0.9, colors[x % 3]) for x in range(30, WIDTH - 20, 97)],
    ]


def back() -> Clip:
    return _band(_BACK_TOP, _hills())


def front() -> Clip:
    return _band(_FRONT_TOP, _verge())


def _sky_art() -> Art:
    blue = "#7CCBF7"
    return svg.art(
        (0, 0, stage.WIDTH, 520),
        shapes.band(0, 520, blue, tint(blue, 0.45), "#F0FAF4"),
        shapes.sun(850, 210, 0.9),
    )


def sky() -> Clip:
    clip = Clip()
    clip.add(_sky_art())
    for at, size in (((210, 190), 0.9), ((560, 270), 0.6)):
        clip.add(scenery.cloud(size), at=at)
    return clip


def still() -> Clip:
    """The first screen of it, for films."""
    clip = sky()
    for top, parts in ((_BACK_TOP, _hills()), (_FRONT_TOP, _verge())):
        clip.add(_band(top, parts, stage.WIDTH))
    return clip
