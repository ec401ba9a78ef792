"""The creatures that do not stand upright. They look to the right and rest on their origin."""

from dataclasses import dataclass

from content.kit.palette import GO, PAPER, PURPLE, RED, REWARD, SHINE, WHITE, shade, tint
from content.kit.svg import art, circle, clipped, ellipse, gradient, group, line, mirrored, path
from content.kit.svg import polar, rect, star
from tools.content.scene import Clip

from .faces import LOOP, beats, face, is_open_mouthed

_GREEN, _SHELL = "#A5DB5A", "#4FA56A"


def _ball(x, y, across, down, color: str) -> str:
    """Lit from above, with a rim."""
    rim = dict(stroke=shade(color, 0.16), stroke_width=2.5)
    return ellipse(x, y, across, down, gradient(tint(color, 0.18), color), **rim)


def grub_head(mood: str) -> Clip:
    """The caterpillar's, which it keeps as a butterfly. About its middle."""
    feelers = mirrored(line("M14 -40Q16 -62 30 -68", "#5E9A34", 4.5), circle(32, -70, 8, RED))
    clip = Clip(LOOP)
    clip.add(art((-54, -80, 108, 128), feelers, _ball(0, 0, 51, 45, _GREEN)))
    clip.add(face(mood, 48, 0.8), at=(3, -4))
    return clip


def caterpillar(mood: str = "smile", crawling: bool = False) -> Clip:
    rings = ((-128, -27, 20), (-98, -33, 25), (-62, -40, 28), (-22, -36, 29), (16, -38, 31))
    body = [
        feet + _ball(x, y, r, r, ring) + circle(x - 3, y - r / 2.4, r / 4.5, SHINE)
        for (x, y, r), ring in zip(rings, ("#7CC24A", "#93D052") * 3)
        for feet in [line(f"M{x - 7} {y}V-4h3M{x + 8} {y}V-4h3", GO, 7)]
    ]
    clip = Clip(LOOP)
    inching = beats(12, scale_x=(1, 0.84, 1)) if crawling else None
    clip.add(art((-152, -74, 204, 76), body), motion=inching)
    clip.add(grub_head(mood), at=(42, -92), motion=beats(12 if crawling else 48, y=(0, -4, 0)))
    return clip


def butterfly(mood: str = "happy") -> Clip:
    """About its middle."""
    wing = [
        line("M0 10C70 0 130 40 104 92C70 130 14 80 0 10Z", shade(PURPLE, 0.1), 5, tint(PURPLE)),
        line("M0 10C10 -100 130 -140 150 -76C160 -16 80 20 0 10Z", "#F0608A", 5, tint(REWARD, 0.2)),
        circle(102, -62, 25, SHINE) + circle(102, -62, 12, PAPER) + circle(70, 66, 16, SHINE),
        [circle(x, y, 6, PAPER) for x, y in ((68, -20), (100, -20), (130, -40), (48, 34))],
    ]
    clip = Clip(LOOP)
    clip.add(art((-156, -118, 312, 228), mirrored(wing)), motion=beats(16, scale_x=(1, 0.66, 1)))
    rings = [_ball(0, y, r, r, "#93D052") for y, r in ((76, 14), (52, 19), (22, 23))]
    clip.add(art((-26, -4, 52, 98), rings))
    clip.add(grub_head(mood), at=(0, -30), scale=0.86)
    return clip


@dataclass(frozen=True)
class Fowl:
    down: str
    wing: str
    crest: str = ""  # SVG about the middle of the head
    billed: bool = False


_TUFT = "M-4 -48q-4 -14 -14 -14M2 -48q0 -18 12 -18"
DUCKLING = Fowl("#FFDC55", "#FFC531", line(_TUFT, "#FFC531", 6), billed=True)
DRAKE = Fowl("#FFFBF2", "#E9E2D4", group(
    ellipse(0, 0, 44, 9, "#3E8ED0"), path("M-28 0Q-28 -32 0 -32T28 0Z", "#4DB3F0"), at=(-6, -42), rotation=-10,
), billed=True)  # fmt: skip
CHICK = Fowl("#FFE880", "#FFD447", line(_TUFT, GO, 5))
HEN = Fowl(
    "#FBE3C4", "#D9935A", "".join(circle(x, -56 + abs(x) / 2, 14, RED) for x in (-20, 0, 20))
)


def _bill(kind: Fowl, opened: bool) -> str:
    gape = 9 if opened else 1
    if kind.billed:
        lower = ellipse(8, 6 + gape, 21, 8, "#F08A1E")
        return lower + ellipse(8, 2 + gape, 15, 5, "#B5352B") + ellipse(12, 1, 28, 10, GO)
    return path(f"M-10 4L14 {8 + gape}Q-2 {16 + gape} -10 4Z", "#F08A1E") + path(
        "M-11 4Q-2 -10 20 4Q0 12 -11 4Z", GO
    )


def afloat(*parts, across: float = 90) -> str:
    """What shows of the parts above water at y = 0, with a ring round it."""
    ring = ellipse(0, 0, across, across / 6, WHITE, opacity=0.45)
    above = path(f"M-300 -400H300V-6H{across}Q0 {across / 4:.0f} {-across} -6H-300Z", WHITE)
    return ring + clipped(above, *parts)


def fowl(kind: Fowl, mood: str = "smile", swimming: bool = False, flapping: bool = False) -> Clip:
    """About 200 units tall. It swims with its origin on the water."""
    sunk = 44 if swimming else 0
    plump = "M-88 -112Q-60 -92 -20 -104H50C92 -70 70 -18 0 -18C-60 -18 -88 -60 -88 -112Z"
    feet = [line(f"M{x} -24V-5", GO, 7) + ellipse(x + 9, -5, 18, 6, GO) for x in (-18, 20)]
    body = group(feet, line(plump, shade(kind.down, 0.16), 2.5, kind.down), at=(0, sunk))
    clip = Clip(LOOP)
    clip.add(art((-100, -120, 200, 138), afloat(body, across=96) if swimming else body))
    wing = path("M10 -8Q-24 -22 -62 -10Q-56 8 -44 8Q-40 24 -22 24Q16 30 10 -8Z", kind.wing)
    flaps = beats(8, rotation=(0, 50, 0)) if flapping else None
    clip.add(art((-64, -20, 80, 48), wing), at=(4, sunk - 74), motion=flaps)
    head = Clip(LOOP)
    head.add(art((-58, -84, 116, 138), kind.crest, _ball(0, 0, 54, 50, kind.down)))
    head.add(face(mood, 20 + len(kind.crest) % 60, 0.8, mouth=False), at=(7, -8))
    head.add(art((-20, -12, 62, 40), _bill(kind, is_open_mouthed(mood))), at=(10, 8))
    clip.add(head, at=(28, sunk - 138), motion=beats(48, y=(0, -3, 0)))
    return clip


def turtle(mood: str = "smile", swimming: bool = False) -> Clip:
    skin = "#A9DE8A"
    dome = path("M-104 -40C-104 -160 70 -160 70 -40Z", gradient(tint(_SHELL, 0.2), _SHELL))
    plates = "M-46 -104L-14 -116L16 -102L18 -70L-14 -56L-48 -70ZM-14 -116V-136M16 -102L50 -116M18 -70L66 -56M-14 -56V-40M-48 -70L-100 -56M-46 -104L-84 -116"
    body = [
        group(_ball(0, 0, 34, 14, shade(skin, 0.06)), at=(-86, -17), rotation=-24),
        ellipse(-14, -38, 84, 22, "#F7E7B0") + line("M50 -46L80 -76", skin, 40),
        dome + clipped(dome, line(plates, tint(_SHELL, 0.5), 4)),
        rect(-112, -50, 186, 17, shade(_SHELL, 0.14), 8),
        _ball(92, -104, 52, 46, skin),
    ]
    clip = Clip(LOOP)
    clip.add(art((-122, -154, 270, 158), body))
    flipper = art((-44, -14, 62, 54), group(_ball(-18, 0, 34, 15, skin), rotation=-42))
    paddling = beats(24, rotation=(0, 40, 0)) if swimming else None
    clip.add(flipper, at=(40, -36), motion=paddling)
    clip.add(face(mood, 70, 0.82), at=(97, -110))
    return clip


def fish(mood: str = "smile") -> Clip:
    """About its middle."""
    fin = "#F5772E"
    clip = Clip(LOOP)
    tail = art(
        (-62, -48, 72, 96), line("M4 0Q-20 -40 -56 -42Q-38 0 -56 42Q-20 40 4 0Z", fin, 6, fin)
    )
    clip.add(tail, at=(-66, 0), motion=beats(16, scale_x=(1, 0.7, 1)))
    body = _ball(0, 0, 78, 58, "#FFAA45")
    stripes = line("M-52 -60Q-68 0 -52 60M-16 -60Q-38 0 -16 60", PAPER, 13)
    fins = path("M-44 -40Q-34 -88 28 -52ZM-24 48Q-24 82 16 54Z", fin)
    clip.add(art((-82, -72, 164, 144), fins, body, clipped(ellipse(0, 0, 77, 57, WHITE), stripes)))
    clip.add(face(mood, 28, 0.82), at=(28, -8))
    return clip


def starfish(mood: str = "smile") -> Clip:
    spots = [
        circle(*polar(r, 72 * n, 0, -78), 9 - r / 14, PAPER) for n in range(5) for r in (58, 74)
    ]
    clip = Clip(LOOP)
    clip.add(art((-98, -180, 196, 184), star(0, -78, 96, "#FF9CB0", inner=0.56), spots))
    clip.add(face(mood, 84, 0.72), at=(2, -86))
    return clip
