"""The animals of the stories. They stand upright on their origin, about 230 units tall."""

from dataclasses import dataclass, replace

from content.kit import motions
from content.kit.palette import GO, INK, LEAVE, PAPER, PURPLE, RED, REWARD, SHINE, TEAL, WHITE
from content.kit.palette import TOOL, shade, tint
from content.kit.shapes import blossom
from content.kit.svg import art, circle, ellipse, gradient, group, line, mirrored, path, polar
from content.kit.svg import heart, polygon, star
from tools.content.scene import Clip

from .faces import LOOP, beats, face

_HEAD_Y, _SHOULDER = -158, (40, -94)
_PINK, _STRIPE = "#FFB9C6", "#6B4226"
_TIGER_TAIL = "M-40 -28Q-96 -24 -88 -70Q-84 -92 -98 -104"
_NOSE = ellipse(0, 14, 7.5, 5.5, INK)
_PINK_NOSE = ellipse(0, 14, 6, 4.5, REWARD)


@dataclass(frozen=True)
class Animal:
    """Colours and SVG parts. Those of the head are drawn about its middle."""

    fur: str
    belly: str
    scarf: str
    ears: str
    snout: str
    tail: str = ""
    coat: str = ""  # over the body
    trunk: str = ""  # over the face
    feet: str = ""  # their colour, if not the fur's


def _muzzle(color: str) -> str:
    return ellipse(0, 25, 27, 22, color)


def _curls(across: float, down: float, y: float, size: float, angles) -> str:
    points = [polar(1, angle) for angle in angles]
    return "".join(
        circle(a * across, y + b * down + drop, size, color)
        for color, drop in (("#E3DCCD", 3), (WHITE, 0))
        for a, b in points
    )


BEAR = Animal(
    "#B47A4C", "#F0D2A4", RED,
    ears=mirrored(circle(48, -44, 22, "#A36B40"), circle(48, -44, 12, "#F0D2A4")),
    snout=_muzzle("#F0D2A4") + _NOSE,
)  # fmt: skip
RABBIT = Animal(
    "#FFFBF5", "#FFE6E6", REWARD,
    ears=mirrored(group(
        ellipse(0, -44, 18, 50, "#FFFBF5", stroke="#E5D7CC", stroke_width=2.5),
        ellipse(0, -44, 9, 36, _PINK), at=(24, -38), rotation=10,
    )),
    snout=_PINK_NOSE,
    tail=circle(-52, -32, 16, WHITE, stroke="#E5D7CC", stroke_width=2.5),
)  # fmt: skip
CAT = Animal(
    "#FFB24D", "#FFF0D2", TEAL,
    ears=mirrored(
        polygon([(16, -48), (56, -70), (58, -22)], "#F59E35", 10),
        polygon([(32, -46), (51, -58), (52, -34)], _PINK, 4),
    ),
    snout=_muzzle("#FFF0D2") + _PINK_NOSE + line("M0 -52v18M-16 -50l3 13M16 -50l-3 13", "#E0852A", 6)
    + mirrored(line("M54 14L78 9M54 23L77 27", "#9A5B13", 2.5)),
    tail=line("M-40 -28Q-92 -24 -84 -70Q-80 -90 -90 -102", "#F59E35", 17),
)  # fmt: skip
DOG = Animal(
    "#F6DFB8", "#FFF8E7", LEAVE,
    ears="",
    snout=ellipse(26, -4, 19, 22, "#D9A066") + _muzzle(PAPER) + ellipse(0, 13, 10, 7, INK)
    + mirrored(group(ellipse(0, 28, 18, 38, "#A8693A"), at=(50, -44), rotation=-22)),
    tail=line("M-42 -32Q-76 -36 -76 -72", "#A8693A", 16),
)  # fmt: skip
SQUIRREL = Animal(
    "#DD7F44", "#FFE9C8", SHINE,
    ears=mirrored(
        path("M22 -46Q30 -78 50 -88Q62 -60 54 -30Z", "#C96A34"),
        path("M34 -48Q38 -66 47 -73Q53 -56 49 -40Z", _PINK),
    ),
    snout=ellipse(0, 27, 44, 25, "#FFE9C8") + _NOSE,
    tail=path("M-30 -14C-110 -10 -124 -80 -100 -130C-136 -128 -140 -196 -90 -198C-30 -196 -52 -110 -30 -70Z", "#C96A34")
    + line("M-56 -36C-96 -56 -84 -110 -76 -146Q-76 -174 -102 -168", "#EFA368", 12),
)  # fmt: skip
ELEPHANT = Animal(
    "#A9BEDC", "#D5E1F2", GO,
    ears=mirrored(ellipse(72, -2, 42, 52, "#94ABCE"), ellipse(76, 0, 27, 36, "#F5C6D2")),
    snout=line("M-6 -54q-2 -14 -10 -16M2 -55q2 -14 10 -16", "#7F97BD", 3.5),
    tail=line("M-46 -34Q-68 -36 -72 -18", "#94ABCE", 7),
    trunk=line("M0 20Q2 56 34 52Q60 48 70 24", "#8AA2C7", 27)
    + line("M0 17Q2 55 34 51Q60 47 70 24", "#A9BEDC", 22),
)  # fmt: skip
LAMB = Animal(
    "#FFE6CC", WHITE, PURPLE,
    ears=_curls(60, 50, -2, 20, range(0, 360, 30))
    + mirrored(group(ellipse(24, 0, 28, 13, "#F5CFA8"), ellipse(28, 0, 17, 6, _PINK), at=(54, -6), rotation=20)),
    snout=_curls(42, 14, -36, 17, range(-90, 91, 45)) + _PINK_NOSE,
    coat=_curls(40, 40, -64, 19, range(0, 360, 30)) + circle(0, -64, 42, WHITE),
)  # fmt: skip
MONKEY = Animal(
    "#A8693A", "#FFE0B5", SHINE,
    ears=mirrored(circle(68, 0, 21, "#9A5E32"), circle(70, 0, 12, "#FFCFA0"))
    + line("M-4 -54q-2 -14 -14 -16M4 -54q2 -18 16 -18", "#9A5E32", 8),
    snout=mirrored(circle(22, -6, 28, "#FFE0B5")) + ellipse(0, 23, 49, 28, "#FFE0B5")
    + mirrored(circle(4, 14, 2.2, INK)),
    tail=line("M-40 -28Q-104 -18 -104 -76C-104 -112 -66 -112 -70 -86Q-74 -74 -84 -82", "#9A5E32", 11),
)  # fmt: skip
PIG = Animal(
    "#FFC6CB", "#FFE3E2", TEAL,
    ears=mirrored(
        path("M20 -50Q46 -80 72 -60Q90 -42 80 -22Q64 -24 52 -34Z", "#F9A3B1"),
        path("M46 -50Q70 -62 76 -32Q60 -36 46 -50Z", "#F0869B"),
    ),
    snout=ellipse(0, 11, 16, 11, "#F797A8") + mirrored(ellipse(6, 11, 2.6, 4, "#B85A70")),
    tail=line("M-46 -40C-76 -32 -82 -62 -66 -60C-54 -56 -72 -34 -88 -50", "#FBAAB5", 6),
)  # fmt: skip
TIGER = Animal(
    "#FF9A3C", "#FFF3DC", LEAVE,
    ears=mirrored(circle(48, -44, 20, "#F0842A"), circle(48, -44, 11, "#FFF3DC")),
    snout=ellipse(0, 27, 36, 23, "#FFF3DC") + _NOSE
    + line("M-12 -47H12M-9 -37H9M-14 -27H14M0 -47V-27", _STRIPE, 4.5)
    + mirrored(path("M54 -24L38 -14L57 -12ZM58 -5L42 1L58 6Z", _STRIPE)),
    tail=line(_TIGER_TAIL, "#F0842A", 17) + path(_TIGER_TAIL, "none", stroke=_STRIPE, stroke_width=17, stroke_dasharray="7 16"),
    coat=mirrored(path("M50 -66L34 -58L49 -52ZM46 -42L32 -38L40 -30Z", _STRIPE)),
)  # fmt: skip
COW = Animal(
    "#FFFBF5", "#FFE6E6", RED,
    ears=mirrored(
        path("M22 -50Q40 -58 40 -82Q62 -60 42 -38Z", "#F2CD7E"),
        group(ellipse(20, 0, 26, 14, "#6B5B55"), ellipse(24, 0, 15, 7, _PINK), at=(56, -22), rotation=-12),
    ),
    snout=path("M6 -54Q44 -52 54 -22Q16 -10 6 -54Z", "#6B5B55") + ellipse(0, 29, 38, 23, "#FFCFD2")
    + mirrored(ellipse(13, 16, 3, 4, "#B85A70")),
    tail=line("M-46 -36Q-74 -40 -76 -20", "#6B5B55", 7),
    coat=ellipse(-34, -42, 12, 16, "#6B5B55") + ellipse(32, -34, 11, 12, "#6B5B55") + circle(0, -70, 10, SHINE),
    feet="#6B5B55",
)  # fmt: skip
HORSE = Animal(
    "#C9854E", "#F0D2A4", PURPLE,
    ears="".join(circle(*polar(58, angle), 17, _STRIPE) for angle in range(-120, 1, 20))
    + mirrored(path("M24 -48Q28 -80 46 -92Q60 -66 50 -36Z", "#B87442"), path("M35 -52Q37 -68 44 -76Q50 -62 46 -46Z", _PINK)),
    snout=line("M0 -30V10", PAPER, 13) + ellipse(0, 35, 35, 29, "#F0D2A4") + mirrored(ellipse(13, 17, 3, 4, _STRIPE))
    + path("M-24 -52Q0 -80 24 -52Q16 -30 4 -26Q4 -36 -2 -40Q-8 -30 -18 -30Z", _STRIPE),
    tail=path("M-42 -52Q-100 -72 -92 -6Q-62 -12 -42 -36Z", _STRIPE),
    feet=_STRIPE,
)  # fmt: skip
HEDGEHOG = Animal(
    "#F6D9AE", "#FFF3DC", TOOL,
    ears=star(0, -8, 100, "#8A5A3A", 15, 0.74) + mirrored(circle(50, -36, 14, "#EFC596"), circle(50, -36, 7, _PINK)),
    snout=path("M-34 -50Q0 -66 34 -50L20 -36L10 -44L0 -28L-10 -44L-20 -36Z", "#8A5A3A") + _NOSE,
    tail=star(0, -84, 80, "#7A4C30", 13, 0.74),
)  # fmt: skip
PENGUIN = Animal(
    "#4C6088", WHITE, "none",
    ears=line("M-2 -54q-2 -12 -12 -14M4 -54q2 -14 12 -14", "#4C6088", 6),
    snout=mirrored(ellipse(24, -2, 28, 33, WHITE)) + ellipse(0, 23, 51, 29, WHITE)
    + polygon([(-10, 9), (10, 9), (0, 18)], GO, 6),
    tail=path("M-36 -44L-70 -14L-30 -18Z", "#3E5075"),
    coat=ellipse(0, -58, 38, 44, WHITE),
    feet=GO,
)  # fmt: skip


def mother(animal: Animal) -> Animal:
    """The same kind, with a flower at her ear and an apron."""
    apron = path("M-24 -84H24L42 -26Q0 -6 -42 -26Z", tint(PURPLE)) + heart(0, -46, 12, WHITE)
    flower = blossom(-44, -38, 1.7, REWARD)
    return replace(animal, scarf=PURPLE, coat=animal.coat + apron, snout=animal.snout + flower)


def _rimmed(animal: Animal) -> dict:
    return dict(stroke=shade(animal.fur, 0.14), stroke_width=2.5)


def _foot(animal: Animal) -> str:
    return ellipse(26, -11, 23, 13, animal.feet or shade(animal.fur, 0.06), **_rimmed(animal))


def _body(animal: Animal, shadow: bool, feet: bool):
    fur = gradient(shade(animal.fur, 0.07), animal.fur, animal.fur)
    return art(
        (-140, -200, 226, 214),
        ellipse(0, 0, 62, 11, "#000", opacity=0.12) if shadow else "",
        animal.tail,
        mirrored(_foot(animal)) if feet else "",
        ellipse(0, -64, 50, 54, fur, **_rimmed(animal)),
        ellipse(0, -54, 31, 35, animal.belly),
        animal.coat,
        path("M-36 -108H36Q24 -86 0 -76Q-24 -86 -36 -108Z", animal.scarf),
    )


def head(animal: Animal, mood: str, turn: float = 0) -> Clip:
    """About its middle. `turn` is how far it looks to the right, up to 1."""
    clip, aside = Clip(LOOP), (9 * turn, 0)
    skull = ellipse(0, 0, 66, 56, gradient(tint(animal.fur, 0.1), animal.fur), **_rimmed(animal))
    clip.add(art((-116, -136, 232, 212), animal.ears, skull, group(animal.snout, at=aside)))
    clip.add(face(mood, blink_at=10 + sum(map(ord, animal.fur)) % 80), at=aside)
    if animal.trunk:
        clip.add(art((-16, 2, 102, 68), animal.trunk), at=aside)
    return clip


def _arm(animal: Animal, degrees: float):
    limb = line("M0 0V46", shade(animal.fur, 0.16), 25) + line("M0 0V46", animal.fur, 20.5)
    x, y = polar(46, degrees + 180)
    bounds = (min(x, 0) - 14, min(y, 0) - 14, abs(x) + 28, abs(y) + 28)
    return art(bounds, group(limb, rotation=degrees))


def figure(
    animal: Animal,
    mood="smile",
    arms=(20, 20),
    swing=(0, 0),
    beat=12,
    holding="",
    *,
    turn=0.0,
    droop=0,
    stepping=False,
    shadow=True,
) -> Clip:
    """An endless loop.

    arms: the viewer's left and right, in degrees outwards; negative folds one across the body.
    swing: how far each arm swings, once in `beat` frames.
    holding: SVG that lies over the body and under the paws.
    droop: how far the head sinks between the shoulders.
    """
    clip = Clip(LOOP)
    clip.bounds = (-80, -230, 160, 230)
    if stepping:
        foot = art((0, -26, 52, 30), _foot(animal))
        for flip, lifts in ((True, (0, -12, 0)), (False, (-12, 0, -12))):
            clip.add(foot, flip=flip, motion=beats(12, y=lifts))
    clip.add(_body(animal, shadow, feet=not stepping))
    nodding = motions.bob(2.5, frames=LOOP // 2, times=2)
    clip.add(head(animal, mood, turn), at=(0, _HEAD_Y + droop), motion=nodding)
    if holding:
        clip.add(art((-130, -250, 340, 270), holding))
    for sense, raised, amount in zip((1, -1), arms, swing):
        moving = motions.sway(amount, frames=beat, times=LOOP // beat) if amount else None
        at = (-sense * _SHOULDER[0], _SHOULDER[1])
        clip.add(_arm(animal, sense * raised), at=at, motion=moving)
    return clip


POSES = {
    "standing": dict(turn=0.6),
    "facing": {},
    "walking": dict(swing=(22, 22), turn=1, stepping=True),
    "waving": dict(arms=(20, 118), swing=(0, 20), turn=0.5),
    "pointing": dict(arms=(20, 96), turn=1),
    "clapping": dict(arms=(-48, -48), swing=(18, -18), beat=8),
    "cheering": dict(arms=(112, 112), swing=(18, 18)),
    "dancing": dict(arms=(90, 90), swing=(34, 34), beat=24, stepping=True),
    "hugging": dict(arms=(-14, -14)),
    "shrugging": dict(arms=(72, 72), droop=5),
    "thinking": dict(arms=(20, -112), turn=0.7),
    "gasping": dict(arms=(168, 168)),
    "huddling": dict(arms=(-62, -52), droop=9, turn=0.5),
    "drooping": dict(arms=(4, 4), droop=11),
    "pushing": dict(arms=(-78, 92), turn=1, droop=5, stepping=True),
}


def acting(animal: Animal, mood: str = "smile", pose: str = "standing", **changes) -> Clip:
    """A figure in one of the `POSES`. Those that have a direction look to the right."""
    return figure(animal, mood, **POSES[pose] | changes)


def clapping(animal: Animal) -> Clip:
    return acting(animal, "happy", "clapping")


def cheering(animal: Animal, mood: str = "happy") -> Clip:
    return acting(animal, mood, "cheering")
