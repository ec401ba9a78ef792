"""Toy 5: moles who have taken the breakfast, and give it back when they are tickled."""

from content.kit import backdrops, motions, shapes, svg, ui
from content.kit.backdrops import land
from content.kit.palette import GO, INK, RED, REWARD, WHITE, shade, tint
from tools.content.music import effect
from tools.content.scene import Art, Box, Clip, Motion, picture

from .frame import burst, guide, toy

_HOLES = (
    ((350, 350), "steamed-bun"),
    ((630, 350), "egg"),
    ((210, 520), "bread"),
    ((490, 520), "red-apple"),
    ((770, 520), "carrot"),
    ((350, 690), "glass-of-milk"),
    ((630, 690), "ear-of-corn"),
)
_CROPS = (
    ("tomato", 190, 370), ("seedling", 490, 360), ("eggplant", 790, 370), ("seedling", 350, 530),
    ("seedling", 630, 530), ("broccoli", 200, 700), ("seedling", 490, 700), ("carrot", 780, 690),
)  # fmt: skip
_START_AT = (916, 674)
_EARTH, _FUR = "#B98350", "#8D7368"
_OUT, _HIT, _HIT_END = 2, 80, 112  # the code tells a hit from frame 80 on
_DEPTH = 150
_ABOVE_GROUND = Box((-90, -190, 180, 202))


@backdrops.Backdrop
def _vegetable_patch(decor):
    decor.add(motions.swaying(picture("sunflower", 150, (0.5, 1))), at=(940, 330))
    return [
        shapes.band(0, 260, "#7CCBF7", "#E4F6F6"),
        [shapes.cloud(x, y, 0.6) for x, y in ((260, 70), (620, 60))],
        shapes.sun(880, 70, 0.55),
        shapes.hills((190, 150, 180, 140, 185), "#B4E0A0"),
        shapes.band(215, 768, tint(land.GRASS, 0.15), land.GRASS),
        shapes.fence(-20, 1050, 226),
        svg.rect(70, 266, 850, 490, shade("#E0B27C", 0.1), 150),
        svg.rect(70, 256, 850, 490, "#E0B27C", 150),
        shapes.scatter(
            40, 300, 720, lambda x, y, size: svg.circle(200 + x % 600, y, 4 * size, _EARTH)
        ),
        [svg.picture("leafy-green", x, y, 84) for x, y in ((60, 300), (44, 660), (976, 450))],
        svg.picture("watermelon", 110, 724, 76),
        [svg.picture(name, x, y, 76, standing=True) for name, x, y in _CROPS],
    ]


def _mole(laughing: bool) -> Art:
    eye = svg.ellipse(22, -92, 6, 8, INK) + svg.circle(24, -95, 2.4, WHITE)
    mouth = svg.rect(-7, -64, 14, 12, WHITE, 3)
    if laughing:
        eye = svg.line("M13 -90Q22 -102 31 -90", INK, 5)
        mouth = svg.path("M-15 -64Q0 -30 15 -64Z", "#8A2B2B") + svg.rect(-6, -64, 12, 8, WHITE, 2)
    return svg.art(
        (-62, -134, 124, 170),
        svg.mirrored(svg.circle(42, -114, 13, _FUR), svg.circle(42, -114, 7, tint(REWARD))),
        svg.path("M-56 36V-70A56 60 0 0 1 56 -70V36Z", _FUR),
        svg.ellipse(0, 0, 36, 42, tint(_FUR, 0.5)),
        svg.ellipse(0, -68, 27, 20, tint(_FUR, 0.7)),
        svg.mirrored(eye, svg.line("M30 -72L54 -76M30 -65L54 -61", INK, 2)),
        mouth,
        svg.ellipse(0, -75, 12, 9, REWARD),
        svg.mirrored(svg.ellipse(*((48, -46) if laughing else (32, -20)), 13, 10, "#FFC2C2")),
    )


def _hole(food: str, stay: int) -> Clip:
    clip = Clip(button=True).stop(1)
    down = _OUT + stay
    clip.label("out", _OUT).label("outStop", down).label("bit", _HIT).label("bitStop", _HIT_END)
    clip.add(Box((-90, -130, 180, 166)))
    clip.add(
        svg.art(
            (-96, -34, 192, 76), svg.ellipse(0, 4, 94, 36, _EARTH), svg.ellipse(0, 0, 72, 23, INK)
        )
    )

    thief = Clip()
    thief.add(_mole(False))
    thief.add(picture(food, 58), at=(0, -22))
    peep = motions.slide_in((0, _DEPTH), _OUT, 9) + motions.sway(5, _OUT + 10, 22, 2)
    peep += motions.slide_out((0, _DEPTH), down - 9, 8)
    clip.add(thief, first=_OUT, last=down, motion=peep, mask=_ABOVE_GROUND, decor=True)
    giggle = motions.sway(9, _HIT, 7, 3) + motions.slide_out((0, _DEPTH), _HIT_END - 9, 8)
    clip.add(_mole(True), first=_HIT, last=_HIT_END, motion=giggle, mask=_ABOVE_GROUND, decor=True)
    rim = svg.path("M-94 4Q-88 40 0 40T94 4H70Q40 12 0 12T-70 4Z", _EARTH)
    clip.add(
        svg.art((-96, 0, 192, 42), rim, [svg.circle(x, 25, 5, shade(_EARTH)) for x in (-44, 6, 50)])
    )

    thrown = Motion().tween(_HIT, _HIT + 10, "out", y=-150, scale=1) + motions.vanish(_HIT + 22)
    thrown.key(_HIT, scale=0.6)
    clip.add(picture(food, 96), at=(0, -22), first=_HIT, last=_HIT + 30, motion=thrown, decor=True)
    burst(clip, (0, -160), _HIT + 6, 100)
    clip.effect(effect("pop"), _OUT + 2)
    return clip.effect(effect("giggle"), _HIT + 1).effect(effect("coin"), _HIT + 8)


def _invitation() -> Clip:
    """A mole behind a play sign, which covers the button's stop sign while the game stands still."""
    clip = Clip(frames=36)
    clip.add(_mole(True), at=(0, -30), motion=motions.sway(8, frames=36))
    clip.add(ui.disc("play", 136, GO), motion=motions.pulse(0.07, frames=36))
    return clip


@toy(5, _vegetable_patch)
def moles(root):
    for index, (at, food) in enumerate(_HOLES):
        root.add(_hole(food, 58 + 3 * index), name=f"click_mc{index + 1}", at=at)
    root.add(ui.round_button("stop", 130, RED), name="start_btn", at=_START_AT)
    root.add(_invitation(), name="red_mc", at=_START_AT, decor=True)
    return guide(
        "小地鼠拿走了早饭！按开始，点一点它们！",
        "xiǎo dì shǔ ná zǒu le zǎo fàn àn kāi shǐ diǎn yi diǎn tā men",
        taps=[_START_AT] * 3,
    )
