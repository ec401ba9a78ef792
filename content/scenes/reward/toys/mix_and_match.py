"""Toy 4: a boy and a girl whose heads, bodies and legs are turned like the pages of a book."""

from content.kit import backdrops, cast, motions, svg, ui
from content.kit.palette import LEAVE, PAPER, REWARD, WHITE, tint
from tools.content.music import notes
from tools.content.scene import Box, Clip

from . import costumes
from .frame import guide, toy

_SCALE = 1.6
_FEET = 680
_BOYS = (cast.CHESTNUT, costumes.COOK, costumes.FIREFIGHTER, cast.SUPER, costumes.KING)
_GIRLS = (cast.BERRY, costumes.PRINCESS, costumes.BUNNY, costumes.BEE, costumes.WIZARD)
_FACES = ("smile", "happy", "glad", "wink", "laughing")
_TONES = "C D E G A".split()
_BANDS = ((-370, -140), (-140, -62), (-62, 16))  # from the head down, in the figure's units
_BUTTON_YS = (330, 500, 640)
_BUTTON_REACH = 236  # from the middle of the figure


def _strip(part: int, who, face: str):
    top, bottom = _BANDS[part]
    drawing = (
        costumes.head(who, face),
        costumes.trunk(who) + costumes.arms(who, 48),
        costumes.legs(who),
    )[part]
    return svg.sized(_SCALE, (-124, top - 14, 248, bottom - top + 50), drawing)


def _pages(part: int, wardrobe) -> Clip:
    """The parts start out of step, so that there is something to put right."""
    clip = Clip()
    for index, tone in enumerate(_TONES):
        page = (index + part) % len(wardrobe)
        turn = motions.slide_in((40, 0), frames=7, ease="back_out")
        strip = motions.once(_strip(part, wardrobe[page], _FACES[page]), turn)
        clip.add(strip, first=index + 1, last=index + 1)
        if index:
            clip.effect(notes("kalimba", f"{tone}{6 - part}"), index + 1)
    return clip.stop(1)


def _booth(color: str):
    bands = [
        svg.rect(-170, top * _SCALE, 340, (bottom - top) * _SCALE, tint(color, 0.86 - 0.1 * index))
        for index, (top, bottom) in enumerate(_BANDS)
    ]
    arch = "M-166 26V-440A166 150 0 0 1 166 -440V26Z"
    rims = svg.line(arch, WHITE, 22) + svg.line(arch, color, 12)
    return svg.art((-180, -604, 360, 644), svg.clipped(svg.path(arch, PAPER), bands), rims)


def _figure(root, kind: str, wardrobe, x: float, side: int, color: str) -> None:
    root.add(_booth(color), at=(x, _FEET), decor=True)
    for part in (2, 1, 0):
        root.add(_pages(part, wardrobe), name=f"{kind}_mc{part + 1}", at=(x, _FEET), decor=True)
    for part, ((top, bottom), y) in enumerate(zip(_BANDS, _BUTTON_YS)):
        button = Clip(button=True)
        left = -side * _BUTTON_REACH - 166
        button.add(Box((left, _FEET - y + top * _SCALE, 332, (bottom - top) * _SCALE)))
        button.add(ui.disc(("billed-cap", "t-shirt", "running-shoe")[part], 108, tint(color, 0.65)))
        root.add(button, name=f"click_{kind}{part + 1}", at=(x + side * _BUTTON_REACH, y))


@toy(4, backdrops.classroom)
def mix_and_match(root):
    _figure(root, "boy", _BOYS, 324, -1, LEAVE)
    _figure(root, "girl", _GIRLS, 700, 1, REWARD)
    return guide(
        "换帽子，换衣服，换鞋子，变变变！",
        "huàn mào zi huàn yī fu huàn xié zi biàn biàn biàn",
        taps=[(324 - _BUTTON_REACH, y) for y in _BUTTON_YS],
    )
