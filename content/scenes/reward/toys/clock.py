"""Toy 13: a cuckoo clock on the beach."""

from content.kit import backdrops, motions, stage, svg
from content.kit.palette import CHEERFUL, INK, LEAVE, PAPER, RED, SHINE, TEAL, WHITE, shade, tint
from tools.content.music import effect
from tools.content.scene import Art, Box, Clip, Motion, Text, picture

from .frame import burst, float_off, guide, holding, note, toy

_PIVOT = (512, 484)
_DOOR = (512, 164)
_DIAL, _NUMERALS = 240, 200  # radii
_BIRD_FRAMES = 66


def _house() -> Art:
    planks = svg.line("".join(f"M{x} 250V740" for x in range(-220, 221, 55)), shade(TEAL, 0.1), 3)
    shells = (
        ("starfish", -226, 690),
        ("scallop", 226, 690),
        ("spiral-shell", -226, 290),
        ("crab", 226, 290),
    )
    return svg.art(
        (-340, 14, 680, 750),
        svg.polygon(
            [(-268, 240), (0, 50), (268, 240), (268, 744), (-268, 744)], tint(TEAL, 0.15), 12
        ),
        planks,
        svg.line("M-312 256L0 42L312 256", shade(RED), 44),
        svg.line("M-312 250L0 36L312 250", RED, 36),
        [svg.picture(name, x, y, 70) for name, x, y in shells],
        svg.path("M-54 222V160A54 54 0 0 1 54 160V222Z", INK, stroke=PAPER, stroke_width=10),
        svg.rect(-74, 218, 148, 14, PAPER, 7),
    )


def _dial() -> Clip:
    """Each hour has a ray, to show exactly where a hand must point."""
    hours = range(1, 13)
    rays = [svg.group(svg.line("M0 -40V-170", tint(LEAVE, 0.7), 5), rotation=30 * h) for h in hours]
    spots = [
        svg.circle(*svg.polar(_NUMERALS, 30 * h), 29, tint(CHEERFUL[h % 6], 0.55)) for h in hours
    ]
    clip = holding(
        svg.art(
            2 * _DIAL + 20,
            svg.circle(0, 0, _DIAL, PAPER, stroke=SHINE, stroke_width=16),
            rays,
            spots,
        )
    )
    for hour in hours:
        clip.add(Text(str(hour), 40, INK, bold=True), at=svg.polar(_NUMERALS, 30 * hour))
    return clip


def _hand(length: float, width: float, color: str) -> Clip:
    tip = [(-width * 1.2, 34 - length), (0, 4 - length), (width * 1.2, 34 - length)]
    shape = svg.line(f"M0 0V{30 - length}", color, width) + svg.polygon(tip, color, 8)
    return holding(svg.art((-38, -length - 14, 76, length + 30), shape))


def _bird() -> Clip:
    clip, end = Clip(frames=_BIRD_FRAMES).stop(1), _BIRD_FRAMES
    door = svg.art(
        (-52, -56, 52, 112),
        svg.path("M0 54V-53A49 49 0 0 0 -49 -4V54Z", SHINE, stroke=shade(SHINE), stroke_width=2),
        svg.circle(-11, 10, 5, RED),
    )
    swing = Motion().tween(2, 8, scale_x=-0.7).tween(end - 8, end - 1, scale_x=1)
    leaf = Clip()
    leaf.add(door, at=(50, 0))
    for side in (-1, 1):
        clip.add(leaf, at=(50 * side, 0), flip=side > 0, motion=swing)
    calling = motions.pop(7) + motions.nod(-18, 18, 16, 2) + motions.vanish(end - 15)
    clip.add(picture("bird", 190, (0.5, 0.9)), at=(6, 56), first=7, last=end - 7, motion=calling)
    burst(clip, (0, 0), 8, 150)
    for side, frame in ((-1, 18), (1, 36)):
        clip.effect(effect("cuckoo"), frame)
        float_off(clip, note(64, RED), (100 * side, -30), (110 * side, -60), frame)
    return clip


@toy(13, backdrops.beach)
def clock(root):
    root.add(holding(Box(stage.STAGE)), name="visi_mc")
    root.add(_house(), at=(512, 0), decor=True)
    root.add(_dial(), at=_PIVOT, decor=True)
    root.add(_hand(182, 14, LEAVE), name="minute_mc", at=_PIVOT)
    root.add(_hand(126, 21, RED), name="hour_mc", at=_PIVOT, rotation=90)
    root.add(
        svg.art(48, svg.circle(0, 0, 22, SHINE), svg.star(0, 0, 15, WHITE)), at=_PIVOT, decor=True
    )
    root.add(_bird(), name="bird_mc", at=_DOOR, decor=True)
    return guide(
        "长针指着十二，短针对准数字，小鸟就出来了！",
        "cháng zhēn zhǐ zhe shí èr duǎn zhēn duì zhǔn shù zì xiǎo niǎo jiù chū lái le",
        drag=[
            svg.polar(reach, angle, *_PIVOT)
            for reach, angle in ((100, 90), (150, 120), (_NUMERALS, 150))
        ],
        first=_BIRD_FRAMES,
    )
