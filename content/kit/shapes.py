"""Pieces of landscape as SVG text, for backdrops. Things that grow stand on (x, y)."""

import random

from .palette import PAPER, SHINE, WHITE, WOOD, shade, tint
from .stage import HEIGHT, VIEW
from .svg import circle, ellipse, glow, gradient, group, line, mirrored, path, polar, polygon, rect

LEFT, RIGHT = VIEW[0], VIEW[0] + VIEW[2]
LEAF, BARK = "#63B545", "#96653C"


def band(top: float, bottom: float, *colors) -> str:
    """Right across the view, in one colour or a gradient."""
    return rect(LEFT, top, RIGHT - LEFT, bottom - top, _fill(colors))


def _fill(colors):
    return gradient(*colors) if len(colors) > 1 else colors[0]


def ridge(heights) -> str:
    """Path data that rolls across the view through evenly spaced heights."""
    step = (RIGHT - LEFT) / (len(heights) - 1)
    data = f"M{LEFT} {heights[0]}"
    for index, (before, y) in enumerate(zip(heights, heights[1:])):
        x = LEFT + index * step
        data += f"C{x + step * 0.42:.0f} {before} {x + step * 0.58:.0f} {y} {x + step:.0f} {y}"
    return data


def hills(heights, *colors, rim: str | None = None) -> str:
    """Land from a ridge down, with light along its edge."""
    land = path(f"{ridge(heights)}V{HEIGHT}H{LEFT}Z", _fill(colors))
    return land + (line(ridge(heights), rim, 6) if rim else "")


def scatter(count: int, top: float, bottom: float, draw, seed: int = 1) -> list[str]:
    """Calls draw(x, y, size about 1) at points spread across the view, the same every time."""
    chance, step = random.Random(seed), (RIGHT - LEFT) / count
    points = [
        (chance.uniform(top, bottom), LEFT + (index + chance.uniform(0.15, 0.85)) * step)
        for index in range(count)
    ]
    return [draw(round(x), round(y), round(chance.uniform(0.7, 1.2), 2)) for y, x in sorted(points)]


def shadow(x, y, across) -> str:
    return ellipse(x, y, across, across * 0.16, "#1E3A10", opacity=0.13)


def cloud(x, y, size=1, color=WHITE, **more) -> str:
    outline = (
        "M-66 30A26 26 0 0 1 -66 -22A34 34 0 0 1 -28 -34A42 42 0 0 1 50 -20A26 26 0 1 1 66 30Z"
    )
    fill = gradient(color, color, color, shade(color, 0.03) if color != WHITE else "#E6F3FC")
    return group(path(outline, fill), at=(x, y), scale=size, **more)


def sun(x, y, size=1) -> str:
    rays = [
        line("M{:.0f} {:.0f}L{:.0f} {:.0f}".format(*polar(58, a), *polar(72, a)), SHINE, 9)
        for a in range(0, 360, 30)
    ]
    face = [
        mirrored(circle(15, -5, 4, "#9A5B13"), ellipse(26, 8, 7, 4.5, "#FF9A62", opacity=0.7)),
        line("M-10 10Q0 20 10 10", "#9A5B13", 3.5),
    ]
    ball = circle(0, 0, 45, gradient("#FFE36E", "#FFC531"))
    return group(glow(0, 0, 110, "#FFF6C2", 0.9), rays, ball, face, at=(x, y), scale=size)


def tuft(x, y, size=1, color="#58A83A") -> str:
    blades = "M-9 0Q-11 -12 -19 -20Q-7 -16 -3 -5Q-4 -20 1 -30Q6 -18 4 -5Q9 -16 20 -19Q11 -11 9 0Z"
    return group(path(blades, color), at=(x, y), scale=size)


def blossom(x, y, size=1, color=WHITE) -> str:
    petals = [circle(*polar(7, angle), 5.2, color) for angle in range(0, 360, 72)]
    return group(petals, circle(0, 0, 4, "#FFC531"), at=(x, y), scale=size)


def _puffs(puffs, color: str) -> list[str]:
    """A mass of leaves, lit from the upper left."""
    return [
        [circle(x, y, r, shade(color, 0.13)) for x, y, r in puffs],
        [circle(x - r * 0.06, y - r * 0.12, r * 0.86, color) for x, y, r in puffs],
        [
            ellipse(x - r * 0.25, y - r * 0.45, r * 0.34, r * 0.22, tint(color, 0.2))
            for x, y, r in puffs[::2]
        ],
    ]


def bush(x, y, size=1, color=LEAF, flowers: str | None = None) -> str:
    puffs = ((-48, -30, 32), (50, -28, 30), (0, -46, 46))
    dots = (
        [blossom(*at, 0.85, flowers) for at in ((-50, -32), (-12, -62), (14, -28), (50, -38))]
        if flowers
        else []
    )
    return group(shadow(0, 0, 84), _puffs(puffs, color), dots, at=(x, y), scale=size)


def tree(x, y, size=1, color=LEAF, fruit: str | None = None) -> str:
    """330 units tall."""
    trunk = "M-34 0Q-17 -16 -16 -90L-56 -160H-36L-4 -122L4 -170H24L16 -118L52 -156L62 -146L18 -88Q18 -16 36 0Z"
    puffs = ((-84, -196, 60), (86, -192, 58), (-42, -262, 62), (48, -258, 60), (0, -205, 66))
    spots = ((-92, -188), (-48, -264), (-14, -196), (42, -272), (52, -206), (100, -182))
    fruits = (
        [circle(a, b, 11, fruit) + circle(a - 3, b - 4, 3, tint(fruit, 0.6)) for a, b in spots]
        if fruit
        else []
    )
    wood = path(trunk, gradient(tint(BARK, 0.1), shade(BARK, 0.12), across=True))
    return group(shadow(0, 0, 100), wood, _puffs(puffs, color), fruits, at=(x, y), scale=size)


def far_tree(x, y, size=1, color="#8FCB7E") -> str:
    crown = ellipse(0, -40, 21, 28, color) + line("M0 4V-30M0 -18L8 -28", shade(color, 0.18), 3.5)
    return group(crown, at=(x, y), scale=size)


def pine(x, y, size=1, color="#3F9A62", snow: bool = False) -> str:
    """250 units tall."""
    parts = [rect(-11, -44, 22, 46, BARK, 4)]
    for index, (half, foot, top) in enumerate(
        ((76, -44, -150), (60, -108, -200), (42, -168, -246))
    ):
        parts.append(
            polygon([(-half, foot), (0, top), (half, foot)], tint(color, index * 0.07), 14)
        )
        if snow:
            parts.append(
                line(
                    f"M{-half} {foot}Q{-half / 2} {foot + 8} 0 {foot + 2}T{half} {foot}", WHITE, 13
                )
            )
    cap = polygon([(-15, -219), (0, -247), (15, -219)], WHITE, 15) if snow else ""
    return group(parts, cap, at=(x, y), scale=size)


def fence(left, right, y, color=PAPER) -> str:
    rails = [rect(left, y - up, right - left, 11, shade(color, 0.1), 4) for up in (62, 28)]
    pickets = [
        path(f"M{x} {y}v-72l13 -16l13 16v72Z", color) for x in range(left + 8, right - 26, 46)
    ]
    return group(rails, pickets)


def cottage(x, y, size=1, wall="#FFF1D2", roof="#E8705A", glass="#A8DCF7") -> str:
    """200 units wide."""
    pane = rect(36, -82, 32, 34, glass, 5, stroke=WHITE, stroke_width=4)
    return group(
        rect(40, -178, 22, 50, shade(roof), 3),
        path("M-80 0V-106L0 -168L80 -106V0Z", wall),
        line("M-92 -102L0 -174L92 -102", roof, 24),
        circle(0, -118, 13, glass, stroke=WHITE, stroke_width=4),
        path("M-20 0V-50A20 20 0 0 1 20 -50V0Z", WOOD),
        circle(11, -30, 3, SHINE),
        mirrored(pane, line("M52 -82V-48M36 -65H68", WHITE, 3)),
        at=(x, y),
        scale=size,
    )


def stone(x, y, size=1, color="#B8BDC2") -> str:
    lump = path(
        "M-40 0Q-44 -30 -14 -38Q26 -46 38 -16Q42 0 34 0Z",
        gradient(tint(color, 0.2), shade(color, 0.08)),
    )
    return group(lump, line("M-24 -22Q-18 -30 -6 -31", tint(color, 0.55), 4), at=(x, y), scale=size)


def reeds(x, y, size=1) -> str:
    leaves = path("M-8 0Q-20 -50 -52 -78Q-6 -56 2 0Q10 -60 54 -84Q22 -50 12 0Z", "#4FA548")
    stalks = [
        group(
            line(f"M0 0V{-tall}", "#5E9E3E", 4), line(f"M0 {10 - tall}v30", BARK, 14), rotation=tilt
        )
        for tall, tilt in ((128, -11), (156, 1), (116, 13))
    ]
    return group(stalks, leaves, at=(x, y), scale=size)


def seaweed(x, y, size=1, color="#35B07E") -> str:
    frond = "M-7 0C-26 -40 8 -60 -10 -104C-20 -134 -4 -150 4 -176C6 -140 26 -128 16 -96C30 -56 0 -40 9 0Z"
    sides = mirrored(group(path(frond, shade(color, 0.1)), at=(10, 0), rotation=17, scale=0.7))
    return group(sides, path(frond, color), at=(x, y), scale=size)


def coral(x, y, size=1, color="#FF8A8A") -> str:
    branches = "M0 0V-110M0 -24Q-44 -30 -46 -80M-38 -46Q-66 -48 -70 -64M0 -44Q36 -48 38 -96M30 -60Q58 -58 62 -78M0 -76Q-18 -82 -20 -104"
    lit = group(line(branches, tint(color, 0.25), 5), at=(-2, -2))
    return group(line(branches, color, 17), lit, at=(x, y), scale=size)
