"""Toy 7: a pig and a cat to dress for the farm, he in blue and she in pink."""

from content.kit import backdrops, motions, svg, ui
from content.kit.palette import LEAVE, PAPER, REWARD, SHINE, WHITE, WOOD, shade, tint
from tools.content.music import effect, notes
from tools.content.scene import Art, Box, Clip
from tools.content.voice import say

from .animals import NECK, SHOULDERS, Animal
from .frame import burst, dashed, fitted, float_off, guide, heart, holding, square, toy
from .props import watering_can

_SCALE = 1.75
_FEET = 690
_TRAY_YS = [196 + 122 * n for n in range(5)]
_BOUNDS = (-84, -236, 168, 246)
_DANCE_FRAMES = 72


def _hat(color: str, trim: str) -> Art:
    return svg.art(
        (-62, -224, 124, 62),
        svg.ellipse(0, -176, 60, 12, shade(color, 0.12)),
        svg.path("M-35 -178Q-36 -220 0 -220T35 -178Q0 -170 -35 -178Z", color),
        svg.line("M-32 -184Q0 -176 32 -184", WHITE, 7),
        svg.picture(trim, 24, -190, 30),
    )


def _neckerchief(color: str) -> Art:
    dots = [svg.circle(x, y, 2.6, WHITE) for x, y in ((-16, -86), (0, -76), (16, -86), (0, -87))]
    cloth = svg.polygon([(-32, -92), (32, -92), (0, -66)], shade(color, 0.2), 6)
    return svg.art((-38, -97, 76, 36), cloth, dots)


def _boots(color: str) -> Art:
    boot = svg.path("M8 2V-28H34V-17Q50 -15 49 2Z", shade(color, 0.2))
    return svg.art((-52, -33, 104, 39), svg.mirrored(boot, svg.line("M9 -28H33M10 2H47", SHINE, 5)))


def _overalls() -> Art:
    return svg.art(
        (-48, -96, 96, 84),
        svg.path("M-24 -72H24V-56H45Q46 -28 36 -16H6L0 -26L-6 -16H-36Q-46 -28 -45 -56H-24Z", LEAVE),
        svg.mirrored(svg.line("M19 -68L26 -90", LEAVE, 8), svg.circle(18, -66, 4, SHINE)),
        svg.rect(-12, -54, 24, 18, tint(LEAVE, 0.5), 5),
    )


def _dress() -> Art:
    return svg.art(
        (-58, -96, 116, 80),
        svg.path("M-28 -92H28Q44 -66 54 -30Q0 -14 -54 -30Q-44 -66 -28 -92Z", REWARD),
        svg.line("M-52 -30Q0 -15 52 -30", PAPER, 6),
        svg.heart(0, -46, 13, PAPER),
    )


def _spade() -> Art:
    return svg.art(
        (-84, -112, 40, 116),
        svg.line("M-64 -96V-36", WOOD, 7),
        svg.line("M-74 -107H-54L-64 -94Z", LEAVE, 6),
        svg.path("M-82 -42H-46V-20Q-50 -2 -64 2Q-78 -2 -82 -20Z", LEAVE),
    )


def _can() -> Art:
    can = svg.group(watering_can(REWARD), at=(-70, -40), scale=0.56, flip=True)
    return svg.art((-102, -60, 62, 42), can)


def _bare(animal: Animal, waving: bool = False) -> Clip:
    clip = Clip(frames=12 if waving else 1)
    clip.add(animal.arm(), at=SHOULDERS[0], rotation=38)
    wave = motions.sway(26, frames=12) if waving else None
    clip.add(animal.arm(), at=SHOULDERS[1], rotation=-100 if waving else -38, motion=wave)
    clip.add(animal.body())
    clip.add(animal.head(), at=NECK)
    return clip


def _celebration(animal: Animal, items, line) -> Clip:
    def dressed(waving: bool) -> Clip:
        return holding(_bare(animal, waving), *items)

    clip = Clip().stop(1)
    clip.add(motions.breathing(dressed(False)), last=1)
    dance = motions.hop(26, 2, 14, 5) + motions.sway(7, 2, 28, 2)
    clip.add(dressed(True), first=2, last=_DANCE_FRAMES + 2, motion=dance, sync=True)
    burst(clip, (0, -120), 3, 130)
    for index in range(4):
        side = (-1) ** index
        float_off(clip, heart(30, REWARD), (60 * side, -170), (14 * side, -70), 16 + 11 * index)
    clip.effect(effect("right"), 3).effect(notes("banjo", "C5:1/2 E5 G5 E5 A5 G5 C6:1"), 12)
    clip.narrate(say(*line), 20)
    return clip


def _farmer(root, number: int, animal: Animal, color: str, items, line) -> None:
    """Figure 1 has its tray on the left, and figure 2 on the right."""
    side = -1 if number == 1 else 1
    x, tray_x = 512 + 160 * side, 512 + 432 * side
    figure = Clip(button=True).stop(1)
    figure.add(holding(Box(_BOUNDS)), name="hit_mc")
    figure.add(_bare(animal), last=1)
    for index, item in enumerate(items, 1):
        figure.add(item, alpha=0.3, last=1)
    for index, item in enumerate(items, 1):
        figure.add(holding(item), name=f"mc{index}", last=1, hidden=True)
    figure.add(_celebration(animal, items, line), name="mc", first=2, last=2)
    mat = svg.art(
        (-150, -36, 300, 72), svg.ellipse(0, 0, 144, 31, tint(color), stroke=WHITE, stroke_width=6)
    )
    root.add(mat, at=(x, _FEET), decor=True)
    root.add(figure, name=f"npc_mc{number}", at=(x, _FEET), scale=_SCALE, flip=side > 0)
    root.add(ui.plate(136, 630, color), at=(tray_x, _TRAY_YS[2]), decor=True)
    for index, (item, y) in enumerate(zip(items, _TRAY_YS), 1):
        root.add(dashed(104, 104, tint(color, 0.6)), at=(tray_x, y), decor=True)
        piece = holding(square(104), fitted(item, 98), button=True)
        root.add(piece, name=f"click_mc{number}_{index}", at=(tray_x, y))


@toy(7, backdrops.farm)
def farmers(root):
    his = (_overalls(), _boots(LEAVE), _neckerchief(LEAVE), _hat(LEAVE, "sheaf-of-rice"), _spade())
    hers = (_dress(), _boots(REWARD), _neckerchief(REWARD), _hat(REWARD, "blossom"), _can())
    _farmer(root, 1, Animal("pig-face", "#FFC9B3"), LEAVE, his, ("我去种菜了！", "wǒ qù zhòng cài le"))
    _farmer(root, 2, Animal("cat-face", "#FFC22E"), REWARD, hers, ("我去浇花了！", "wǒ qù jiāo huā le"))
    return guide(
        "蓝色的给小猪，粉色的给小猫！",
        "lán sè de gěi xiǎo zhū fěn sè de gěi xiǎo māo",
        drag=[(80, _TRAY_YS[0]), (260, 340), (352, 590)],
    )
