"""What each member of the cast looks like. Every part is drawn about its joint."""

from dataclasses import dataclass, replace

from tools.content.scene import Art

from ..palette import GO, LEAVE, PAPER, PURPLE, RED, REWARD, SHINE, SKIN, TOOL, WHITE
from ..palette import shade, tint
from ..svg import art, circle, ellipse, gradient, group, heart, line, mirrored, path, polar, rect
from ..svg import star

UPPER_ARM, FOREARM = 29, 31
_DENIM, _CAP, _CAP_RIM = "#3F7FB5", "#B5763C", "#96602F"
_HAIR, _SKIN_EDGE = "#6B4226", "#F2BF92"


@dataclass(frozen=True)
class Figure:
    """Colours and SVG parts. `dataclasses.replace` makes a figure in other clothes."""

    shirt: str
    shorts: str
    shoes: str
    cap: str  # in the head's coordinates, like `hair`, `back_hair` and `mask`
    emblem: str = ""  # in the body's coordinates, like `cape`
    hair: str = ""
    back_hair: str = ""
    mask: str = ""
    cape: str = ""
    dress: bool = False
    lashes: bool = False
    leg: float = 60  # from the ground to the hips
    torso: float = 78  # from the hips to the neck
    head_scale: float = 1

    def head_art(self) -> Art:
        return art(
            (-124, -150, 248, 190) if self.back_hair else (-88, -130, 176, 134),
            self.back_hair,
            mirrored(circle(73, -54, 12, SKIN), circle(76, -54, 5.5, shade(SKIN, 0.1))),
            ellipse(0, -62, 74, 64, gradient(SKIN, SKIN, "#FFD3A8")),
            mirrored(ellipse(48, -34, 13, 8, REWARD, opacity=0.5)),
            line("M-3 -43Q0 -40.5 3 -43", "#E9AE84", 3),
            self.hair,
            self.mask,
        )

    def cap_art(self) -> Art:
        return art((-96, -210, 192, 140), self.cap)

    def body_art(self) -> Art:
        top = -self.torso - 6
        cloth = gradient(shade(self.shirt, 0.1), self.shirt, self.shirt, self.shirt)
        if self.dress:
            skirt = f"M-27 {top}H27Q38 {top / 2} 54 12Q0 30 -54 12Q-38 {top / 2} -27 {top}Z"
            clothes = path(skirt, cloth) + line("M-51 11Q0 28 51 11", PAPER, 7)
            clothes += mirrored(ellipse(13, top + 11, 15, 9, PAPER))
        else:
            clothes = rect(-37, -20, 74, 26, self.shorts, 7)
            clothes += path(f"M-30 {top}H30Q43 -50 40 -14Q0 -6 -40 -14Q-43 -50 -30 {top}Z", cloth)
        return art((-58, top, 116, 28 - top), clothes, self.emblem)

    def leg_art(self) -> Art:
        """The leg on the right."""
        shoe = path("M-15 0V-12Q-15 -24 0 -24Q26 -22 26 -6Q26 0 20 0Z", self.shoes)
        sole = line("M-13 -2H22", tint(self.shoes, 0.75), 4.5)
        return art(
            (-17, -16, 46, self.leg + 18),
            line(f"M0 0V{self.leg - 20}", SKIN, 20),
            "" if self.dress else rect(-16, -14, 34, 38, self.shorts, 7),
            group(shoe, sole, at=(0, self.leg)),
        )

    def upper_arm_art(self) -> Art:
        skin = line(f"M0 0V{UPPER_ARM}", SKIN, 19)
        sleeve = path(
            "M-12.5 0A12.5 12.5 0 0 1 12.5 0L13.5 20Q0 24 -13.5 20Z", shade(self.shirt, 0.06)
        )
        return art((-15, -14, 30, UPPER_ARM + 25), skin, sleeve)

    def forearm_art(self) -> Art:
        """A darker edge keeps the hand clear of the face behind it."""
        return art(
            (-16, -11, 32, FOREARM + 27),
            line(f"M0 12V{FOREARM}", _SKIN_EDGE, 20),
            circle(0, FOREARM, 14.5, _SKIN_EDGE),
            line(f"M0 0V{FOREARM}", SKIN, 18),
            circle(0, FOREARM, 13, SKIN),
        )

    def finger_art(self) -> Art:
        """Curled away inside the hand, until it is moved out."""
        return art((-6, -13, 12, 25), line("M0 -4V6", _SKIN_EDGE, 11), line("M0 -8V6", SKIN, 8))


def _flower(x: float, y: float, radius: float, color: str = WHITE) -> str:
    petals = [
        circle(*polar(radius * 0.6, a, x, y), radius * 0.44, color) for a in range(0, 360, 72)
    ]
    return group(petals, circle(x, y, radius * 0.36, SHINE))


_DOME = "M-84 -84Q-88 -160 0 -164Q88 -160 84 -84Q0 -108 -84 -84Z"
_BRIM = "M-80 -86Q0 -110 80 -86"
_GLOSS = line("M-64 -128Q-54 -147 -32 -153", WHITE, 6, opacity=0.3)
_SCALES = (
    "M-58 -128q10 12 22 0q12 10 24 -2q12 12 24 0q12 12 24 2q12 12 22 0"
    "M-36 -147q12 10 24 -1q12 10 24 0q12 11 24 1"
)
_ACORN_CAP = group(
    line("M0 -162Q0 -180 10 -188", _CAP_RIM, 10),
    path(_DOME, gradient(tint(_CAP, 0.12), _CAP)),
    line(_SCALES, _CAP_RIM, 3.5),
    line(_BRIM, _CAP_RIM, 17),
    path("M10 -180Q20 -208 56 -200Q50 -172 10 -180Z", TOOL),
    line("M16 -182Q30 -188 44 -195", shade(TOOL, 0.18), 2),
)
_SEEDS = ((-58, -114), (-30, -122), (0, -119), (30, -122), (58, -114), (-46, -139), (46, -139))
_BERRY_CAP = group(
    path(_DOME, gradient("#FF6B6B", "#EE4757")),
    [ellipse(x, y, 3, 4.6, "#FFE9A8") for x, y in _SEEDS],
    line(_BRIM, "#D93A4C", 15),
    line("M0 -162Q-2 -178 -10 -184", shade(TOOL), 8),
    line(
        "M0 -169L34 -161L20 -154L25 -141L7 -149L0 -137L-7 -149L-25 -141L-20 -154L-34 -161Z",
        TOOL,
        6,
        TOOL,
    ),
    _flower(60, -100, 20),
)
_CHESTNUT_CAP = group(
    path(
        "M-85 -86C-94 -150 -30 -160 0 -192C30 -160 94 -150 85 -86Q0 -108 -85 -86Z",
        gradient("#9A5230", "#74391F"),
    ),
    line("M-16 -160Q-32 -138 -32 -114M16 -160Q32 -138 32 -114", "#632F18", 3, opacity=0.6),
    line("M-66 -122Q-60 -140 -42 -150", WHITE, 6, opacity=0.3),
    line(_BRIM, "#E5BE85", 19),
    [circle(x, -98 + x * x / 540, 2, "#B98B4F") for x in range(-70, 71, 20)],
)
_BUN = group(
    circle(0, -152, 30, _HAIR),
    line("M-16 -164Q0 -176 16 -164", tint(_HAIR, 0.18), 3),
    path("M-80 -72Q-84 -142 0 -142Q84 -142 80 -72Q34 -78 8 -110Q-26 -76 -80 -72Z", _HAIR),
    line("M-56 -112Q-42 -128 -20 -130", tint(_HAIR, 0.22), 5),
    _flower(50, -122, 21, "#FFC2D1"),
)

XIAOLI = Figure(
    shirt=TOOL,
    shorts=_DENIM,
    shoes=RED,
    cap=_ACORN_CAP,
    emblem=path("M-13 -30Q-14 -56 14 -58Q16 -32 -13 -30Z", PAPER),
)
SUPER = replace(
    XIAOLI,
    shirt=LEAVE,
    emblem=star(0, -46, 20, SHINE) + rect(-40, -19, 80, 10, RED, 4) + circle(0, -14, 8, SHINE),
    mask=path("M-73 -76Q0 -90 73 -76L74 -50Q40 -34 10 -46Q0 -52 -10 -46Q-40 -34 -74 -50Z", RED)
    + mirrored(ellipse(28, -58, 18, 15.5, WHITE)),
    cape=path(
        "M-32 0H32Q66 50 82 112Q42 102 0 112Q-42 102 -82 112Q-66 50 -32 0Z",
        gradient(shade(RED), RED),
    ),
)
BERRY = Figure(
    shirt=REWARD,
    shorts=REWARD,
    shoes=PURPLE,
    cap=_BERRY_CAP + _GLOSS,
    emblem=heart(0, -34, 14, PAPER),
    hair=mirrored(path("M0 -100V-88Q14 -76 26 -86Q44 -76 54 -80Q62 -66 75 -60L76 -100Z", _HAIR)),
    back_hair=mirrored(
        path("M72 -72Q118 -76 118 -30Q118 -8 104 2Q104 -14 88 -24Q72 -40 72 -72Z", _HAIR),
        circle(86, -69, 9, SHINE),
    ),
    dress=True,
    lashes=True,
)
CHESTNUT = Figure(
    shirt=SHINE,
    shorts="#3E9E8F",
    shoes=_DENIM,
    cap=_CHESTNUT_CAP,
    emblem=line("M-35 -54H35M-37 -34H37", GO, 7),
    hair=mirrored([circle(x, y, 1.7, "#C98456") for x, y in ((43, -39), (51, -41), (49, -34))]),
)
TEACHER = Figure(
    shirt=PURPLE,
    shorts=PURPLE,
    shoes=RED,
    cap=_BUN,
    emblem=line("M-33 -54Q0 -48 33 -54", PAPER, 8) + _flower(0, -51, 13, "#FFC2D1"),
    back_hair=path("M-80 -90Q-100 -30 -78 -4Q0 14 78 -4Q100 -30 80 -90Z", shade(_HAIR, 0.2)),
    mask=mirrored(circle(76, -38, 5, SHINE)),
    dress=True,
    lashes=True,
    leg=88,
    torso=112,
    head_scale=0.92,
)
