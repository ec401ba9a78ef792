"""Toy 2: a fish with five tricks."""

from content.kit import backdrops, motions, scenery, svg
from content.kit.palette import CHEERFUL, GO, INK, LEAVE, PURPLE, REWARD, TOOL, WHITE, shade, tint
from tools.content.music import effect, notes
from tools.content.scene import Box, Clip, Motion, picture

from .frame import burst, float_off, guide, heart, toy

_AT = (500, 350)
_FRAMES = 72
_MOUTH = (-140, 20)


def _fish(color: str = GO, size: float = 1) -> Clip:
    """It faces left, and waves its tail and fin."""
    fin = shade(color, 0.12)
    shape = svg.ellipse(0, 0, 135, 100, svg.gradient(color, tint(color, 0.3)))
    stripes = svg.line("M-12 -104Q22 0 -12 104M62 -94Q92 0 62 94", WHITE, 24, opacity=0.9)
    body = svg.sized(
        size,
        (-146, -146, 284, 280),
        svg.path("M-56 -84Q-10 -176 84 -72Z", fin),
        svg.path("M-6 90Q34 160 72 76Z", fin),
        shape,
        svg.clipped(shape, stripes),
        svg.circle(-72, -22, 27, WHITE),
        svg.circle(-77, -20, 16, INK),
        svg.circle(-82, -27, 6, WHITE),
        svg.ellipse(-58, 28, 17, 11, REWARD, opacity=0.7),
        svg.line("M-124 26Q-106 48 -86 38", INK, 6),
    )
    tail = svg.sized(
        size,
        (-8, -92, 124, 184),
        svg.path("M-6 0Q40 -96 110 -86Q112 -30 78 0Q112 30 110 86Q40 96 -6 0Z", fin),
        svg.line("M30 -10L84 -58M30 10L84 58", tint(color, 0.5), 6),
    )
    flipper = svg.sized(size, (-4, -16, 76, 68), svg.path("M0 0Q70 -26 68 14Q52 66 0 0Z", fin))
    clip = Clip(frames=24)
    clip.add(tail, at=(112 * size, 0), motion=motions.sway(11, frames=24))
    clip.add(body)
    clip.add(flipper, at=(-10 * size, 24 * size), motion=motions.sway(-16, frames=24))
    return clip


def _swim(clip: Clip, first: int, motion: Motion) -> None:
    clip.add(_fish(), first=first, last=first + _FRAMES, motion=motion, sync=True, decor=True)


def _somersault(clip: Clip, first: int) -> None:
    loop = [(0, 0), (-170, -40), (-130, -110), (110, -110), (170, -20), (0, 0)]
    _swim(clip, first, motions.fly(loop, first + 2, 44) + motions.spin(1, first + 2, 44))
    clip.effect(effect("spin"), first + 2).effect(effect("splash"), first + 44)
    burst(clip, (0, 0), first + 46, 240)


def _blow_bubbles(clip: Clip, first: int) -> None:
    _swim(clip, first, motions.pulse(0.06, first, 12, 5))
    for index in range(8):
        bubble, start = scenery.bubble(60 + index * 29 % 70), first + 2 + index * 5
        float_off(clip, bubble, _MOUTH, (-280 + index * 83 % 260, -290), start, 32)
        if index % 2 == 0:
            clip.effect(effect("bubble"), start)


def _puff_up(clip: Clip, first: int) -> None:
    swap = Motion().tween(first + 8, first + 12, alpha=0).tween(first + 56, first + 60, alpha=1)
    _swim(clip, first, swap)
    puff = motions.pop(first + 6, 14) + motions.sway(10, first + 20, 16, 2)
    puff += motions.vanish(first + 54)
    ball = picture("blowfish", 440)
    clip.add(ball, first=first + 6, last=first + 62, motion=puff, decor=True)
    clip.effect(effect("grow"), first + 4).effect(effect("shrink"), first + 52)


def _change_colours(clip: Clip, first: int) -> None:
    colours = (GO, REWARD, PURPLE, LEAVE, TOOL, GO)
    for index, (color, tone) in enumerate(zip(colours, "C5 D5 E5 G5 A5 C6".split())):
        start = first + 12 * index
        span = dict(first=start, last=start + 11 + (index == len(colours) - 1))
        clip.add(_fish(color), motion=motions.hop(36, start, 11), sync=True, decor=True, **span)
        clip.effect(notes("marimba", tone), start + 1)


def _call_friends(clip: Clip, first: int) -> None:
    _swim(clip, first, motions.sway(8, first, 24, 3))
    for index, color in enumerate(CHEERFUL):
        start, ring = first + 2 + index * 2, [
            svg.polar(1, index * 60 - a) for a in (0, 40, 80, 120)
        ]
        path = motions.fly([(330 * x + 30, 235 * y) for x, y in ring], start, 56)
        path += motions.pop(start) + motions.fade_out(start + 50, 6)
        friend = dict(first=start, last=start + 56, motion=path, sync=True, decor=True)
        clip.add(_fish(color, 0.33), **friend)
    for index in range(3):
        float_off(clip, heart(70, REWARD), _MOUTH, (-70, -130), first + 16 + 12 * index)
    clip.effect(effect("magic"), first + 2).effect(effect("kiss"), first + 28)


@toy(2, backdrops.underwater)
def fish(root):
    root.add(
        motions.looping(picture("crab", 120), motions.drift(60, frames=200)),
        at=(640, 680),
        decor=True,
    )
    clip = Clip(button=True).stop(1)
    clip.add(Box((-160, -150, 400, 300)))
    clip.add(motions.bobbing(_fish(), 12), name="mc", last=1)
    tricks = (_somersault, _blow_bubbles, _puff_up, _change_colours, _call_friends)
    for number, trick in enumerate(tricks, 1):
        first = 2 + (number - 1) * (_FRAMES + 1)
        clip.label(f"click{number}", first).label(f"back{number}", first + _FRAMES)
        trick(clip, first)
    root.add(clip, name="fish_mc", at=_AT)
    return guide("点一点小鱼，看它变魔术！", "diǎn yi diǎn xiǎo yú kàn tā biàn mó shù", taps=[_AT])
