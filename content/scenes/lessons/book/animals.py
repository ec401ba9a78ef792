"""The animals of the stories. They stand upright on their origin, about 230 units tall."""

from dataclasses import dataclass

from content.kit import motions
from content.kit.palette import GO, INK, LEAVE, PAPER, PURPLE, RED, REWARD, SHINE, TEAL, WHITE
from content.kit.palette import shade, tint
from content.kit.storybook.faces import LOOP, face
from content.kit.svg import art, circle, ellipse, gradient, group, line, mirrored, path, polar
from content.kit.svg import polygon
from tools.content.scene import Clip


_HEAD_AT, _SHOULDER = (0, -158), (40, -94)
_PINK = "#FFB9C6"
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


def _rimmed(animal: Animal) -> dict:
    return dict(stroke=shade(animal.fur, 0.14), stroke_width=2.5)


def _body(animal: Animal):
    fur, rim = gradient(shade(animal.fur, 0.07), animal.fur, animal.fur), _rimmed(animal)
    return art(
        (-140, -200, 210, 214),
        ellipse(0, 0, 62, 11, "#000", opacity=0.12),
        animal.tail,
        mirrored(ellipse(26, -11, 23, 13, shade(animal.fur, 0.06), **rim)),
        ellipse(0, -64, 50, 54, fur, **rim),
        ellipse(0, -54, 31, 35, animal.belly),
        animal.coat,
        path("M-36 -108H36Q24 -86 0 -76Q-24 -86 -36 -108Z", animal.scarf),
    )


def _head(animal: Animal, mood: str) -> Clip:
    head = Clip(LOOP)
    skull = ellipse(0, 0, 66, 56, gradient(tint(animal.fur, 0.1), animal.fur), **_rimmed(animal))
    head.add(art((-116, -136, 232, 212), animal.ears, skull, animal.snout))
    head.add(face(mood, blink_at=10 + sum(map(ord, animal.fur)) % 80))
    if animal.trunk:
        head.add(art((-16, 2, 102, 68), animal.trunk))
    return head


def _arm(animal: Animal, degrees: float):
    limb = line("M0 0V46", shade(animal.fur, 0.16), 25) + line("M0 0V46", animal.fur, 20.5)
    return art(122, group(limb, rotation=degrees))


def figure(animal: Animal, mood="smile", arms=(20, 20), swing=(0, 0), beat=12, holding="") -> Clip:
    """An endless loop.

    arms: the viewer's left and right, in degrees outwards; negative folds one across the body.
    swing: how far each arm swings, once in `beat` frames.
    holding: SVG that lies over the body and under the paws.
    """
    clip = Clip(LOOP)
    clip.bounds = (-80, -230, 160, 230)
    clip.add(_body(animal))
    clip.add(_head(animal, mood), at=_HEAD_AT, motion=motions.bob(2.5, frames=LOOP // 2, times=2))
    if holding:
        clip.add(art((-130, -250, 340, 270), holding))
    for sense, raised, amount in zip((1, -1), arms, swing):
        moving = motions.sway(amount, frames=beat, times=LOOP // beat) if amount else None
        at = (-sense * _SHOULDER[0], _SHOULDER[1])
        clip.add(_arm(animal, sense * raised), at=at, motion=moving)
    return clip


def clapping(animal: Animal) -> Clip:
    return figure(animal, "happy", (-48, -48), (18, -18), beat=8)


def cheering(animal: Animal, mood: str = "happy") -> Clip:
    return figure(animal, mood, (112, 112), (18, 18))
