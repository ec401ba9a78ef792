"""Things that the pages are furnished with, as SVG text unless a Clip or an Art is promised."""

from content.kit import motions, shapes, svg, ui
from content.kit.palette import (
    CHEERFUL,
    GO,
    INK,
    PAPER,
    RED,
    REWARD,
    SHINE,
    WHITE,
    WOOD,
    shade,
    tint,
)
from content.kit.shapes import BARK, LEAF
from content.kit.svg import circle, ellipse, gradient, group, line, mirrored, path, picture
from content.kit.svg import rect
from tools.content.scene import Art, Clip, Motion, Text

from . import faces

HONEY = "#FFB51F"
STEM = "#4FA548"


def leaf(x, y, size=1, rotation=0, color=LEAF) -> str:
    """It grows upwards from (x, y), 100 units long."""
    blade = path("M0 0C-42 -24 -32 -72 0 -100C32 -72 42 -24 0 0Z", color)
    veins = line(
        "M0 8V-78M0 -26l-15 -16M0 -26l15 -16M0 -50l-11 -13M0 -50l11 -13", shade(color, 0.2), 3
    )
    return group(blade, veins, at=(x, y), scale=size, rotation=rotation)


def flower(x, y, size=1, color=REWARD, mood: str | None = None) -> str:
    """200 units tall."""
    petals = [
        group(ellipse(0, -37, 15, 22, fill), rotation=angle + turn)
        for fill, turn in ((shade(color, 0.08), 20), (tint(color, 0.12), 0))
        for angle in range(0, 360, 40)
    ]
    heart = circle(0, 0, 27, gradient("#FFE98A", "#FFC531"), stroke="#F0A020", stroke_width=2)
    features = group(faces.drawing(mood), at=(0, -4), scale=0.43) if mood else ""
    return group(
        line("M0 0Q8 -70 0 -140", STEM, 8),
        leaf(2, -24, 0.55, 52),
        leaf(2, -40, 0.5, -52),
        group(petals, heart, features, at=(0, -140)),
        at=(x, y),
        scale=size,
    )


def flower_art(size: float, color: str, mood: str = "smile") -> Art:
    return svg.sized(size, (-62, -202, 124, 208), flower(0, 0, 1, color, mood))


def blades(x, y, size=1, color=STEM) -> str:
    """A clump of tall grass, 300 units high."""
    tips = ((-120, -190), (100, -220), (-66, -270), (46, -300), (-8, -230), (140, -130))
    return group(
        [
            path(
                f"M{a / 6 - 15:.0f} 0Q{a / 6:.0f} {b * 0.7:.0f} {a} {b}Q{a / 3 + 18:.0f} {b * 0.55:.0f} {a / 6 + 17:.0f} 0Z",
                tint(color, 0.07 * (index % 3)),
            )
            for index, (a, b) in enumerate(tips)
        ],
        at=(x, y),
        scale=size,
    )


def pail(full: bool) -> str:
    """The bee's, about the middle of its rim."""
    honey = ellipse(0, 0, 25, 9, HONEY) + line("M-12 4v14M6 6v7", HONEY, 9)
    return group(
        path("M-27 0L-21 40Q0 48 21 40L27 0Z", gradient("#F0715E", RED, across=True)),
        line("M-23 28Q0 36 23 28", PAPER, 4),
        ellipse(0, 0, 28, 9, shade(RED, 0.35), stroke=PAPER, stroke_width=3),
        honey + ellipse(-8, -2, 7, 2.5, WHITE, opacity=0.7) if full else "",
    )


def hive(x, y, size=1) -> str:
    """The bee's home, hanging from (x, y) with its door open."""
    rings = ((40, 44), (76, 80), (116, 104), (156, 114), (196, 104), (230, 76))
    coil = gradient("#FFD968", "#F2AE3A")
    window = circle(0, 0, 17, "#BFE8FB", stroke=PAPER, stroke_width=5) + line(
        "M0 -16V16M-16 0H16", PAPER, 3
    )
    return group(
        line("M0 0V24", BARK, 9),
        [
            rect(-half, top - 24, 2 * half, 50, coil, 25, stroke="#DE9726", stroke_width=2.5)
            for top, half in rings[::-1]
        ],
        path("M-4 214V166A36 36 0 0 1 68 166V214Z", "#7A4A22", stroke=PAPER, stroke_width=5),
        svg.glow(32, 186, 34, SHINE),
        path("M-6 214V160Q-24 140 -42 156V226Z", RED),
        circle(-32, 192, 3.5, SHINE),
        rect(-14, 212, 112, 12, WOOD, 6),
        group(window, at=(-34, 100)),
        svg.heart(34, 96, 15, REWARD),
        at=(x, y),
        scale=size,
    )


def trail(data: str, color: str = WHITE) -> str:
    """The dotted way that something has flown."""
    return line(data, color, 7, stroke_dasharray="0.1 18")


def twig(x, y, size=1, rotation=0) -> str:
    wood = line("M-70 6Q0 -8 70 0", BARK, 8) + line("M20 -2L48 -24M-30 0L-50 20", BARK, 6)
    return group(wood, leaf(48, -24, 0.2, 50), at=(x, y), scale=size, rotation=rotation)


def nest_back() -> str:
    return ellipse(0, 0, 104, 28, "#8A5A30") + ellipse(0, 3, 86, 18, "#65401F")


def nest_front() -> str:
    """The near wall of the nest, whose rim is about the origin."""
    strands = (
        ("M-106 2Q-30 44 60 22M-84 40Q0 70 84 38M20 30Q80 26 114 -6", "#D9A465"),
        ("M-116 -6Q-70 30 0 30M-96 26Q-10 58 98 22M-56 60Q10 76 62 56", "#8A5A30"),
        ("M-70 18L-30 56M-10 28L26 64M50 24L70 50M-110 22L-88 12M92 30L116 26", "#C28B4E"),
    )
    return group(
        path("M-106 0Q0 48 106 0Q100 74 0 76Q-100 74 -106 0Z", "#AD7640"),
        [line(data, color, 6) for data, color in strands],
        leaf(-74, 34, 0.4, -110),
        leaf(70, 40, 0.4, 116, "#F2A03A"),
    )


def nest(size: float = 1) -> Art:
    return svg.sized(size, (-122, -32, 244, 114), nest_back(), nest_front())


def wool(x, y, size=1) -> str:
    puffs = ((-34, 4), (34, 4), (-16, -16), (18, -18), (0, 6))
    return group(
        [circle(a, b + 2, 23, "#E3DCCD") for a, b in puffs],
        [circle(a, b, 21, WHITE) for a, b in puffs],
        line("M-26 2a7 7 0 1 1 8 7M12 -14a7 7 0 1 1 8 7", "#E3DCCD", 3),
        at=(x, y),
        scale=size,
    )


def stump(x, y, size=1) -> str:
    return group(
        shapes.shadow(0, 0, 80),
        path("M-54 -70V-20Q-56 -6 -72 0Q0 14 72 0Q56 -6 54 -20V-70Z", BARK),
        line("M-30 -44v30M8 -40v20M34 -48v34", shade(BARK, 0.2), 4),
        ellipse(0, -70, 54, 16, "#F0CF98"),
        ellipse(0, -70, 30, 8, "none", stroke="#D9AD6C", stroke_width=3),
        at=(x, y),
        scale=size,
    )


def signpost(text: str, rightwards: bool) -> Clip:
    """An arrow on a pole, which bears a character."""
    board = line("M-62 -176H36L76 -132L36 -88H-62Z", WOOD, 9, PAPER)
    clip = Clip()
    pole = shapes.shadow(0, 0, 40) + rect(-9, -190, 18, 190, BARK, 6)
    clip.add(svg.art((-84, -192, 168, 202), pole, group(board, flip=not rightwards)))
    clip.add(Text(text, 68, bold=True), at=(-4 if rightwards else 4, -132))
    return clip


def bunting(left, right, y, sag=40) -> str:
    count = round((right - left) / 52)
    shares = [(index + 0.5) / count for index in range(count)]
    flags = [
        svg.polygon([(x - 17, top), (x + 17, top), (x, top + 36)], color, 3)
        for share, color in zip(shares, CHEERFUL * count)
        for x, top in [(left + share * (right - left), y + 4 * sag * share * (1 - share))]
    ]
    return line(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", PAPER, 3) + group(
        flags
    )


def frog(size: float = 1, mood: str = "smile") -> Art:
    green = "#7CCB4A"
    return svg.sized(
        size,
        (-62, -104, 124, 108),
        mirrored(
            ellipse(38, -18, 22, 18, shade(green, 0.1)), ellipse(40, -3, 20, 6, shade(green, 0.1))
        ),
        ellipse(0, -28, 34, 28, green),
        ellipse(0, -20, 21, 19, "#EEF8C8"),
        mirrored(line("M23 -30L20 -4", shade(green, 0.16), 9), circle(19, -82, 19, green)),
        ellipse(0, -64, 47, 27, green),
        mirrored(circle(19, -82, 13, WHITE)),
        group(faces.drawing(mood), at=(0, -81), scale=0.8),
    )


def standing(name: str, size: float) -> Art:
    """A picture that stands on its origin."""
    return svg.art((-size / 2, -size, size, size), picture(name, 0, 0, size, standing=True))


def note(x, y, color=GO, size=1) -> str:
    def shape(fill: str, extra: float) -> str:
        head = ellipse(-6, 14, 11 + extra / 2, 9 + extra / 2, fill)
        return head + line("M3 13V-20Q8 -10 17 -8", fill, 5 + extra)

    return group(shape(WHITE, 5), shape(color, 0), at=(x, y), scale=size)


NOTES = [svg.art(52, note(0, 0, color)) for color in CHEERFUL[:5]]
HEARTS = [svg.art(40, svg.heart(0, 0, radius, REWARD)) for radius in (13, 18, 15)]
STARS = [ui.star(size) for size in (24, 36, 30, 26)]
DROPS = [svg.art(26, picture("droplet", 0, 0, 26))] * 5


def rising(things, height: float = 110, spread: float = 130) -> Clip:
    """Things that float up from the origin one after another, once. A negative height sinks."""
    clip, life = Clip(), 24
    for index, thing in enumerate(things):
        first = 1 + 4 * index
        x = spread * ((index * 0.4 + 0.1) % 1 - 0.5)
        way = Motion().key(first, x=x / 3, y=0).key(first + life, "out", x=x, y=-height)
        fades = motions.fade_in(first, 3) + motions.fade_out(first + life - 8)
        clip.add(thing, first=first, last=first + life, motion=way + fades)
    return clip.stop(clip.frames + 1)


def lily_pad(x, y, size=1) -> str:
    pad = ellipse(0, 0, 62, 18, "#58B05A") + line(
        "M0 0L50 -8M0 0L-40 10M0 0L20 14", INK, 2, opacity=0.12
    )
    return group(pad, at=(x, y), scale=size)
