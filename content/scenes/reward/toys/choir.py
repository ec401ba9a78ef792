"""Toy 3: seven birds who sing the scale."""

from content.kit import backdrops, motions, shapes, svg, ui
from content.kit.palette import GO, INK, LEAVE, PURPLE, RED, REWARD, SHINE, TEAL, TOOL, WHITE, WOOD
from content.kit.palette import shade, tint
from tools.content.music import notes
from tools.content.scene import Art, Box, Clip

from .frame import float_off, guide, note, toy

_SCALE = zip("C5 D5 E5 F5 G5 A5 B5".split(), (RED, GO, SHINE, TOOL, TEAL, LEAVE, PURPLE))
_BIRDS = tuple(_SCALE)
_GROUND = 690
_FRAMES = 15  # short, so that a tune can repeat a note


def _perch(index: int) -> tuple[float, float]:
    return 104 + 136 * index, 590 - 44 * index


def _stump(height: float) -> Art:
    grain = f"M-32 40V{height - 30}M34 {height / 2}V{height - 8}"
    return svg.art(
        (-72, -18, 144, height + 40),
        shapes.shadow(0, height + 4, 70),
        svg.path(
            f"M-54 0V{height - 20}L-64 {height}Q0 {height + 22} 64 {height}L54 {height - 20}V0Z",
            WOOD,
        ),
        svg.line(grain, shade(WOOD), 4),
        svg.ellipse(0, 0, 54, 16, "#F2D5A0"),
        svg.ellipse(0, 0, 32, 8, "none", stroke=WOOD, stroke_width=2),
    )


def _bird(color: str, singing: bool) -> Art:
    eye = [
        svg.circle(21, -84, 13, WHITE),
        svg.circle(19, -83, 8, INK),
        svg.circle(21, -87, 3, WHITE),
    ]
    beak = svg.polygon([(-9, -70), (9, -70), (0, -58)], "#F07818", 5)
    if singing:
        eye = svg.line("M11 -84Q21 -96 31 -84", INK, 5)
        beak = svg.ellipse(0, -62, 11, 15, "#8A2B2B", stroke="#F07818", stroke_width=6)
    return svg.art(
        (-56, -146, 112, 152),
        svg.mirrored(svg.line("M16 -16V0M7 1H25", "#F07818", 6)),
        svg.line("M0 -114V-138M-4 -114L-16 -132M4 -114L16 -132", shade(color, 0.12), 8),
        svg.ellipse(0, -64, 52, 55, color),
        svg.ellipse(0, -36, 33, 25, tint(color, 0.65)),
        svg.mirrored(eye, svg.ellipse(36, -63, 8, 5, REWARD)),
        beak,
    )


def _singer(tone: str, color: str, index: int) -> Clip:
    wing = svg.art((-14, -6, 28, 56), svg.ellipse(0, 22, 13, 27, shade(color, 0.14)))
    resting, singing = Clip(), Clip(frames=_FRAMES)
    for side in (-1, 1):
        resting.add(wing, at=(side * 45, -72), rotation=-side * 14)
        flap = motions.nod(-side * 90, 1, 7, 2)
        singing.add(wing, at=(side * 45, -72), rotation=-side * 14, motion=flap)
    resting.add(_bird(color, False))
    singing.add(_bird(color, True))

    clip = Clip(frames=_FRAMES, button=True).stop(1)
    clip.add(Box((-66, -150, 132, 150 + _GROUND - _perch(index)[1])))
    clip.add(motions.breathing(resting, 0.04, 44 + 3 * index), last=1)
    clip.add(singing, first=2, motion=motions.hop(40, 2, _FRAMES - 2), sync=True, decor=True)
    float_off(clip, note(76, color), (30, -170), (16, -90), 2, _FRAMES - 2)
    return clip.effect(notes("ocarina", tone), 2)


@toy(3, backdrops.forest)
def choir(root):
    for index, (tone, color) in enumerate(_BIRDS):
        x, y = _perch(index)
        root.add(_stump(_GROUND - y), at=(x, y), decor=True)
        root.add(ui.badge(str(index + 1), 60, color), at=(x, y + 56), decor=True)
        root.add(_singer(tone, color, index), name=f"click_mc{index + 1}", at=(x, y))
    return guide(
        "点一点小鸟，唱一首歌吧！",
        "diǎn yi diǎn xiǎo niǎo chàng yì shǒu gē ba",
        taps=[(x, y - 50) for x, y in map(_perch, range(3))],
    )
