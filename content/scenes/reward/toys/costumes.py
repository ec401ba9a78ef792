"""The cast in fancy dress, and still drawings of their parts. Feet are on the origin."""

from dataclasses import replace

from content.kit import cast
from content.kit.cast import faces
from content.kit.cast.figures import UPPER_ARM, Figure
from content.kit.palette import GO, INK, LEAVE, PAPER, PURPLE, RED, REWARD, SHINE, TEAL, TOOL
from content.kit.palette import WHITE, shade, tint
from content.kit.svg import circle, ellipse, group, line, mirrored, path, polygon, rect, star

_HAIR = path("M-76 -72Q-82 -136 0 -136Q82 -136 76 -72Q50 -100 0 -96Q-50 -100 -76 -72Z", "#6B4226")
_DOME = "M-80 -90Q-82 -166 0 -168Q82 -166 80 -90Q0 -108 -80 -90Z"
_STRAW, _NAVY, _LINEN = "#F2CF7A", "#3B4A7A", "#F4F1EA"
_EDGE = {"stroke": "#D9D2C4", "stroke_width": 3}

_TOQUE = group(
    _HAIR,
    [circle(x, y, 36, WHITE, **_EDGE) for x, y in ((-48, -160), (48, -160), (0, -172))],
    rect(-58, -160, 116, 40, WHITE),
    rect(-62, -132, 124, 30, WHITE, 8, **_EDGE),
)
_HELMET = group(
    path(_DOME, RED),
    rect(-12, -176, 24, 40, shade(RED), 10),
    line("M-87 -88Q0 -112 87 -88", shade(RED), 16),
    circle(0, -132, 21, SHINE),
    star(0, -131, 14, RED),
)
STRAW_HAT = group(
    ellipse(0, -104, 95, 20, shade(_STRAW, 0.1)),
    path("M-60 -108Q-58 -168 0 -168Q58 -168 60 -108Q0 -96 -60 -108Z", _STRAW),
    line("M-56 -114Q0 -102 56 -114", RED, 11),
    line("M-30 -148l10 -4M4 -154l12 2M28 -136l10 4M-12 -132h12", shade(_STRAW), 3),
)
_CROWN = group(
    _HAIR,
    polygon(
        [(-48, -118), (-58, -174), (-26, -150), (0, -186), (26, -150), (58, -174), (48, -118)],
        SHINE,
        8,
    ),
    [circle(x, -132, 7, color) for x, color in ((-30, LEAVE), (0, RED), (30, LEAVE))],
)
_EARS = group(
    mirrored(ellipse(36, -166, 19, 42, WHITE, **_EDGE), ellipse(36, -166, 9, 30, tint(REWARD))),
    _HAIR,
    line("M-66 -108Q0 -156 66 -108", REWARD, 11),
)
_FEELERS = group(
    mirrored(line("M24 -130Q28 -166 50 -180", INK, 6), circle(52, -182, 13, SHINE)),
    _HAIR,
    line("M-66 -108Q0 -156 66 -108", SHINE, 11),
)
_WIZARD_HAT = group(
    polygon([(-60, -106), (14, -204), (60, -106)], PURPLE, 8),
    ellipse(0, -104, 92, 16, shade(PURPLE)),
    star(4, -146, 19, SHINE),
)

COOK = replace(
    cast.CHESTNUT,
    shirt=_LINEN,
    shorts=_NAVY,
    shoes=INK,
    cap=_TOQUE,
    emblem=mirrored([circle(12, y, 4, INK) for y in (-46, -28)])
    + polygon([(-22, -78), (22, -78), (0, -58)], RED, 4),
)
FIREFIGHTER = replace(
    cast.XIAOLI,
    shirt=GO,
    shorts=GO,
    shoes=_NAVY,
    cap=_HELMET,
    emblem=line("M-36 -34H36M-18 -74V-36M18 -74V-36", "#FFF59A", 8),
)
FARMER = replace(
    cast.BERRY,
    shirt=TEAL,
    shoes=SHINE,
    cap=STRAW_HAT,
    emblem=path("M-18 -58H18L32 6Q0 14 -32 6Z", PAPER) + rect(-12, -24, 24, 18, GO, 5),
)
KING = replace(
    cast.XIAOLI,
    shirt=PURPLE,
    shorts=RED,
    shoes=SHINE,
    cap=_CROWN,
    emblem=line("M-24 -72L30 -20", SHINE, 12) + star(-16, -34, 13, WHITE),
)
PRINCESS = replace(
    cast.BERRY,
    shirt=LEAVE,
    shoes=tint(LEAVE),
    cap=_CROWN,
    emblem=line("M-34 -44H34", WHITE, 7) + "".join(star(x, -12, 9, WHITE) for x in (-28, 0, 28)),
)
BUNNY = replace(
    cast.BERRY, shirt=_LINEN, shoes=REWARD, cap=_EARS, emblem=ellipse(0, -26, 23, 28, tint(REWARD))
)
BEE = replace(
    cast.BERRY,
    shirt=SHINE,
    shoes=INK,
    cap=_FEELERS,
    emblem=line("M-32 -50H32M-39 -28H39M-44 -6H44", INK, 9),
)
WIZARD = replace(
    cast.BERRY, shirt=PURPLE, shoes=TOOL, cap=_WIZARD_HAT, emblem=star(0, -28, 22, SHINE)
)


def head(who: Figure, face: str = "smile") -> str:
    eyes, mouth = faces.FACES[face]
    parts = (who.head_art(), faces.eyes(eyes, who.lashes), faces.mouth(mouth), who.cap_art())
    return group([part.body for part in parts], at=(0, -who.leg - who.torso))


def arms(who: Figure, raised: float) -> str:
    arm = [group(who.forearm_art().body, at=(0, UPPER_ARM)), who.upper_arm_art().body]
    return mirrored(group(arm, at=(34, 12 - who.leg - who.torso), rotation=-raised))


def trunk(who: Figure) -> str:
    return group(who.body_art().body, at=(0, -who.leg))


def legs(who: Figure) -> str:
    return mirrored(group(who.leg_art().body, at=(19, -who.leg)))
