"""The little bee and the little bird. Both look to the right, with the origin in their middle."""

from content.kit.palette import GO, INK, REWARD, WHITE, shade
from content.kit.svg import art, circle, clipped, ellipse, gradient, group, line, mirrored, path
from tools.content.scene import Clip

from .faces import LOOP, beats, face, is_open_mouthed

_GOLD = gradient("#FFE066", "#FFC02E")
_STRIPE = "#6B4226"
_FEATHER, _WING, _BREAST = "#55B8F2", "#2F97DC", "#FFF3D6"


def bee(mood: str = "smile", flying: bool = True, holding: str = "") -> Clip:
    """`holding` is SVG about the point between its hands."""
    clip = Clip(LOOP)
    clip.bounds = (-100, -110, 190, 200)
    wing = ellipse(0, -42, 25, 44, "#EAF8FF", stroke="#9CD3F2", stroke_width=3, opacity=0.92)
    vein = line("M0 -6V-56M0 -30l-11 -14M0 -30l11 -14", "#BFE4F8", 2.5)
    wings = [group(wing, vein, rotation=-48, scale=0.85), group(wing, vein, rotation=-10)]
    flutter = beats(4, scale_y=(1, 0.7, 1)) if flying else None
    clip.add(art((-70, -92, 100, 102), wings), at=(-34, -12), motion=flutter)

    tummy = ellipse(0, 0, 60, 45, _GOLD)
    stripes = line("M-30 -50Q-44 0 -30 50M4 -50Q-10 0 4 50", _STRIPE, 17)
    body = group(
        path("M-56 -9L-76 0L-56 9Z", _STRIPE),
        line("M-16 40l-8 18h9M12 40l-4 20h9", _STRIPE, 6),
        tummy,
        clipped(tummy, stripes),
        at=(-26, 22),
        rotation=-16,
    )
    feelers = mirrored(line("M14 -42Q16 -66 32 -72", _STRIPE, 4.5), circle(34, -73, 8, _STRIPE))
    head = group(feelers, circle(0, 0, 49, _GOLD, stroke="#F0A020", stroke_width=2.5), at=(36, -20))
    hands = mirrored(line("M26 -18Q32 -4 22 0", _STRIPE, 6), circle(21, 0, 6.5, _STRIPE))
    load = group(holding, hands, at=(34, 48)) if holding else ""
    clip.add(art((-104, -104, 196, 220), body, head, load))
    clip.add(face(mood, 60, 0.8), at=(41, -24))
    return clip


def _beak(opened: bool) -> str:
    if opened:
        return path("M-11 4Q0 -8 20 -2L0 8ZM-10 8L16 18Q-2 24 -10 8Z", GO) + path(
            "M-8 6L10 3L9 15Z", shade(REWARD, 0.3)
        )
    return path("M-11 6Q-2 -6 22 8Q0 22 -11 6Z", GO) + line("M-8 7L17 8", shade(GO), 1.5)


def bird(mood: str = "smile", flying: bool = False, holding: str = "") -> Clip:
    """Its feet are at y = 78. `holding` is SVG about its beak."""
    clip = Clip(LOOP)
    clip.bounds = (-100, -90, 190, 170)
    feathers = path(
        "M0 0Q-20 -50 -84 -58Q-84 -42 -72 -36Q-84 -24 -62 -16Q-68 2 -44 4Q-22 26 0 0Z", _WING
    )
    wing = art((-88, -62, 92, 80), feathers, line("M-62 -32L-30 -14M-54 -14L-30 -6", _FEATHER, 3))
    if flying:
        clip.add(wing, at=(0, -20), rotation=50, motion=beats(12, rotation=(0, -26, 0)))
    plump = path(
        "M-62 14Q-48 -6 -40 -30C-26 -84 74 -84 76 -10C78 44 44 64 6 64Q-46 64 -62 14Z", _FEATHER
    )
    feet = "M-14 58l-14 12M8 62l-14 12" if flying else "M-4 60V77m-9 1h20M26 58V77m-9 1h20"
    clip.add(
        art(
            (-110, -100, 192, 184),
            line(feet, GO, 5.5),
            line("M-50 24L-96 -8M-50 28L-98 14M-50 32L-90 36", _WING, 17),
            line("M18 -64Q14 -84 0 -88M22 -64Q26 -84 36 -88", _WING, 8),
            plump,
            clipped(
                plump, ellipse(36, 46, 48, 40, _BREAST), ellipse(-2, -52, 16, 8, WHITE, opacity=0.3)
            ),
        )
    )
    clip.add(face(mood, 36, 0.78, mouth=False), at=(32, -26))
    clip.add(art((-90, -70, 200, 150), holding, _beak(is_open_mouthed(mood))), at=(38, -18))
    if flying:
        clip.add(wing, at=(-14, 12), rotation=22, motion=beats(12, rotation=(0, -62, 0)))
    else:
        folded = path("M-8 4Q-44 -8 -62 26Q-20 60 -4 24Z", _WING)
        clip.add(art((-66, -4, 68, 50), folded, line("M-44 26Q-28 32 -18 22", INK, 2, opacity=0.2)))
    return clip
