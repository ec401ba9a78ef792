"""The pages of 森林音乐会."""

from content.kit import cast, motions, shapes, svg, ui
from content.kit.palette import GO, LEAVE, PAPER, PURPLE, RED, REWARD, SHINE, WHITE
from content.kit.storybook import animals, band, places, props
from content.kit.storybook.animals import figure
from content.kit.storybook.fliers import bird
from content.kit.storybook.places import bandstand, woods
from content.kit.storybook.props import NOTES, flower, note, rising, standing
from content.kit.svg import ellipse, group, line
from tools.content.scene import Clip, Text, picture
from tools.content.voice import say

from .page import CHILD_AREA, page

_DUSK = dict(leaves="#3F8F5A", grass="#5FA55C", far="#8F9FC0")
_FLOOR = 500  # where the musicians stand when the stage fills the page


def _in_time(degrees: float):
    return motions.sway(degrees, frames=16, times=3)


def _musician(p, player, at, sound: str, scale: float) -> None:
    act = p.act(
        player(False), at, sound, motions.hop(10, frames=8, times=6), busy=player(True), scale=scale
    )
    act.shows(rising(NOTES, 90, 240), (0, -190 * scale))


def _singer(p, at, scale: float, flip: bool = False) -> None:
    act = p.act(
        bird("singing"),
        at,
        "birdsong",
        motions.hop(20, times=3),
        busy=bird("happy", True),
        scale=scale,
        flip=flip,
    )
    act.shows(rising(NOTES, 90), (0, -70 * scale))


def _applauder(p, animal, at, scale: float) -> None:
    p.act(
        figure(animal, "glad"),
        at,
        "applause",
        motions.hop(16, times=3),
        busy=animals.clapping(animal),
        scale=scale,
    )


def _melody(*points) -> list:
    return [
        note(x, y, color, 1.25) for (x, y), color in zip(points, (GO, REWARD, LEAVE, SHINE) * 2)
    ]


def _front_row(*xs) -> list:
    return [
        flower(x, 640, 0.45, color, "happy")
        for x, color in zip(xs, (REWARD, WHITE, GO, PURPLE) * 2)
    ]


@page(3, 1)
def the_news(p):
    p.paint(
        woods(),
        svg.path("M440 490H600Q640 600 800 768H200Q400 600 440 490Z", "#F3DFAE"),
        bandstand(520, 440, 0.7),
        group(band.piano(), at=(630, 432), scale=0.75),
        svg.picture("drum", 470, 446, 100, standing=True),
        props.bunting(0, 240, 150),
        props.bunting(800, 1024, 150),
        props.stump(830, 590, 1.1),
        svg.picture("hedgehog", 440, 606, 90, standing=True, flip=True),
        svg.picture("turtle", 640, 606, 90, standing=True),
    )
    banner = Clip()
    banner.add(ui.plate(300, 84, GO, PAPER, 7, 24))
    banner.add(Text("森林音乐会", 50, RED, bold=True))
    p.place(banner, (520, 276))
    herald = Clip()
    herald.bounds = (-80, -150, 160, 150)
    herald.add(standing("owl", 150))
    herald.add(picture("bell", 64), at=(-62, -70), rotation=24)
    p.act(herald, (830, 518), "bell", _in_time(10)).shows(rising(NOTES), (-60, -110))
    bunch = ((60, -236, RED), (128, -222, LEAVE), (100, -170, SHINE))
    balloons = [line(f"M84 -104L{x} {y}", WHITE, 2) for x, y, _ in bunch]
    balloons += [
        ellipse(x + 20, y + 22, 27, 33, color) + ellipse(x + 10, y + 10, 6, 9, WHITE, opacity=0.5)
        for x, y, color in bunch
    ]
    waiting, jumping = (
        figure(animals.SQUIRREL, mood, (30, 100), holding=balloons) for mood in ("glad", "happy")
    )
    p.act(
        waiting, (236, 600), "boing", motions.hop(70, frames=18, times=2), busy=jumping, scale=0.92
    )
    news = say("快来呀！", "kuài lái ya")
    p.act(
        bird("glad", True),
        (140, 260),
        news,
        motions.hover(50, 24, frames=44),
        idle=motions.bobbing,
        scale=0.62,
    )


@page(3, 2)
def bear_drums(p):
    p.paint(
        woods(),
        bandstand(512, _FLOOR, 1, spots=[-190]),
        group(band.piano(), at=(730, 486), scale=1.05),
        _melody((480, 250), (540, 300), (190, 270)),
        _front_row(150, 230, 640, 900),
    )
    p.place(props.signpost("左", rightwards=False), (570, 500), scale=0.85)
    _musician(p, band.drummer, (322, _FLOOR), "drum", 1.35)
    p.act(
        props.frog(0.8, "glad"),
        (480, 612),
        "frog",
        motions.hop(60, times=3),
        busy=props.frog(0.8, "happy"),
    )
    _applauder(p, animals.SQUIRREL, (810, 614), 0.6)


@page(3, 3)
def cat_plays(p):
    p.paint(
        woods(),
        bandstand(512, _FLOOR, 1, "#4F86C6", spots=[190]),
        _melody((540, 240), (490, 292), (836, 260)),
        _front_row(130, 400, 800, 890),
    )
    p.place(props.signpost("右", rightwards=True), (460, 500), scale=0.85)
    _musician(p, band.pianist, (702, _FLOOR), "piano", 1.4)
    _musician(p, band.drummer, (270, 484), "drum_roll", 0.85)
    twirl = motions.cycle(1, 20, 2, scale_x=(1, -1, 1)) + motions.hop(24, frames=20, times=2)
    p.act(standing("mouse", 90), (560, 612), "squeak", twirl)


@page(3, 4)
def trumpet_and_song(p):
    p.paint(
        woods("#FFD9A8", "#FFF0C8", "#E9F0B5"),
        bandstand(512, _FLOOR, 1, "#3FA39B", spots=[-170, 200]),
        props.stump(720, 504, 1.3),
        svg.picture("microphone", 630, 350, 70, flip=True),
        line("M612 376V500m-24 2h48", "#546E7A", 6),
        _melody((590, 230), (640, 268), (810, 250)),
        _front_row(130, 400, 640, 900),
    )
    _musician(p, band.trumpeter, (320, _FLOOR + 6), "trumpet", 1.3)
    _singer(p, (726, 336), 1, flip=True)
    dancer = props.flower_art(0.6, SHINE, "happy")
    p.act(props.flower_art(0.6, SHINE), (520, 630), "xylophone", _in_time(16), busy=dancer)
    roll = motions.spin(2, frames=40) + motions.cycle(1, 40, x=(0, -70, 0))
    p.act(picture("hedgehog", 90), (800, 570), "spin", roll)


def _child(p, gesture: str, busy: str, at, line_said, **placing) -> None:
    p.act(cast.loop(gesture), at, line_said, busy=cast.loop(busy), area=CHILD_AREA, **placing)


@page(3, 5)
def stage_fright(p):
    p.paint(
        woods("#C9B5E5", "#FFDDC2", "#E9E8B5"),
        bandstand(770, 430, 0.56, spots=[0]),
        places.steps(540, 444, 2),
        places.old_tree(90, "#4F9F58"),
        shapes.bush(180, 640, 1.2, flowers=WHITE),
        _front_row(760, 900),
    )
    p.place(band.pianist(False), (880, 428), scale=0.52)
    _musician(p, band.drummer, (660, 424), "drum", 0.52)
    fright = p.act(
        band.shy_rabbit("worried"),
        (320, 600),
        say("我不敢。", "wǒ bù gǎn"),
        motions.shake(5, frames=4, times=9),
        busy=band.shy_rabbit("startled"),
        scale=1.25,
    )
    fright.shows(rising(props.DROPS[:3], -60, 60), (90, -230))
    _child(
        p,
        "thinking",
        "talking",
        (520, 606),
        say("别怕，有我呢！", "bié pà yǒu wǒ ne"),
        scale=0.92,
        flip=True,
    )
    p.act(standing("snail", 80), (830, 608), "tiptoe", motions.cycle(1, 48, x=(0, -50, 0)))


def _leader(face: str) -> Clip:
    """He holds out one hand behind him, and waves the way with the other."""
    boy = cast.Actor(face=face).pose(1, left=62, right=104, right_leg=22, right_lift=12, turn=-0.4)
    return boy.pose(48, right=118).pose(97, right=104).clip(96)


@page(3, 6)
def hand_in_hand(p):
    p.paint(
        woods("#9C8FD0", "#F5BFB0", "#F5E0A8", **_DUSK),
        bandstand(900, 470, 0.9, spots=[-150]),
        places.steps(530, 500),
        props.bunting(0, 540, 130, 44),
        shapes.bush(90, 560, 1, "#3F8F5A", SHINE),
        _front_row(620, 720, 900),
    )
    p.place(band.drummer(False), (910, 440), scale=0.72)
    _applauder(p, animals.CAT, (760, 476), 0.82)
    brave = p.act(
        band.led_rabbit("smile"),
        (292, 566),
        "footsteps",
        motions.hop(12, times=3),
        busy=band.led_rabbit("happy"),
        scale=1.02,
    )
    brave.shows(rising(props.HEARTS), (70, -220))
    p.act(
        _leader("glad"),
        (462, 548),
        say("我们一起上台！", "wǒ men yì qǐ shàng tái"),
        motions.hop(10, times=3),
        busy=_leader("talking"),
        area=CHILD_AREA,
    )
    cheer = say("加油！", "jiā yóu")
    p.act(
        bird("glad", True),
        (150, 290),
        cheer,
        motions.hover(40, 24, frames=40),
        idle=motions.bobbing,
        scale=0.6,
    )


@page(3, 7)
def all_together(p):
    lanterns = [
        svg.glow(x, y, 60, SHINE, 0.6) + svg.picture("red-paper-lantern", x, y, 70)
        for x, y in ((50, 330), (974, 330))
    ]
    p.paint(
        woods("#2F3878", "#5B5BA8", "#9C7FC0", leaves="#2F7468", grass="#4A9070", far="#56629F"),
        bandstand(512, _FLOOR, 1, "#8A4FB5", spots=[0]),
        line("M50 80V300M974 80V300", PAPER, 2),
        lanterns,
        _melody((400, 240), (610, 230), (670, 262), (340, 270)),
        _front_row(130, 400, 620, 900),
    )
    p.place(ui.twinkles(640, 220, 8), (512, 300))
    p.place(band.drummer(True), (240, 462), scale=0.68)
    p.place(band.trumpeter(True), (780, 470), scale=0.68)
    p.place(motions.hopping(animals.cheering(animals.CAT, "singing"), 14, 8), (352, 522), scale=0.7)
    p.place(motions.hopping(animals.cheering(animals.SQUIRREL), 14, 14), (250, 614), scale=0.52)
    _musician(p, band.fiddler, (496, 516), "violin", 1.12)
    twirl = motions.cycle(1, 20, 2, scale_x=(1, -1, 1))
    p.act(cast.dancing(), (670, 530), "tambourine", twirl, area=CHILD_AREA, scale=0.64)
    _singer(p, (770, 240), 0.5, flip=True)
    popper = p.act(standing("party-popper", 90), (790, 612), "cheer", motions.pulse(0.3, frames=12))
    popper.shows(ui.confetti(700, 380), (-278, -260))
