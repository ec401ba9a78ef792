"""Toy 9: a sudoku of four vehicles."""

from content.kit import backdrops, motions, svg, ui
from content.kit.palette import GO, LEAVE, PAPER, REWARD, SHINE, TOOL, WHITE, shade, tint
from tools.content.music import effect
from tools.content.scene import Art, Clip
from tools.content.voice import say

from .frame import dashed, guide, toy

_VEHICLES = (
    ("automobile", REWARD),
    ("locomotive", SHINE),
    ("sailboat", LEAVE),
    ("tractor", TOOL),
)
_BOARD = (444, 392)
_CELL, _PITCH, _AISLE = 128, 140, 11
_CHOICE_X, _CHOICE_YS = 898, (130, 268, 406, 544)
_ASPHALT = "#77839B"


def _tile(name: str, color: str, size: float = _CELL, given: bool = False) -> Art:
    """A given is screwed down, and darker."""
    rim, face = (shade(color, 0.35), tint(color, 0.15)) if given else (WHITE, tint(color, 0.62))
    screws = [svg.circle(x, y, 5, rim) for x in (-47, 47) for y in (-47, 47)]
    return svg.sized(
        size / 128,
        128,
        svg.rect(-61, -61, 122, 122, face, 8 if given else 22, stroke=rim, stroke_width=6),
        screws if given else "",
        svg.picture(name, 0, -4, 94),
    )


def _cell() -> Clip:
    placed = [
        motions.once(_tile(name, color), motions.pulse(0.12, 1, 8)) for name, color in _VEHICLES
    ]
    givens = [_tile(name, color, given=True) for name, color in _VEHICLES]
    return Clip(button=True).add_frames([*placed, dashed(_CELL - 8, _CELL - 8), *givens])


def _place(cell: int) -> tuple[float, float]:
    def along(step: int) -> float:
        return (step - 1.5) * _PITCH + (_AISLE if step > 1 else -_AISLE)

    return _BOARD[0] + along(cell % 4), _BOARD[1] + along(cell // 4)


def _win() -> Clip:
    """It starts and ends empty, since the board stays in play."""
    clip, last = Clip().stop(1), 110
    showing = motions.pop(2, 12) + motions.vanish(last - 8)
    veil = svg.art(620, svg.rect(-308, -308, 616, 616, PAPER, 22, opacity=0.75))
    fading = motions.fade_in(2) + motions.fade_out(last - 8)
    clip.add(veil, at=_BOARD, first=2, last=last, motion=fading)
    for prize in (ui.halo(520), ui.medal(260)):
        clip.add(prize, at=_BOARD, first=2, last=last, motion=showing)
    clip.add(ui.confetti(900, 700), at=(512, 384), first=2, last=last, sync=True)
    for index, (name, color) in enumerate(_VEHICLES):
        first = 8 + 5 * index
        parade = motions.pop(first) + motions.hop(30, first + 10, 14, 4) + motions.vanish(last - 8)
        at = (_BOARD[0] + (index - 1.5) * 148, 620)
        clip.add(ui.disc(name, 132, color), at=at, first=first, last=last, motion=parade)
    clip.effect(effect("fanfare"), 3).effect(effect("horn"), last - 14)
    clip.narrate(say("全都放对了，真棒！", "quán dōu fàng duì le zhēn bàng"), 34)
    return clip.stop(clip.frames + 1)


@toy(9, backdrops.street)
def car_park(root):
    root.add(ui.plate(636, 636, GO, _ASPHALT), at=_BOARD, decor=True)
    root.add(svg.art(600, svg.line("M0 -290V290M-290 0H290", SHINE, 8)), at=_BOARD, decor=True)
    cell = _cell()
    for index in range(16):
        root.add(cell, name=f"que_mc{index + 1}", at=_place(index))
    root.add(ui.plate(172, 590, GO, PAPER), at=(_CHOICE_X, 337), decor=True)
    choice = Clip(button=True).add_frames(_tile(name, color, 118) for name, color in _VEHICLES)
    for number, y in enumerate(_CHOICE_YS, 1):
        root.add(choice, name=f"click_mc{number}", at=(_CHOICE_X, y))
    root.add(ui.round_button("replay", 96), name="replay_btn", at=(_CHOICE_X, 698))
    root.add(_win(), name="win_mc", decor=True)
    return guide(
        "先选图片，再点空格。横着，竖着，每个大格里都不能有一样的！",
        "xiān xuǎn tú piàn zài diǎn kòng gé héng zhe shù zhe měi gè dà gé lǐ dōu bù néng yǒu yí yàng de",
        taps=[(_CHOICE_X, _CHOICE_YS[0]), _place(15)],
    )
