"""The land of the stories, as SVG text. The ground starts high, to clear the sentence."""

from content.kit import shapes
from content.kit.backdrops import land
from content.kit.palette import GO, PAPER, RED, SHINE, WHITE, WOOD, shade, tint
from content.kit.shapes import BARK, LEAF, band, bush, cloud, pine, scatter
from content.kit.svg import circle, ellipse, glow, gradient, group, line, mirrored, path, polygon
from content.kit.svg import rect, star

from . import props

DAY = ("#7CCBF7", "#B4E2FB", "#F0FAF4")
_RAISED = (0, -80)


def sky(*colors, clouds=((300, 130, 0.7), (690, 90, 0.55), (930, 230, 0.6))) -> list:
    return [band(0, 480, *(colors or DAY)), [cloud(*place, opacity=0.85) for place in clouds]]


def fields(*ranges, grass: str = land.GRASS, flowers: bool = True) -> list:
    """Two ranges of hills, in their usual colours unless given, and grass from y = 460 down."""
    return [
        group(land.distance(*ranges), land.lawn(grass, flowers), at=_RAISED),
        band(686, 768, shade(grass, 0.09)),
    ]


def foliage(puffs, color: str = LEAF) -> list:
    """A mass of leaves. Each puff is (x, y, radius)."""
    return [
        [circle(x, y, r, shade(color, 0.14)) for x, y, r in puffs],
        [circle(x - 5, y - r * 0.14, r * 0.88, color) for x, y, r in puffs],
        [
            props.leaf(x + r * a, y + r * b, 0.3, turn, tint(color, 0.2))
            for x, y, r in puffs
            for a, b, turn in ((-0.35, 0.1, -140), (0.25, 0.25, 150))
        ],
    ]


def old_tree(bough: float, color: str = LEAF, bark: str = BARK) -> list:
    """A great tree at the left edge, whose bough reaches to x = 640 at the height `bough`."""
    limb = "M120 70Q260 10 420 20Q540 26 650 -30Q560 52 420 62Q260 66 130 160Z"
    sprays = ((640, -24, 20), (634, -20, 80), (590, 6, 140), (560, 4, -10), (250, 80, 170))
    return [
        shapes.shadow(120, 600, 190),
        group(
            path(limb, bark),
            [props.leaf(x, y, 0.6, a, color) for x, y, a in sprays],
            at=(0, bough - 20),
        ),
        path(
            "M-10 604Q50 570 46 420V0H180V400Q176 560 250 600Q190 612 150 596Q90 618 -10 604Z",
            gradient(tint(bark, 0.1), bark, across=True),
        ),
        line("M84 220v90M140 300v120M96 440q4 60 -12 110M150 490q2 40 22 74", shade(bark, 0.18), 6),
        foliage(
            ((20, 110, 110), (170, 70, 100), (320, 30, 90), (450, -10, 80), (60, 0, 110)), color
        ),
    ]


def woods(*light, leaves: str = "#58AB4A", grass: str = "#7DC453", far: str = "#A6D6A0") -> list:
    """A clearing among tall trees. `light` colours the air between them."""
    return [
        band(0, 500, *(light or ("#A9DFB0", "#E9F8CF", "#D5F0B5"))),
        scatter(13, 0, 1, lambda x, _, size: rect(x, 0, 30 * size, 500, far, opacity=0.7), 3),
        scatter(12, 450, 475, lambda x, y, size: pine(x, y + 20, size * 0.85, far), 5),
        scatter(10, 470, 480, lambda x, y, size: bush(x, y, size, tint(leaves, 0.12)), 6),
        group(land.lawn(grass), at=_RAISED),
        band(686, 768, shade(grass, 0.09)),
        foliage([(x, 10 - x % 3 * 18, 84) for x in range(0, 1100, 128)], leaves),
    ]


def bandstand(x, y, size=1, cloth: str = "#6B5BB5", spots=()) -> str:
    """The forest's stage, 800 units wide, with the middle of its floor on (x, y).

    A spotlight falls on each x of `spots`.
    """
    curtain = [
        path(
            "M250 -370H384V-30H336Q352 -110 350 -150Q262 -220 250 -370Z",
            gradient("#F2695A", RED, across=True),
        ),
        line(
            "M290 -360Q300 -230 360 -160M334 -360Q338 -250 368 -170M366 -140V-36",
            shade(RED, 0.2),
            4,
        ),
        line("M348 -152H384", SHINE, 11),
    ]
    post = path("M372 -20V-400H410V-20Q412 6 424 14H358Q372 4 372 -20Z", BARK)
    beam = gradient(("#FFF6C2", 0.1), ("#FFF6C2", 0.55))
    crown = [
        (a, -398 + abs(a) / 14, 52)
        for a in (-390, 390, -312, 312, -234, 234, -156, 156, -78, 78, 0)
    ]
    return group(
        shapes.shadow(0, 78, 440),
        rect(-380, -390, 760, 360, gradient(shade(cloth, 0.15), tint(cloth, 0.3))),
        [
            star(a, -300 + a * 37 % 190, 8 + a % 5, "#FFF3B0", opacity=0.6)
            for a in range(-290, 310, 53)
        ],
        path("M-390 -44H390L430 34H-430Z", gradient("#E2B071", "#F2CD92")),
        [line(f"M{a} -42L{a * 1.1:.0f} 32", "#D6A05E", 2.5) for a in range(-330, 331, 66)],
        [
            polygon([(a - 24, -380), (a + 24, -380), (a + 160, 0), (a - 160, 0)], beam)
            + ellipse(a, 0, 160, 26, "#FFF6C2", opacity=0.75)
            for a in spots
        ],
        rect(-430, 32, 860, 46, gradient(WOOD, shade(WOOD, 0.2)), 8),
        [glow(a, 55, 20, SHINE) + circle(a, 55, 7, PAPER) for a in range(-385, 386, 70)],
        mirrored(curtain, post),
        props.bunting(-370, 0, -352, 26),
        props.bunting(0, 370, -352, 26),
        foliage(crown),
        [
            shapes.blossom(a + 14, b + 12, 1.3, (WHITE, "#FFC2D1", GO)[n % 3])
            for n, (a, b, _) in enumerate(crown)
        ],
        at=(x, y),
        scale=size,
    )


def steps(x, y, count: int = 3) -> str:
    """They climb to the right, to end at (x, y)."""
    treads = [
        rect(x - 84 * (n + 1), y + 30 * n, 84 * (n + 1) + 20, 34, shade(WOOD, 0.06 * n), 6)
        + rect(x - 84 * (n + 1), y + 30 * n, 96, 11, "#F2CD92", 5)
        for n in range(count)
    ]
    return group(treads[::-1])
