"""The mascot's things. What is held has its grip at the origin."""

from content.kit import svg
from content.kit.palette import CHEERFUL, GO, INK, LEAVE, PAPER, PURPLE, RED, REWARD, SHINE, TEAL
from content.kit.palette import TOOL, WHITE, WOOD, shade, tint
from content.kit.svg import art, circle, ellipse, gradient, group, line, mirrored, path, rect
from tools.content.scene import Art

_STEEL = "#8E9AA6"


def melon_slice(bites: int) -> Art:
    """Hangs from the middle of its cut edge. Three bites leave the rind."""
    depth = 12 * bites
    edge = f"M-60 0H{-30 - 5 * bites}q4 {depth} {15 + 3 * bites} {depth * 0.8}"
    edge += f"Q0 {depth * 1.5} {15 + 2 * bites} {depth * 0.8}Q{26 + 5 * bites} {depth} "
    edge += f"{30 + 5 * bites} 0H60V62H-60Z"
    rings = [circle(0, 0, r, c) for r, c in ((58, "#3E9E4F"), (51, "#E6F7C8"), (45, "#FF5F66"))]
    seeds = [ellipse(*svg.polar(30, a), 2.6, 4, INK) for a in range(110, 260, 28)]
    return art((-60, 0, 120, 60), svg.clipped(path(edge, WHITE), rings, seeds))


def melon() -> Art:
    stripes = "M0 -56V56M-16 -54Q-40 0 -16 54M16 -54Q40 0 16 54M-36 -43Q-62 0 -36 43"
    stripes += "M36 -43Q62 0 36 43"
    return art(120, circle(0, 0, 58, "#6CC551"), line(stripes, "#2F7F3E", 7))


def drop() -> Art:
    return art(22, circle(0, 0, 10, LEAVE), circle(-3, -3, 3.5, WHITE))


def hoop_stand() -> Art:
    """Stands on its origin; the ring belongs at (0, -300)."""
    return art(
        (-76, -412, 152, 420),
        line("M0 -310V-8", _STEEL, 14),
        rect(-56, -16, 112, 20, LEAVE, 10),
        rect(-70, -406, 140, 112, WHITE, 14, stroke=LEAVE, stroke_width=9),
        rect(-30, -356, 60, 48, "none", 4, stroke=RED, stroke_width=6),
    )


def hoop_ring() -> Art:
    net = "M-42 0L-24 58M42 0L24 58M-42 0L8 58M42 0L-8 58M-14 0L-34 28L-8 58M14 0L34 28L8 58"
    net += "M-14 0L24 58M14 0L-24 58"
    return art((-52, -8, 104, 72), line(net, WHITE, 4), line("M-45 0H45", GO, 10))


def balloon() -> Art:
    """Rises from its knot."""
    return art(
        (-66, -152, 132, 156),
        path("M-9 2L0 -12L9 2Z", shade(RED, 0.1)),
        path("M0 -8C-90 -50 -72 -150 0 -150C72 -150 90 -50 0 -8Z", gradient("#FF7A6B", RED)),
        line("M-38 -100Q-32 -126 -10 -131", WHITE, 8, opacity=0.6),
    )


def balloon_on_string() -> Art:
    string = line("M0 0Q24 -30 44 -70", INK, 2.5)
    return art((-6, -232, 160, 238), string, group(balloon().body, at=(44, -70), rotation=14))


def selfie_stick() -> Art:
    phone = [rect(-24, -40, 48, 80, REWARD, 10), circle(-8, -24, 8, INK), circle(-8, -24, 3, LEAVE)]
    phone += [svg.heart(0, 12, 12, WHITE)]
    return art((-8, -160, 130, 172), line("M0 4L74 -84", _STEEL, 7), group(phone, at=(84, -110)))


def photo(face: str, color: str) -> Art:
    return art(
        (-54, -58, 108, 128),
        rect(-52, -56, 104, 124, WHITE, 6, stroke=tint(WOOD, 0.4), stroke_width=2),
        rect(-44, -48, 88, 88, tint(color, 0.5), 4),
        svg.picture(face, 0, -5, 84),
        svg.heart(0, 54, 9, color),
    )


def guitar() -> Art:
    """Lies level about its sound hole, neck to the right."""
    body = "M-62 0C-62 -50 -16 -44 -4 -28C14 -38 36 -26 36 0C36 26 14 38 -4 28C-16 44 -62 50 -62 0Z"
    return art(
        (-66, -46, 208, 92),
        path(body, gradient(SHINE, GO), stroke=shade(GO), stroke_width=4),
        rect(10, -8, 104, 16, shade(WOOD, 0.4), 3),
        rect(108, -13, 30, 26, WOOD, 7),
        circle(0, 0, 14, INK),
        rect(-42, -14, 8, 28, shade(WOOD, 0.4), 3),
        line("M-38 -4H124M-38 0H124M-38 4H124", PAPER, 1.2),
    )


def _blossom(x, y, color) -> str:
    petals = [circle(*svg.polar(7, a, x, y), 5.5, color) for a in range(0, 360, 72)]
    return group(petals, circle(x, y, 4, WHITE))


def grass_skirt() -> Art:
    """Hangs from the waist."""
    blades = [
        line(f"M{x} 0Q{x * 1.4} 26 {x * 1.6} {50 - abs(x) / 5}", color, 11)
        for x, color in zip(range(-40, 41, 8), (shade(TOOL, 0.15), "#B4DC52") * 6)
    ]
    flowers = [_blossom(x, 0, CHEERFUL[2 - x // 18 % 2 * 2]) for x in range(-36, 37, 18)]
    return art((-72, -14, 144, 72), blades, flowers)


def garland() -> Art:
    """Hangs from the neck."""
    places = [svg.polar(30, a, 0, -4) for a in range(100, 261, 32)]
    return art(
        (-44, -14, 88, 56), [_blossom(*at, (REWARD, SHINE)[n % 2]) for n, at in enumerate(places)]
    )


def handbell(color: str) -> Art:
    cup = "M-12 -28Q-22 -32 -22 -56Q-23 -70 -32 -78H32Q23 -70 22 -56Q22 -32 12 -28Z"
    return art(
        (-36, -94, 72, 112),
        line("M0 10V-28", WOOD, 11),
        circle(0, -83, 9, shade(SHINE, 0.3)),
        path(cup, gradient(tint(color), color, shade(color, 0.15), across=True)),
        line("M-31 -78H31", SHINE, 7),
    )


def magic_hat() -> Art:
    """Upside down on a little table that stands on the origin. Its mouth is at (0, -190)."""
    cloth = path("M-76 -108H76V-78q-19 22 -38 0q-19 22 -38 0q-19 22 -38 0q-19 22 -38 0Z", RED)
    return art(
        (-80, -202, 160, 208),
        line("M0 -90V-6M-36 0L0 -22L36 0", WOOD, 11),
        cloth,
        rect(-46, -190, 92, 84, "#43385C", 10),
        rect(-46, -178, 92, 16, SHINE),
        rect(-70, -198, 140, 16, "#564878", 8),
    )


def wand() -> Art:
    return art((-20, -106, 40, 120), line("M0 8V-76", "#43385C", 7), svg.star(0, -84, 19, SHINE))


def barbell() -> Art:
    plates = [rect(116, -52, 26, 104, RED, 10), rect(142, -40, 20, 80, LEAVE, 9)]
    return art((-178, -54, 356, 108), line("M-170 0H170", _STEEL, 11), mirrored(plates))


def laser_hilt() -> Art:
    return art((-20, -28, 40, 52), line("M0 14V-18", _STEEL, 15), line("M-13 -20H13", SHINE, 10))


def laser_blade() -> Art:
    beams = ((34, TEAL, 0.25), (21, TEAL, 1), (9, WHITE, 1))
    return art((-18, -200, 36, 196), [line("M0 -24V-180", c, w, opacity=o) for w, c, o in beams])


def slash() -> Art:
    return art((-20, -120, 60, 240), path("M-10 -118Q70 0 -10 118Q26 0 -10 -118Z", tint(TEAL, 0.4)))


def sandbag() -> Art:
    """Hangs from the ceiling, at its origin."""
    return art(
        (-54, 0, 108, 490),
        line("M0 0V250M-34 290L0 250L34 290", _STEEL, 5),
        rect(-52, 284, 104, 202, gradient(tint(GO), GO, shade(GO, 0.15), across=True), 34),
        line("M-49 322H49M-49 452H49", PAPER, 7),
        svg.star(0, 388, 30, PAPER),
    )


def glove() -> Art:
    return art(56, circle(0, 0, 26, RED), line("M-13 -10Q-6 -19 6 -18", WHITE, 5, opacity=0.6))


def baton() -> Art:
    """One half of the nunchaku."""
    return art(
        (-10, -58, 20, 76),
        line("M0 8V-48", shade(PURPLE), 18),
        line("M-7 -34H7M-7 -44H7", SHINE, 4),
    )


def chained_baton() -> Art:
    """The other half, which turns about the end of its chain."""
    chain = line("M0 0V-24", _STEEL, 5, stroke_dasharray="3 6")
    return art((-10, -98, 20, 102), chain, group(baton().body, at=(0, -80), rotation=180))


def whirl(radius: float, color: str) -> Art:
    """The streaks of something that spins."""
    arcs = "M0 -46A46 46 0 0 1 46 0M0 46A46 46 0 0 1 -46 0"
    return svg.sized(radius / 46, 100, line(arcs, color, 3.5, opacity=0.7))


def staff() -> Art:
    ends = mirrored(line("M112 0H146", SHINE, 17), line("M116 -7V7M128 -7V7", GO, 3))
    return art((-156, -10, 312, 20), line("M-140 0H140", RED, 13), ends)


def target() -> Art:
    """About its middle, with legs down to y = 190."""
    colors = (LEAVE, WHITE, RED, WHITE, SHINE)
    rings = [circle(0, 0, 84 - 16 * n, color) for n, color in enumerate(colors)]
    return art((-88, -88, 176, 286), line("M-56 190L0 0L56 190M-38 130H38", WOOD, 12), rings)


def dart(color: str, length: float = 84) -> Art:
    """Points to the right, with its suction cup at the origin."""
    fins = path(f"M{30 - length} 0l-16 -15h-18l10 15l-10 15h18Z", color)
    shaft = line(f"M{8 - length} 0H-6", shade(WOOD), 5)
    cup = path("M0 -11Q-18 0 0 11Z", shade(color, 0.15))
    return art((-length - 6, -16, length + 8, 32), fins, shaft, cup)


def bow() -> Art:
    return art((-42, -94, 56, 188), line("M-32 -86Q34 0 -32 86", PURPLE, 11))


def bowstring() -> Art:
    """Fully drawn, to the left of the line between the bow's ends."""
    return art((-62, -88, 64, 176), line("M0 -86L-60 0L0 86", INK, 2.5))


def _tilted(drawing: Art, scale: float, rotation: float = 0, at=(0, 0)) -> str:
    return group(drawing.body, at=at, scale=scale, rotation=rotation)


def _named(name: str) -> str:
    return svg.picture(name, 0, 0, 100)


def signs() -> dict[str, str]:
    """The picture that stands for each action, in a square of 100."""
    twins = [svg.picture("kid-head", x, 6, 54, opacity=0.6) for x in (-28, 28)]
    nunchaku = [_tilted(baton(), 0.9, 22, (-32, 26)), _tilted(baton(), 0.9, -22, (32, 26))]
    return {
        "吃东西": _named("watermelon"),
        "打水枪": _named("water-pistol"),
        "玩球": _named("soccer-ball"),
        "打篮球": _named("basketball"),
        "影分身": group(twins, svg.picture("kid-head-laughing", 0, 0, 72)),
        "吹气球": _named("balloon"),
        "自拍": _named("camera-with-flash"),
        "吉他": _tilted(guitar(), 0.6, -42, (-16, 15)),
        "草裙舞": _tilted(grass_skirt(), 0.78, at=(0, -6)) + svg.picture("hibiscus", 0, -32, 42),
        "手摇铃": _tilted(handbell(GO), 0.92, 200, (12, -34)),
        "顶蘑菇": _named("mushroom"),
        "魔术帽": _named("top-hat"),
        "举重": group(
            line("M-50 0H50", _STEEL, 9),
            mirrored(rect(20, -30, 15, 60, RED, 6), rect(35, -21, 12, 42, LEAVE, 5)),
        ),
        "激光砍": group(laser_blade().body, laser_hilt().body, at=(-30, 32), scale=0.52, rotation=42),
        "打沙包": _named("boxing-glove"),
        "双截棍": group(line("M-13 -22Q0 -56 13 -22", _STEEL, 5), nunchaku),
        "飞镖": _named("bullseye"),
        "耍棍": whirl(42, GO).body + _tilted(staff(), 0.42, -45),
        "射箭": _named("bow-and-arrow"),
    }
