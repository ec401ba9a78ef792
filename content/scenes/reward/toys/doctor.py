"""Toy 14: a bear with a cold, who needs an ice bag, a thermometer and a plaster."""

from content.kit import backdrops, motions, svg, ui
from content.kit.backdrops import furniture
from content.kit.palette import INK, LEAVE, RED, REWARD, TEAL, WHITE, WOOD, shade, tint
from tools.content.music import effect
from tools.content.scene import Art, Clip, Motion, picture
from tools.content.voice import say

from .frame import burst, dashed, float_off, guide, heart, holding, square, toy

_BEAR = (420, 620)
_FUR = "#B9804E"
_TRAY_X, _TRAY_YS = 890, (230, 400, 570)
_SLOTS = ((0, -412), (128, -196), (-120, -40))  # from the bear's seat
_WELL = 10  # the frame from which he feels better


@backdrops.Backdrop
def _clinic(decor):
    return [
        furniture.wall("#DDF3EE", "#B5E2D9", lambda x, y: svg.heart(x, y, 9, "#C6EAE2")),
        furniture.floor("#EFE6D6", tiled=True),
        furniture.painting(110, 250, "first-aid-cross"),
        furniture.shelf(690, 150, "medicine-bottle", "stethoscope"),
        svg.rect(170, 300, 500, 380, WOOD, 70),
        svg.rect(200, 330, 440, 260, WHITE, 70),
        svg.rect(170, 690, 34, 50, shade(WOOD), 8),
        svg.rect(636, 690, 34, 50, shade(WOOD), 8),
        svg.rect(140, 560, 560, 150, tint(LEAVE), 40),
        [svg.star(x, 678, 14, WHITE) for x in range(190, 680, 76)],
    ]


def _body() -> Art:
    light = tint(_FUR, 0.6)
    return svg.art(
        (-190, -450, 380, 480),
        svg.ellipse(0, -100, 116, 120, _FUR),
        svg.ellipse(0, -86, 72, 82, light),
        svg.mirrored(
            svg.ellipse(120, -34, 62, 56, shade(_FUR, 0.08)),
            svg.ellipse(122, -28, 34, 30, light),
            svg.circle(104, -398, 44, _FUR),
            svg.circle(104, -398, 24, light),
        ),
        svg.ellipse(0, -304, 138, 116, tint(_FUR, 0.06)),
        svg.ellipse(0, -258, 58, 46, light),
        svg.ellipse(0, -280, 20, 14, INK),
    )


def _face(well: bool) -> Art:
    if well:
        eye = svg.line("M38 -314Q56 -338 74 -314", INK, 8)
        mouth = svg.path("M-28 -254Q0 -196 28 -254Z", "#8A2B2B") + svg.ellipse(
            0, -233, 11, 7, REWARD
        )
    else:
        eye = svg.ellipse(56, -314, 10, 13, INK) + svg.circle(59, -319, 4, WHITE)
        eye += svg.line("M40 -348L76 -334", INK, 6)
        mouth = svg.line("M-20 -238Q0 -256 20 -238", INK, 6) + svg.picture(
            "droplet", -112, -330, 34
        )
    cheek = svg.ellipse(92, -274, 24, 16, REWARD if well else RED, opacity=0.6)
    return svg.art((-132, -356, 264, 140), svg.mirrored(eye, cheek), mouth)


def _remedies() -> list[Art]:
    ice_bag = [
        svg.path("M-14 -26Q-64 -10 -60 18Q-56 40 0 40T60 18Q64 -10 14 -26Z", LEAVE),
        svg.rect(-20, -42, 40, 20, WHITE, 7, stroke=shade(LEAVE), stroke_width=3),
        svg.line("M0 -8V28M-16 1L16 19M16 1L-16 19", WHITE, 5),
    ]
    return [
        svg.art(128, ice_bag),
        svg.art(128, svg.picture("thermometer", 0, 0, 132, rotation=50)),
        picture("adhesive-bandage", 112),
    ]


def _patient() -> Clip:
    """He ends as he began, with a sneeze, ready to be looked after again."""
    clip = Clip().stop(1)
    clip.effect(effect("magic"), 3)
    thanked = clip.narrate(say("我好多了，谢谢小医生！", "wǒ hǎo duō le xiè xie xiǎo yī shēng"), 20)
    sneeze = thanked + 16
    end = clip.narrate(say("阿嚏！", "ā tì"), sneeze) + 4
    arm = svg.art((-30, -30, 60, 150), svg.line("M0 0V90", shade(_FUR, 0.08), 58))
    for side in (-1, 1):
        waving = Motion().tween(_WELL, _WELL + 8, rotation=-side * 70)
        for frame in range(_WELL + 16, thanked, 16):
            waving.key(frame, rotation=-side * 40).key(frame + 8, rotation=-side * 76)
        waving.key(sneeze, rotation=0)
        clip.add(arm, at=(92 * side, -172), rotation=-side * 36, motion=waving)
    clip.add(_body())
    clip.add(_face(False), last=_WELL - 1)
    nodding = motions.bob(5, _WELL, 16, (thanked - _WELL) // 16)
    clip.add(_face(True), first=_WELL, last=sneeze - 1, motion=nodding)
    clip.add(_face(False), first=sneeze, motion=motions.shake(8, sneeze + 6))
    burst(clip, (0, -280), 4, 280)
    for index in range(6):
        side = (-1) ** index
        float_off(
            clip, heart(70, REWARD), (180 * side, -320), (60 * side, -170), 14 + 10 * index, 28
        )
    for remedy, at in zip(_remedies(), _SLOTS):
        for frame in (1, end):
            clip.add(
                motions.pulsing(dashed(140, 140, TEAL, 70), 0.05), at=at, first=frame, last=frame
            )
            clip.add(remedy, at=at, alpha=0.4, first=frame, last=frame)
    return clip


@toy(14, _clinic)
def doctor(root):
    root.add(_patient(), name="npc_mc", at=_BEAR, decor=True)
    root.add(ui.plate(190, 550, TEAL), at=(_TRAY_X, _TRAY_YS[1]), decor=True)
    slots = [(_BEAR[0] + x, _BEAR[1] + y) for x, y in _SLOTS]
    for number, (at, y) in enumerate(zip(slots, _TRAY_YS), 1):
        root.add(holding(square(150)), name=f"set_mc{number}", at=at, decor=True)
        root.add(dashed(146, 146, tint(TEAL, 0.5), 73), at=(_TRAY_X, y), decor=True)
    for number, (remedy, y) in enumerate(zip(_remedies(), _TRAY_YS), 1):
        root.add(holding(remedy, button=True), name=f"click_mc{number}", at=(_TRAY_X, y))
    return guide(
        "小熊生病了，快来照顾它吧！",
        "xiǎo xióng shēng bìng le kuài lái zhào gù tā ba",
        drag=[(_TRAY_X, _TRAY_YS[0]), (650, 170), slots[0]],
    )
