"""The drawings on buttons, each within 50 units of its origin."""

from ..svg import circle, group, line, mirrored, path, polygon, rect

SPEAKER_WAVES = ("M14 -15Q25 0 14 15", "M29 -29Q50 0 29 29")


def speaker_cone(color: str) -> str:
    return polygon([(-40, -12), (-24, -12), (-3, -31), (-3, 31), (-24, 12), (-40, 12)], color, 9)


def drawings(color: str) -> dict[str, str]:
    """Every icon by name."""
    chevron = line("M-14 -33L21 0L-14 33", color, 17)
    arrowhead = [(-36, -26), (-6, 0), (-36, 26)]
    cross = line("M0 -38V38M-38 0H38", color, 17)
    pencil = [
        rect(-13, -52, 26, 16, color, 6),
        rect(-13, -31, 26, 54, color, 2),
        polygon([(-11, 30), (11, 30), (0, 51)], color, 4),
    ]
    eraser = [line("M-20 -36H20V36H-20Z", color, 9), rect(-20, -36, 40, 44, color)]
    return {
        "play": polygon([(-22, -36), (40, 0), (-22, 36)], color, 15),
        "pause": mirrored(rect(8, -36, 23, 72, color, 8)),
        "stop": rect(-32, -32, 64, 64, color, 11),
        "next": chevron,
        "previous": group(chevron, flip=True),
        "back": group(chevron, flip=True),
        "up": group(chevron, rotation=-90),
        "down": group(chevron, rotation=90),
        "menu": line("M-30 -26H30M-30 0H30M-30 26H30", color, 14),
        "help": line("M-21 -21C-20 -46 24 -46 22 -19C21 -4 0 -5 0 12", color, 15)
        + circle(0, 37, 9.5, color),
        "grid": mirrored(rect(5, -36, 31, 31, color, 9), rect(5, 5, 31, 31, color, 9)),
        "speaker": speaker_cone(color) + line("".join(SPEAKER_WAVES), color, 9),
        "replay": line("M29 20A34 34 0 1 1 22 -25", color, 14)
        + polygon([(38, -38), (39, -7), (8, -9)], color, 8),
        "pencil": group(pencil, rotation=45),
        "eraser": group(eraser, at=(0, -4), rotation=45, scale=0.92) + line("M-8 40H38", color, 8),
        "close": group(cross, rotation=45),
        "plus": cross,
        "tick": line("M-33 3L-10 27L34 -24", color, 18),
        "home": line("M0 -39L41 -2H29V34H13V9H-13V34H-29V-2H-41Z", color, 9, color),
        "search": circle(-9, -9, 26, "none", stroke=color, stroke_width=12)
        + line("M13 13L35 35", color, 16),
        "skip": polygon(arrowhead, color, 10)
        + group(polygon(arrowhead, color, 10), at=(35, 0))
        + line("M38 -26V26", color, 11),
        "tip": path("M-13 20C-13 6 -29 2 -29 -17A29 29 0 0 1 29 -17C29 2 13 6 13 20Z", color)
        + line("M-10 30H10M-5 42H5", color, 9),
        "music": line("M-14 26V-28L32 -37V17", color, 9)
        + polygon([(-14, -28), (32, -37), (32, -23), (-14, -14)], color, 4)
        + circle(-25, 27, 15, color)
        + circle(21, 18, 15, color),
    }
