"""Toy 8: five layers of winter clothes. The back of a layer is what it has for arms and legs."""

from dataclasses import replace

from content.kit import backdrops, cast, shapes, svg, ui
from content.kit.palette import CHEERFUL, GO, LEAVE, PAPER, PURPLE, RED, SHINE, TEAL, WHITE
from content.kit.palette import shade, tint
from tools.content.music import effect
from tools.content.scene import Art, Box, Clip, symbol

from . import costumes
from .frame import dashed, fitted, guide, holding, square, toy

_SCALE = 1.6
_FEET = (512, 580)
_RAISED = 50  # degrees that the arms are held out
_TRAY_Y = 684
_TRAY_XS = [192 + 160 * n for n in range(5)]
_CHEST = (-50, -146, 100, 96)
_SLEEVES = [(-92, -146, 78, 72), (14, -146, 78, 72)]

symbol("$$clickSound", "snap")(effect)


def _on_arms(*parts) -> str:
    """The parts hang from each shoulder."""
    return svg.mirrored(svg.group(parts, at=(34, -126), rotation=-_RAISED))


def _sleeves(color: str, width: float, cuff: str) -> str:
    return _on_arms(svg.line("M0 0V34", color, width), svg.rect(-width / 2, 38, width, 10, cuff, 4))


def _top(color: str, half: float, hem: float, *pattern) -> str:
    outline = f"M-30 -144H30Q{half + 4} -116 {half} {hem}Q0 {hem + 8} {-half} {hem}Q{-half - 4} -116 -30 -144Z"
    return svg.path(outline, color) + svg.clipped(svg.path(outline, color), pattern)


def _underwear():
    cloth = tint(TEAL, 0.35)
    leggings = svg.mirrored(svg.rect(2, -78, 36, 56, cloth, 9), svg.rect(4, -30, 31, 8, TEAL, 3))
    stripes = svg.line("".join(f"M-50 {y}H50" for y in range(-124, -60, 16)), WHITE, 5)
    return leggings + _sleeves(cloth, 28, TEAL), _top(cloth, 42, -58, stripes)


def _sweater():
    zigzag = svg.line("M-48 -100" + "l8 -9l8 9" * 6, WHITE, 5)
    bands = svg.line("M-50 -120H50M-50 -88H50", GO, 4) + svg.line("M-50 -58H50", GO, 14)
    return _sleeves(SHINE, 31, GO), _top(SHINE, 44, -57, zigzag, bands)


def _dungarees():
    leg = svg.rect(1, -70, 42, 50, PURPLE, 9)
    boot = svg.path("M2 2V-26H38V-20Q50 -16 48 2Z", "#96602F") + svg.line("M5 -26H37", PAPER, 9)
    bib = [
        svg.path("M-24 -104H24V-80H45V-48H-45V-80H-24Z", PURPLE),
        svg.mirrored(svg.line("M19 -100L24 -136", PURPLE, 9), svg.circle(18, -98, 4, WHITE)),
        svg.rect(-13, -88, 26, 18, tint(PURPLE), 5),
    ]
    return svg.mirrored(leg, boot), svg.group(bib)


def _coat():
    quilting = svg.line("M-60 -112Q0 -104 60 -112M-60 -84Q0 -76 60 -84M0 -140V-40", shade(RED), 3)
    buttons = [svg.circle(0, y, 5, SHINE) for y in (-118, -94, -70)]
    hem = svg.line("M-49 -48Q0 -41 49 -48", WHITE, 11)
    return _sleeves(shade(RED, 0.08), 36, WHITE), _top(RED, 51, -48, quilting, buttons) + hem


def _woollens():
    mittens = _on_arms(svg.circle(0, 62, 17, LEAVE), svg.circle(-14, 55, 7, LEAVE))
    scarf = [
        svg.line("M22 -130L28 -88", shade(LEAVE, 0.1), 20),
        svg.line("M17 -104L35 -106M19 -92L37 -94", WHITE, 4),
        svg.line("M-34 -138Q0 -122 34 -138", LEAVE, 19),
    ]
    muffs = svg.mirrored(svg.circle(75, -194, 23, WHITE), svg.circle(75, -194, 17, LEAVE))
    return mittens, svg.group(scarf, muffs)


def _woollens_laid_out() -> str:
    return svg.group(
        svg.line("M-40 -22C-44 -72 44 -72 40 -22", shade(LEAVE), 7),
        svg.mirrored(svg.circle(40, -20, 17, LEAVE), svg.circle(40, -20, 9, WHITE)),
        svg.line("M14 16L22 52", shade(LEAVE, 0.1), 20),
        svg.line("M10 36L28 33M12 47L30 44", WHITE, 4),
        svg.line("M-34 10Q0 26 34 10", LEAVE, 20),
    )


# From the inside out, with the areas that each layer's back and front take up. They are close, so
# that a tap reaches the layer that it seems to touch.
_LAYERS = (
    (_underwear, [(-92, -146, 184, 128)], _CHEST),
    (_sweater, _SLEEVES, _CHEST),
    (_dungarees, [(-52, -72, 104, 76)], (-48, -142, 96, 96)),
    (_coat, _SLEEVES, (-58, -146, 116, 110)),
    (_woollens, [(-102, -110, 48, 46), (54, -110, 48, 46)], (-100, -220, 200, 144)),
)


def _pieces() -> list[Art]:
    return [
        fitted(svg.art((-92, -146, 184, 128), _underwear()), 132),
        fitted(svg.art((-92, -146, 184, 96), _sweater()), 132),
        fitted(svg.art((-52, -142, 104, 146), _dungarees()), 104),
        fitted(svg.art((-94, -148, 188, 112), _coat()), 132),
        fitted(svg.art(130, _woollens_laid_out()), 108),
    ]


def _figure() -> Clip:
    boy = replace(cast.XIAOLI, shirt=PAPER, shorts=tint(LEAVE), emblem="")
    whole = (-110, -352, 220, 368)
    figure = Clip()
    figure.add(holding(Box([side * _SCALE for side in (-130, -340, 260, 340)])), name="hit_mc")

    def add_layer(name: str, index: int, areas, drawing: str) -> None:
        layer = holding(*(svg.sized(_SCALE, area, drawing) for area in areas), button=True)
        figure.add(layer, name=f"{name}{len(_LAYERS) - index}", hidden=True)

    bare = (
        shapes.shadow(0, 0, 70),
        costumes.legs(boy),
        costumes.trunk(boy),
        costumes.arms(boy, _RAISED),
    )
    figure.add(svg.sized(_SCALE, whole, bare), decor=True)
    for index, (draw, back_areas, front_area) in enumerate(_LAYERS):
        back, front = draw()
        add_layer("back", index, back_areas, back)
        if draw is _woollens:
            figure.add(svg.sized(_SCALE, whole, costumes.head(boy, "glad")), decor=True)
        add_layer("mc", index, [front_area], front)
    return figure


@toy(8, backdrops.snow)
def winter(root):
    root.add(_figure(), name="big_mc", at=_FEET)
    root.add(ui.plate(840, 152, LEAVE), at=(512, _TRAY_Y), decor=True)
    for index, x in enumerate(_TRAY_XS):
        root.add(dashed(140, 116, tint(LEAVE, 0.6)), at=(x, _TRAY_Y), decor=True)
        root.add(
            ui.badge(str(index + 1), 46, CHEERFUL[index]), at=(x - 56, _TRAY_Y - 66), decor=True
        )
    for index, (look, x) in enumerate(zip(_pieces(), _TRAY_XS)):
        piece = holding(square(120), look, button=True)
        root.add(piece, name=f"click_mc{len(_LAYERS) - index}", at=(x, _TRAY_Y))
    return guide(
        "下雪了！从里到外，帮我穿上衣服吧！",
        "xià xuě le cóng lǐ dào wài bāng wǒ chuān shàng yī fu ba",
        drag=[(_TRAY_XS[0], _TRAY_Y), (320, 500), (512, 430)],
    )
