"""Prizes and celebrations."""

import random

from tools.content.scene import Art, Clip, Motion

from .. import motions, svg
from ..palette import CHEERFUL, GO, GREY, LEAVE, RED, SHINE, WHITE, mix, shade, tint

_GOLD_EDGE = "#F0A020"


def star(size: float = 72, earned: bool = True) -> Art:
    """Golden, or the pale place where one is to come."""
    edge, fill = (_GOLD_EDGE, SHINE) if earned else (GREY, tint(GREY, 0.65))
    return svg.sized(
        size / 100,
        100,
        svg.star(0, 3, 51, edge),
        svg.star(0, 2.5, 43, fill),
        svg.star(-2, -1, 24, tint(fill, 0.45)),
    )


def medal(size: float = 120, color: str = SHINE, face: str | None = None) -> Art:
    """A rosette with ribbons. It bears a star, or the picture `face`."""
    rim = mix(color, "#B8500A", 0.3)
    scallops = [svg.circle(*svg.polar(41, angle), 9, rim) for angle in range(0, 360, 24)]
    return svg.sized(
        size / 100,
        (-50, -50, 100, 132),
        svg.mirrored(svg.polygon([(4, 30), (28, 22), (42, 68), (26, 64), (17, 79)], RED, 3)),
        scallops,
        svg.circle(0, 0, 42, rim),
        svg.circle(0, 0, 37, svg.gradient(tint(color, 0.5), color), stroke=WHITE, stroke_width=3),
        svg.picture(face, 0, 0, 52) if face else svg.star(0, 1, 27, GO),
    )


def lock(size: float = 64) -> Art:
    shackle, dark = "M-21 -4V-20A21 21 0 0 1 21 -20V-4", shade(SHINE, 0.65)
    return svg.sized(
        size / 100,
        (-44, -52, 88, 104),
        svg.line(shackle, WHITE, 21),
        svg.rect(-42, -14, 84, 66, WHITE, 18),
        svg.line(shackle, "#8E9AA6", 12),
        svg.rect(-37, -9, 74, 56, svg.gradient(SHINE, _GOLD_EDGE), 14),
        svg.circle(0, 12, 8.5, dark),
        svg.line("M0 14V30", dark, 8),
    )


def halo(size: float = 360, color: str = SHINE) -> Art:
    """Soft rays to stand behind a prize."""
    rays = "".join(
        "M0 0L{:.1f} {:.1f}L{:.1f} {:.1f}Z".format(*svg.polar(50, a - 8), *svg.polar(50, a + 8))
        for a in range(0, 360, 30)
    )
    fading = svg.radial((WHITE, 1), (color, 0.8), (color, 0))
    return svg.sized(size / 100, 100, svg.glow(0, 0, 46, color), svg.path(rays, fading))


def _glint(size: float, color: str) -> Art:
    shape = "M0 -50Q7 -7 50 0Q7 7 0 50Q-7 7 -50 0Q-7 -7 0 -50Z"
    return svg.sized(size / 100, 100, svg.path(shape, color), svg.circle(0, 0, 9, WHITE))


def _finished(clip: Clip, frames: int, loop: bool) -> Clip:
    """Ends a burst on an empty frame."""
    return clip.reach(frames + 1) if loop else clip.stop(frames + 1)


def ripple(size: float = 120, color: str = LEAVE, frames: int = 12) -> Clip:
    """A ring that spreads once."""
    rings = [
        svg.circle(0, 0, 44, "none", stroke=c, stroke_width=w) for c, w in ((WHITE, 11), (color, 6))
    ]
    spread = Motion().key(1, scale=0.25).key(frames, "out", scale=1) + motions.fade_out(
        5, frames - 5
    )
    clip = Clip()
    clip.add(svg.sized(size / 100, 100, rings), motion=spread, last=frames, decor=True)
    return _finished(clip, frames, False)


def sparkles(radius: float = 130, frames: int = 22, loop: bool = False) -> Clip:
    """Stars that burst from the origin."""
    clip = Clip()
    for index in range(14):
        size, reach = (radius * 0.3, radius) if index % 2 else (radius * 0.26, radius * 0.68)
        spark = star(size) if index % 2 else _glint(size, CHEERFUL[index // 2 % len(CHEERFUL)])
        x, y = svg.polar(reach, index * 360 / 14)
        burst = (
            Motion().key(1, x=x / 5, y=y / 5, rotation=0).key(frames, "out", x=x, y=y, rotation=80)
        )
        clip.add(spark, motion=burst + motions.fade_out(frames - 8), last=frames, decor=True)
    return _finished(clip, frames, loop)


def twinkles(width: float = 240, height: float = 240, count: int = 7, color: str = SHINE) -> Clip:
    """Glints that come and go over an area for ever."""
    clip, chance = Clip(), random.Random(count)
    for index in range(count):
        x, y = svg.polar(chance.uniform(0.3, 0.5), index * 360 / count + chance.uniform(0, 30))
        glint = _glint(chance.choice((20, 26, 34)), color)
        flicker = motions.cycle(1, 28, alpha=(0, 1, 0))
        delay = chance.randrange(24)
        blinking = motions.looping(glint, flicker, rest=24 - delay, delay=delay)
        clip.add(blinking, at=(x * width, y * height), decor=True)
    return clip


def confetti(
    width: float = 1024, height: float = 768, frames: int = 70, loop: bool = False
) -> Clip:
    """Paper that flutters down through an area about the origin."""
    clip, chance = Clip(), random.Random(1)
    for index in range(max(12, int(width / 22))):
        color = CHEERFUL[index % len(CHEERFUL)]
        shapes = (
            svg.rect(-11, -6, 22, 12, color, 3),
            svg.circle(0, 0, 8, color),
            svg.star(0, 0, 13, color),
        )
        first = chance.randint(1, frames // 3)
        last = chance.randint(first + frames // 2, frames)
        fall = Motion().key(first, x=0, y=0, rotation=0)
        fall.key(
            last, "linear", y=height * chance.uniform(0.7, 1), rotation=chance.uniform(-500, 500)
        )
        fall.key((first + last) / 2, x=chance.uniform(-50, 50)).key(last, x=chance.uniform(-40, 40))
        fall += motions.fade_in(first, 3) + motions.fade_out(last - 8)
        at = (chance.uniform(-0.46, 0.46) * width, -height / 2)
        piece = svg.art(28, chance.choice(shapes))
        clip.add(piece, at=at, motion=fall, first=first, last=last, decor=True)
    return _finished(clip, frames, loop)
