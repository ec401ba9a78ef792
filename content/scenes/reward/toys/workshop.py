"""Toy 15: three cars to put together. A car faces right and stands on its origin."""

from dataclasses import dataclass

from content.kit import backdrops, motions, shapes, stage, svg, ui
from content.kit.palette import GO, INK, LEAVE, PURPLE, RED, REWARD, SHINE, TEAL, TOOL
from content.kit.palette import WHITE, shade
from tools.content.music import effect
from tools.content.scene import Art, Box, Clip, Motion
from tools.content.voice import say

from .frame import burst, dashed, guide, holding, square, toy

_ROAD = (512, 724)
_TRAY_Y = 112
_TRAY_XS = [206 + 144 * n for n in (3, 0, 4, 1, 5, 2)]  # the parts lie out of order
_GLASS = "#C9EDFB"
_BODY_BOUNDS = (-320, -340, 640, 356)
_DRIVE_FRAMES = 130


@dataclass(frozen=True)
class Car:
    body: str
    parts: tuple[tuple[Art, tuple[float, float]], ...]  # the two wheels come first
    sound: str


def _wheel(hub: str, emblem) -> Art:
    tyre = svg.circle(0, 0, 58, "#4A4F5C") + svg.circle(0, 0, 38, hub, stroke=WHITE, stroke_width=5)
    return svg.art(120, tyre, emblem(0, 0, 24, WHITE))


def _window(passenger: str) -> Art:
    pane = svg.rect(-56, -44, 112, 88, _GLASS, 20, stroke=WHITE, stroke_width=7)
    return svg.art((-60, -48, 120, 96), pane, svg.picture(passenger, 0, 2, 80))


def _door(color: str) -> Art:
    panel = svg.rect(-54, -42, 108, 84, color, 16, stroke=WHITE, stroke_width=6)
    return svg.art(
        (-58, -46, 116, 92),
        panel,
        svg.line("M-38 -22H-14", INK, 8),
        svg.picture("blossom", 16, 8, 46),
    )


def _lamp() -> Art:
    bulb = svg.circle(0, 0, 33, "#FFF3A0", stroke=GO, stroke_width=8)
    return svg.art(76, bulb, svg.line("M-16 -6Q-13 -16 -3 -18", WHITE, 6))


def _umbrella() -> Art:
    return svg.art(120, svg.picture("umbrella", 0, 0, 120))


def _cars() -> list[Car]:
    wheels = ((_wheel(LEAVE, svg.star), (-170, -58)), (_wheel(REWARD, svg.heart), (170, -58)))
    chassis = svg.ellipse(0, 0, 300, 14, "#000", opacity=0.15) + svg.line(
        "M-296 -62H296", "#D5DAE3", 22
    )

    def pane(x: float, y: float, passenger: str) -> str:
        return svg.group(_window(passenger).body, at=(x, y))

    def fitted_out(window, door, lamp, top):
        return (*wheels, window, door, (_lamp(), lamp), top)

    saloon = [
        svg.path("M-210 -170Q-180 -310 -60 -310H40Q150 -310 190 -170Z", shade(RED, 0.06)),
        svg.rect(-290, -186, 580, 130, RED, 56),
        pane(-84, -236, "rabbit-face"),
    ]
    bus = [
        svg.rect(-290, -320, 580, 264, SHINE, 50),
        svg.line("M-284 -176H284", GO, 12),
        [pane(x, -246, face) for x, face in ((-206, "panda"), (-72, "frog"), (62, "pig-face"))],
    ]
    lorry = [
        [svg.picture(name, x, -236, 110) for name, x in (("watermelon", -226), ("pineapple", -30))],
        svg.rect(-290, -200, 370, 144, TOOL, 18),
        svg.line("M-274 -166H60M-274 -132H60", shade(TOOL), 5),
        svg.path(
            "M60 -56V-290Q60 -320 90 -320H190Q250 -320 262 -196Q292 -186 292 -150V-56Z", LEAVE
        ),
    ]
    return [
        Car(
            svg.group(chassis, saloon),
            fitted_out(
                (_window("bear"), (56, -236)),
                (_door(GO), (0, -122)),
                (256, -146),
                (_umbrella(), (-10, -362)),
            ),
            "horn",
        ),
        Car(
            svg.group(chassis, bus),
            fitted_out(
                (_window("cat-face"), (204, -246)),
                (_door(TEAL), (0, -116)),
                (258, -136),
                (_umbrella(), (-140, -372)),
            ),
            "bell",
        ),
        Car(
            svg.group(chassis, lorry),
            fitted_out(
                (_window("dog-face"), (156, -250)),
                (_door(PURPLE), (0, -126)),
                (262, -150),
                (_umbrella(), (-130, -252)),
            ),
            "ship_horn",
        ),
    ]


def _unfinished(car: Car) -> Clip:
    """The body with its gaps, and the tray, which goes with it when the car is done."""
    clip = holding(svg.art(_BODY_BOUNDS, car.body))
    clip.add(ui.plate(890, 164, GO), at=(566 - _ROAD[0], _TRAY_Y - _ROAD[1]))
    for number, (part, at) in enumerate(car.parts, 1):
        _, _, width, height = part.bounds
        gap = Clip().stop(1)
        gap.add(square(150))
        gap.add(dashed(width + 4, height + 4, INK, width / 2 if width == height else 22), last=1)
        gap.add(part, alpha=0.45, last=1)
        gap.add(motions.once(part, motions.pulse(0.2, 1, 8)), first=2, last=2)
        clip.add(gap.effect(effect("snap"), 2), name=f"gap{number}", at=at)
    return clip


def _drive(car: Car) -> Clip:
    """It leaves on the right, comes back from the left, and stops under a rainbow."""
    away, back, home = 20, 52, 86
    whole = Clip(frames=_DRIVE_FRAMES)
    jolt = motions.hop(7, 1, 8, home // 8)
    whole.add(svg.art(_BODY_BOUNDS, car.body), motion=jolt)
    for index, (part, at) in enumerate(car.parts):
        whole.add(part, at=at, motion=motions.spin(4, away, home - away) if index < 2 else jolt)
    route = (
        Motion().tween(away, back, "in", x=840).key(back + 1, "hold", x=-840).key(home, "out", x=0)
    )

    clip = Clip(frames=_DRIVE_FRAMES)
    colors = (RED, GO, SHINE, TOOL, LEAVE, PURPLE)
    bows = [
        svg.line(f"M{-r} 0A{r} {r} 0 0 1 {r} 0", c, 17) for r, c in zip(range(410, 0, -16), colors)
    ]
    rainbow = svg.art(
        (-424, -424, 848, 436),
        bows,
        [shapes.cloud(x, -10, 0.6) for x in (-366, 366)],
    )
    clip.add(rainbow, at=(0, -90), first=home - 6, motion=motions.fade_in(home - 6, 10), decor=True)
    in_view = Box((-_ROAD[0], -_ROAD[1], *stage.STAGE[2:]))
    clip.add(whole, motion=route, mask=in_view, sync=True)
    burst(clip, (0, -200), 1, 300)
    clip.effect(effect("right"), 2).effect(effect("engine"), away).effect(
        effect(car.sound), home - 16
    )
    clip.narrate(say("出发，去看彩虹！", "chū fā qù kàn cǎi hóng"), 14)
    return clip.effect(effect("sparkle"), home)


def _road() -> Art:
    marks = svg.line("".join(f"M{x} 744h70" for x in range(20, 1024, 150)), WHITE, 8)
    return svg.art(
        (0, 636, 1024, 132),
        svg.rect(0, 636, 1024, 132, "#8C96AB"),
        svg.rect(0, 636, 1024, 14, "#D5DAE3"),
        marks,
    )


@toy(15, backdrops.rain)
def workshop(root):
    root.add(_road(), decor=True)
    cars, finish = Clip().stop(1), Clip(button=True).stop(1)
    for number, car in enumerate(_cars(), 1):
        only = dict(first=number, last=number)
        cars.add(_unfinished(car), name="car_mc", at=_ROAD, decor=True, **only)
        for index, ((part, _), x) in enumerate(zip(car.parts, _TRAY_XS), 1):
            piece = Clip(frames=2, button=True).stop(1)
            piece.add(square(124))
            piece.add(part)
            cars.add(piece, name=f"part{index}", at=(x, _TRAY_Y), **only)
        first = finish.frames + 1
        last = first + _DRIVE_FRAMES - 1
        finish.label(f"car{number}", first).label(f"stop{number}", last)
        finish.add(_drive(car), first=first, last=last, sync=True)
    cars.add(finish, name="finish_mc", at=_ROAD)
    root.add(cars, name="carMc")
    return guide(
        "把零件装好，小车就能开了！",
        "bǎ líng jiàn zhuāng hǎo xiǎo chē jiù néng kāi le",
        drag=[(_TRAY_XS[0], _TRAY_Y), (440, 380), (_ROAD[0] - 170, _ROAD[1] - 58)],
    )
