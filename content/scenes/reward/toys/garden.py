"""Toy 1: water, sunshine and plant food make a seed grow."""

from content.kit import backdrops, cast, motions, scenery, shapes, svg, ui
from content.kit.palette import GO, INK, LEAVE, PAPER, REWARD, SHINE, TOOL, WOOD, shade, tint
from tools.content.music import effect, notes
from tools.content.scene import Art, Clip, Line, Motion, picture
from tools.content.voice import say

from .frame import burst, float_off, guide, toy
from .props import watering_can

_SOIL = (500, 570)
_STEM = 300
_HEIGHTS = (0, 0.3, 0.75, 1)  # of the stem, at each stage
_STAGE_FRAMES = 30
_TEND_FRAMES = 50
_BUTTONS_X, _BUTTON_YS = 900, (250, 420, 590)


def _pot() -> Art:
    clay = "#E58A55"
    return svg.art(
        (-150, -24, 300, 184),
        shapes.shadow(0, 142, 130),
        svg.polygon([(-108, 30), (108, 30), (82, 136), (-82, 136)], shade(clay, 0.08), 16),
        svg.rect(-134, -4, 268, 48, clay, 18),
        svg.ellipse(0, -2, 124, 18, "#6B4226"),
        [shapes.blossom(x, 92, 1.7, PAPER) for x in (-54, 0, 54)],
    )


def _flower(petal: str, petals: int, width: float, middle: str) -> Art:
    def ring(color: str, turn: float) -> list[str]:
        shape = svg.ellipse(0, -80, width, 44, color)
        return [svg.group(shape, rotation=(n + turn) * 360 / petals) for n in range(petals)]

    return svg.art(
        256,
        ring(shade(petal, 0.12), 0.5),
        ring(petal, 0),
        svg.circle(0, 0, 58, middle),
        svg.mirrored(svg.ellipse(20, -8, 6, 9, INK), svg.ellipse(36, 12, 10, 7, REWARD)),
        svg.line("M-16 16Q0 34 16 16", INK, 5),
    )


def _apple_crown() -> Art:
    puffs = ((-96, 20, 66), (96, 20, 66), (-52, -48, 72), (52, -48, 72), (0, 24, 76))
    apples = ((-100, 24), (-46, -56), (0, 20), (56, -50), (102, 30))
    return svg.art(
        (-166, -124, 332, 236),
        [svg.circle(x, y + 8, r, shade(TOOL)) for x, y, r in puffs],
        [svg.circle(x, y, r, TOOL) for x, y, r in puffs],
        [svg.picture("red-apple", x, y, 58) for x, y in apples],
    )


def _leaf(length: float) -> Art:
    blade = svg.path("M0 0Q20 -58 100 -46Q80 14 0 0Z", svg.gradient(tint(TOOL), TOOL))
    vein = svg.line("M4 -2Q44 -16 76 -36", shade(TOOL), 3)
    return svg.sized(length / 100, (-2, -56, 106, 64), blade, vein)


def _in_bloom(crown: Art) -> Clip:
    clip = Clip(frames=96)
    clip.add(crown, motion=motions.sway(5, frames=96))
    clip.add(picture("honeybee", 76), at=(180, -50), motion=motions.hover())
    clip.add(picture("butterfly", 70), at=(-190, 70), rotation=24, motion=motions.hover(-20, 16))
    return clip


def _grow(clip: Clip, number: int, crown: Art, stem: tuple[str, float], line) -> None:
    """Adds one plant's whole life to the end of the timeline."""
    wait = clip.frames + 1
    stages = [wait + 2 + _STAGE_FRAMES * n for n in range(4)]
    blooms, end = stages[2] + 10, stages[3]
    clip.label(f"wait{number}", wait).label(f"growUp{number}", wait + 1)
    stalk = Motion().key(wait, drawn=0)
    tip = motions.pop(stages[1] + 6)
    for index, frame in enumerate(stages):
        clip.label(f"growUp{number}_{index}", frame)
        if index:
            start = frame - _STAGE_FRAMES + 1
            stalk.tween(start, start + 14, drawn=_HEIGHTS[index])
            tip.tween(start, start + 14, y=-_STEM * _HEIGHTS[index])
            clip.effect(effect("grow"), start)
    color, width = stem
    clip.add(Line([(0, 0), (0, -_STEM)], width, color), first=stages[0] + 1, last=end, motion=stalk)
    for stage, height, length in ((0, 84, 84), (1, 160, 116)):
        first = stages[stage] + 12
        for flip in (False, True):
            leaf = dict(flip=flip, first=first, last=end, motion=motions.pop(first, 12))
            clip.add(_leaf(length), at=(0, -height), **leaf)
    bud = svg.art(70, svg.ellipse(0, -6, 19, 27, tint(REWARD)), svg.circle(0, 8, 20, TOOL))
    clip.add(bud, first=stages[1] + 6, last=blooms + 6, motion=tip)
    seed = svg.art(
        60, svg.ellipse(0, -8, 25, 18, WOOD), svg.line("M-12 -14Q0 -21 10 -17", PAPER, 4)
    )
    clip.add(seed, first=wait, last=stages[0] + 12, motion=motions.vanish(stages[0] + 4))
    clip.add(crown, at=(0, -_STEM), first=blooms, last=end - 1, motion=motions.pop(blooms, 14))
    clip.add(_in_bloom(crown), name="mc", at=(0, -_STEM), first=end, last=end)
    burst(clip, (0, -_STEM), stages[2] + 6, 220)
    clip.effect(effect("magic"), blooms).effect(say(*line), end - 1)


def _pour(clip: Clip, first: int, vessel: Art, grain: Art) -> None:
    tipping = motions.pop(first) + Motion().tween(first + 6, first + 14, rotation=40)
    last = first + _TEND_FRAMES
    tipping += motions.fade_out(last - 6, 6)
    clip.add(vessel, at=(-150, -250), first=first, last=last, motion=tipping)
    for index in range(12):
        float_off(
            clip, grain, (-66, -220), (20 + index * 37 % 100, 210), first + 12 + index * 2, 14
        )


def _food_sack() -> str:
    sack = svg.path("M-24 -40H24L18 -26Q46 10 34 42H-34Q-46 10 -18 -26Z", "#E9C58C")
    return sack + svg.line("M-19 -26H19", WOOD, 6) + svg.picture("seedling", 0, 10, 44)


def _tending() -> Clip:
    clip = Clip().stop(1)
    starts = [2 + n * (_TEND_FRAMES + 1) for n in range(3)]
    sounds = (effect("pour"), notes("harp", "C5:1/4 E5 G5 A5 C6:1"), effect("rattle"))
    for number, (first, sound) in enumerate(zip(starts, sounds), 1):
        clip.label(f"get{number}", first).label(f"get{number}_end", first + _TEND_FRAMES)
        clip.effect(sound, first + 8)
    water, sun, food = starts
    _pour(clip, water, svg.sized(1.8, 112, watering_can(LEAVE)), picture("droplet", 30))
    shining = motions.pop(sun) + motions.sway(12, sun, _TEND_FRAMES)
    shining += motions.fade_out(sun + _TEND_FRAMES - 6, 6)
    for thing in (ui.halo(340), scenery.sun(1.1)):
        clip.add(thing, at=(-230, -400), first=sun, last=sun + _TEND_FRAMES, motion=shining)
    for index in range(8):
        float_off(
            clip, ui.star(34), (-170, -330), (110 + index * 43 % 120, 290), sun + 8 + index * 3, 18
        )
    sack = svg.sized(1.8, 112, svg.group(_food_sack(), rotation=60))
    _pour(clip, food, sack, svg.art(18, svg.circle(0, 0, 8, GO)))
    return clip


@toy(1, backdrops.garden)
def garden(root):
    root.add(cast.idle(), at=(170, 700), scale=0.9, decor=True)
    root.add(_pot(), at=_SOIL, decor=True)
    plants = (
        (_flower(SHINE, 12, 19, "#E8A857"), (shade(TOOL), 16), ("向日葵开花了！", "xiàng rì kuí kāi huā le")),
        (_flower(REWARD, 5, 42, SHINE), (shade(TOOL), 13), ("花开了，真漂亮！", "huā kāi le zhēn piào liang")),
        (_apple_crown(), ("#96602F", 26), ("苹果熟了！", "píng guǒ shú le")),
    )  # fmt: skip
    growth = Clip().stop(1)
    for number, plant in enumerate(plants, 1):
        _grow(growth, number, *plant)
    root.add(growth, name="grow_mc", at=_SOIL, decor=True)
    root.add(_tending(), name="get_mc", at=_SOIL, decor=True)
    buttons = (
        (svg.art(112, watering_can(LEAVE)), LEAVE),
        (scenery.sun(0.56), REWARD),
        (svg.art(112, _food_sack()), TOOL),
    )
    for number, ((face, color), y) in enumerate(zip(buttons, _BUTTON_YS), 1):
        root.add(
            ui.round_button(face, 140, tint(color, 0.7)),
            name=f"click_btn{number}",
            at=(_BUTTONS_X, y),
        )
    return guide(
        "浇浇水，晒晒太阳，让种子长大吧！",
        "jiāo jiao shuǐ shài shai tài yáng ràng zhǒng zi zhǎng dà ba",
        taps=[(_BUTTONS_X, y) for y in _BUTTON_YS],
    )
