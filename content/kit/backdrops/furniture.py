"""Walls, floors and furniture as SVG text. Things stand on (x, y) unless they hang."""

from ..palette import CHEERFUL, PAPER, SHINE, WHITE, WOOD, shade, tint
from ..shapes import LEFT, RIGHT, band, cloud
from ..svg import circle, clipped, ellipse, glow, gradient, group, line, mirrored, path, picture
from ..svg import polygon, rect, star

FLOOR = 550  # where the wall meets it


def wall(color: str, dado: str | None = None, motif=None) -> list:
    """Paper with `motif(x, y)` repeated on it, and panelling of the colour `dado`."""
    rows = enumerate(range(50, FLOOR, 84))
    pattern = (
        [motif(x + 55 * (row % 2), y) for row, y in rows for x in range(LEFT, RIGHT, 110)]
        if motif
        else ""
    )
    parts = [band(0, FLOOR, shade(color, 0.03), color, tint(color, 0.2)), pattern]
    if dado:
        grooves = [line(f"M{x} 430V{FLOOR}", shade(dado, 0.06), 3) for x in range(LEFT, RIGHT, 48)]
        parts += [band(420, FLOOR, dado), grooves, band(412, 426, PAPER)]
    return parts


def tiles(top: int, color: str) -> list:
    rows = [f"M{LEFT} {y}H{RIGHT}" for y in range(FLOOR, top - 1, -58)]
    columns = [f"M{x} {top}V{FLOOR}" for x in range(LEFT, RIGHT, 58)]
    return [band(top, FLOOR, color), line("".join(rows + columns), tint(color, 0.6), 3)]


def floor(color: str = "#E8BC82", tiled: bool = False) -> list:
    seams = "".join(f"M{x} {FLOOR}L{512 + (x - 512) * 1.7:.0f} 768" for x in range(-208, RIGHT, 90))
    seams += "".join(f"M{LEFT} {y}H{RIGHT}" for y in (590, 645, 715)) if tiled else ""
    return [
        band(FLOOR, 768, shade(color, 0.08), color, tint(color, 0.1)),
        line(seams, shade(color, 0.12), 2.5),
        band(FLOOR - 16, FLOOR + 2, PAPER),
        band(FLOOR + 2, FLOOR + 16, ("#3A1A10", 0.12), ("#3A1A10", 0)),
    ]


def rug(x, y, across, color) -> str:
    stitches = {"stroke": PAPER, "stroke_width": 5, "stroke_dasharray": "16 12"}
    return group(
        ellipse(x, y, across, across * 0.22, color),
        ellipse(x, y, across * 0.9, across * 0.18, tint(color, 0.25), **stitches),
    )


def window(x, y, curtains: str | None = None, dark: bool = False, size=1) -> str:
    """Hangs about (x, y), 200 units square."""
    pane = (-100, -100, 200, 200)
    if dark:
        stars = [star(*place, "#FFEFA8") for place in ((-50, -56, 9), (-34, 36, 7), (46, 50, 8))]
        view = [
            rect(*pane, gradient("#2B3575", "#5A62AE")),
            stars,
            picture("crescent-moon", 40, -48, 60),
        ]
    else:
        land = ellipse(-50, 110, 120, 62, "#B5E09A") + ellipse(70, 116, 110, 56, "#8FD063")
        view = [rect(*pane, gradient("#8FD3F8", "#E4F5FF")), cloud(34, -48, 0.45), land]
    drape = "M-126 -118H-50Q-56 -20 -104 26Q-90 70 -92 112H-126Z"
    hangings = (
        [
            mirrored(path(drape, curtains), line("M-124 26H-102", SHINE, 9)),
            line("M-136 -118H136", WOOD, 10),
        ]
        if curtains
        else ""
    )
    return group(
        clipped(rect(*pane, WHITE, 12), view),
        rect(*pane, "none", 12, stroke=WHITE, stroke_width=13),
        line("M0 -100V100M-100 0H100", WHITE, 7),
        rect(-116, 98, 232, 15, shade(PAPER, 0.06), 6),
        hangings,
        at=(x, y),
        scale=size,
    )


def painting(x, y, name: str, size=1) -> str:
    frame = rect(-48, -48, 96, 96, PAPER, 8, stroke=WOOD, stroke_width=9)
    return group(frame, picture(name, 0, 0, 66), at=(x, y), scale=size)


def shelf(x, y, *names: str) -> str:
    """A board on the wall with pictures standing on it."""
    half = 38 * len(names) + 8
    things = [
        picture(name, 76 * n + 46 - half, 2, 64, standing=True) for n, name in enumerate(names)
    ]
    brackets = mirrored(path(f"M{half - 34} 10h12v24Z", shade(WOOD)))
    return group(things, brackets, rect(-half, 0, 2 * half, 13, WOOD, 6), at=(x, y))


def bookcase(x, y, rows: int = 3) -> str:
    parts = [rect(-90, -82 * rows - 14, 180, 82 * rows + 14, WOOD, 10)]
    for row in range(rows):
        foot = -14 - 82 * row
        parts.append(rect(-78, foot - 70, 156, 70, shade(WOOD, 0.3), 4))
        for n in range(6 - row % 2 * 2):
            tall, color = 48 + (n * 7 + row * 5) % 16, CHEERFUL[(n + 2 * row) % 6]
            parts += [
                rect(-73 + 24 * n, foot - tall, 21, tall, color, 3),
                rect(-70 + 24 * n, foot - tall + 10, 15, 5, PAPER),
            ]
    return group(parts, at=(x, y))


def bunting(y: float, sag: float = 44) -> list:
    parts = []
    for left in range(LEFT, RIGHT, 341):
        parts.append(line(f"M{left} {y}q170 {2 * sag} 341 0", PAPER, 3))
        for n in range(6):
            t = (n + 0.5) / 6
            flag = polygon([(-17, 2), (17, 2), (0, 38)], CHEERFUL[n], 4)
            parts.append(
                group(
                    flag,
                    at=(left + 341 * t, y + 4 * sag * t * (1 - t)),
                    rotation=round(sag * (0.6 - 1.2 * t)),
                )
            )
    return parts


def sofa(x, y, color) -> str:
    return group(
        mirrored(rect(112, -20, 18, 22, shade(WOOD), 5)),
        rect(-140, -170, 280, 130, color, 36),
        group(rect(-30, -30, 60, 60, SHINE, 14), at=(-76, -112), rotation=-12),
        rect(-140, -62, 280, 46, shade(color, 0.1), 12),
        mirrored(
            rect(1, -86, 124, 38, tint(color, 0.25), 16),
            rect(116, -114, 46, 98, shade(color, 0.05), 22),
        ),
        at=(x, y),
    )


def lamp(x, y, tall: float) -> str:
    hood = polygon([(-38, -tall), (-22, -tall - 52), (22, -tall - 52), (38, -tall)], "#FFE38A", 8)
    stand = line(f"M0 -4V{-tall}M-22 -4H22", shade(WOOD), 8)
    return group(glow(0, -tall - 16, 120, "#FFF3B0"), stand, hood, at=(x, y))


def cupboard(x, y, doors: int, color, tall: float = 140) -> str:
    """`x` is its left edge, and each door is 90 units wide."""
    fronts = [
        rect(90 * n + 8, 22 - tall, 74, tall - 34, tint(color, 0.25), 8)
        + circle(90 * n + (22 if n % 2 else 68), 48 - tall, 5, PAPER)
        for n in range(doors)
    ]
    top = rect(-8, -tall - 6, 90 * doors + 16, 18, WOOD, 6)
    return group(rect(0, -tall, 90 * doors, tall, color, 6), fronts, top, at=(x, y))


def bed(x, y, color) -> str:
    stars = [star(*place, 11, PAPER) for place in ((-110, -88), (-56, -62), (-6, -94), (36, -60))]
    return group(
        rect(160, -210, 28, 212, WOOD, 14),
        rect(-170, -66, 340, 38, shade(WOOD, 0.1), 6),
        rect(-164, -104, 328, 44, WHITE, 16),
        group(rect(-46, -22, 92, 44, PAPER, 20), at=(112, -120), rotation=-14),
        rect(-168, -122, 240, 84, color, 22),
        rect(52, -124, 30, 86, tint(color, 0.5), 14),
        stars,
        rect(-188, -140, 28, 142, WOOD, 14),
        at=(x, y),
    )
