"""The pages of 小蜜蜂."""

from functools import partial

from content.kit import motions, scenery, shapes, svg, ui
from content.kit.palette import GO, PAPER, PURPLE, RED, REWARD, SHINE, WHITE, tint
from content.kit.shapes import bush, tree
from content.kit.storybook import animals, faces, places, props
from content.kit.storybook.fliers import bee, bird
from content.kit.storybook.props import flower, rising, standing
from content.kit.svg import circle, ellipse, gradient, group, line, path, rect
from tools.content.scene import Motion, picture
from tools.content.voice import say

from .page import page

_WATER = gradient("#86D4F2", "#3FA5E0", "#3FA5E0")
_LOOP_THE_LOOP = [(0, 0), (80, -20), (90, -90), (10, -110), (-50, -50), (0, 0)]
_gently = partial(motions.hovering, across=10, down=8)


def _dance(degrees: float = 10) -> Motion:
    return motions.sway(degrees, frames=16, times=3)


def _butterfly(p, at) -> None:
    flight = motions.fly([(0, 0), (-50, -40), (-90, 10), (-40, 30), (0, 0)], frames=44)
    flaps = motions.cycle(1, 6, 7, scale_x=(1, 0.5, 1))
    p.act(picture("butterfly", 70), at, "flap", flight + flaps, idle=_gently)


@page(1, 1)
def leaving_home(p):
    beds = (
        (560, 600, 0.6, WHITE),
        (660, 580, 0.85, PURPLE),
        (930, 570, 1.2, GO),
        (480, 590, 0.45, REWARD),
    )
    p.paint(
        places.sky("#8AD0F7", "#C6E9FB", "#FFF6D8", clouds=((600, 80, 0.55), (930, 300, 0.5))),
        shapes.sun(770, 140, 0.9),
        places.fields(),
        bush(470, 500, 0.7, flowers=WHITE),
        places.old_tree(110),
        props.hive(330, 150, 1.12),
        props.trail("M420 362Q460 380 490 346T526 312", GO),
        [flower(*bed) for bed in beds],
        svg.picture("mushroom", 270, 606, 70, standing=True),
        svg.picture("lady-beetle", 140, 380, 44, rotation=20),
        bush(1010, 660, 1.1, flowers=SHINE),
    )
    p.place(bee("happy", flying=False), (362, 358), scale=0.36)
    empty = props.pail(full=False)
    loop = motions.fly(_LOOP_THE_LOOP, frames=44)
    busy = bee("happy", holding=empty)
    p.act(bee("glad", holding=empty), (620, 270), "buzz", loop, busy=busy, idle=_gently, scale=1.1)
    blooming = props.flower_art(1.25, REWARD, "happy")
    act = p.act(props.flower_art(1.25, REWARD), (800, 612), "magic", _dance(), busy=blooming)
    act.shows(ui.sparkles(110), (0, -175))


def _garden() -> list:
    arch = "M790 500V400A70 70 0 0 1 930 400V500"
    roses = [svg.polar(70, angle, 860, 400) for angle in range(-90, 91, 30)]
    colors = (REWARD, WHITE, PURPLE, GO, RED)
    return [
        [bush(x, 478, 0.8, flowers=SHINE) for x in (740, 860, 980)],
        shapes.fence(680, 790, 510),
        shapes.fence(930, 1060, 510),
        line(arch, PAPER, 16),
        [props.leaf(x, y, 0.3, x * 7) + shapes.blossom(x, y, 1.5, REWARD) for x, y in roses],
        [
            flower(x, 560 + n % 2 * 56, 0.52, colors[n % 5])
            for n, x in enumerate(range(820, 1030, 34))
        ],
    ]


@page(1, 2)
def over_the_river(p):
    river = "M500 404Q420 440 470 480Q500 520 330 580Q230 630 220 768H700Q640 640 680 560Q690 500 560 460Q510 436 540 404Z"
    ripples = "M520 490q12 8 24 0t24 0M400 604q12 8 24 0t24 0M590 590q12 8 24 0t24 0"
    p.paint(
        places.sky(clouds=((440, 70, 0.55), (720, 110, 0.5), (940, 220, 0.6))),
        places.fields(),
        line(river, "#E9DBA6", 14),
        path(river, _WATER),
        line(ripples, WHITE, 4, opacity=0.7),
        tree(190, 570, 1.32, fruit=RED),
        _garden(),
        props.lily_pad(380, 590, 0.9),
        shapes.reeds(292, 606, 0.6),
        props.trail("M210 118Q330 70 400 170T540 220", GO),
    )
    swoop = motions.fly([(0, 0), (120, 30), (180, 110), (70, 70), (0, 0)], frames=46)
    p.act(bee("glad", holding=props.pail(False)), (640, 210), "buzz", swoop, idle=_gently)
    singer = p.act(
        bird(), (120, 200), "birdsong", motions.hop(16, times=3), busy=bird("singing"), scale=0.48
    )
    singer.shows(rising(props.NOTES[:3], 60), (40, -20))
    fall = Motion().tween(6, 18, "in", y=210).key(23, "out", y=180).key(28, "in", y=210)
    p.act(picture("red-apple", 54), (300, 350), "bounce", fall + motions.fade_out(38))
    leap = motions.hop(130, frames=26) + motions.cycle(1, 26, rotation=(0, 50, -50, 0))
    p.act(picture("tropical-fish", 70), (500, 560), "splash", leap).shows(
        rising(props.DROPS, 60), delay=22
    )
    paddle = motions.cycle(1, 44, x=(0, -40, 0)) + motions.sway(8, frames=11, times=4)
    p.act(
        standing("swan", 92), (600, 546), "quack", paddle, idle=partial(motions.bobbing, height=3)
    )
    p.act(
        props.frog(0.7), (380, 592), "frog", motions.hop(70, times=2), busy=props.frog(0.7, "happy")
    )
    _butterfly(p, (880, 270))
    p.act(standing("sunflower", 170), (745, 614), "grow", motions.pulse(0.3, frames=34))


def _rain_cloud(mood: str):
    features = group(faces.drawing(mood), at=(0, -14), scale=0.6)
    return svg.sized(1.35, (-94, -64, 192, 96), shapes.cloud(0, 0, color="#8FA3C2"), features)


@page(1, 3)
def in_the_rain(p):
    roof = "M250 300Q330 130 540 170Q680 200 730 310Q600 250 500 268Q380 300 250 300Z"
    p.paint(
        shapes.band(0, 400, "#8FB4DE", "#BBD8F0", "#E4F2F2"),
        shapes.scatter(16, -10, 30, lambda x, y, size: circle(x, y, 76 * size, "#D5E2F2"), 3),
        places.fields("#B5DCC5", "#9BD395", grass="#7FCB63", flowers=False),
        shapes.scatter(
            46,
            70,
            580,
            lambda x, y, size: line(f"M{x} {y}l-4 {30 * size}", WHITE, 4, opacity=0.6),
            5,
        ),
        [
            props.blades(*clump, "#5FA878")
            for clump in ((60, 520, 1), (980, 520, 0.9), (790, 490, 0.5))
        ],
        shapes.stone(850, 546, 1.5),
    )
    p.place(scenery.rainfall((90, 20, 920, 640)))
    shelter = [
        [
            props.blades(x, 570, size, "#3C8C4A")
            for x, size in ((400, 1.15), (560, 1.1), (480, 1.2))
        ],
        ellipse(480, 566, 210, 34, "#4F9F58"),
        svg.glow(490, 430, 210, "#FFF6C2", 0.95),
        line("M270 590Q220 400 256 298", props.STEM, 14),
        path(roof, gradient("#8FD45E", "#58AB4A")),
        line(
            "M256 296Q480 170 716 298M380 244l30 -52M480 234l50 -42M570 244l50 -20M430 236l40 28",
            "#3F8F45",
            4,
        ),
        props.blades(300, 610, 0.62),
        props.blades(640, 606, 0.55),
    ]
    p.place(svg.art((190, 150, 560, 480), shelter))
    nectar = props.pail(full=True)
    hiding, snug = (bee(mood, False, nectar) for mood in ("worried", "content"))
    hug = p.act(hiding, (480, 444), "buzz", motions.shake(6, times=4), busy=snug, scale=1.2)
    hug.shows(rising(props.HEARTS), (110, 0))
    rumble = p.act(
        _rain_cloud("content"),
        (720, 120),
        "thunder",
        motions.shake(12, times=4),
        busy=_rain_cloud("singing"),
    )
    rumble.shows(
        motions.once(picture("high-voltage", 90), motions.pop() + motions.fade_out(26)), (70, 84)
    )
    drip = Motion().tween(4, 20, "in", y=220) + motions.fade_out(19, 3)
    p.act(picture("droplet", 44), (728, 332), "drip", drip).shows(
        ui.ripple(), (0, 230), 19, scale=(1, 0.3)
    )
    puddle = svg.art(
        (-90, -24, 180, 52),
        ellipse(0, 0, 88, 22, "#A9D6EA"),
        ellipse(0, 0, 40, 9, "none", stroke=WHITE, stroke_width=3),
    )
    p.act(puddle, (770, 584), "splash", motions.pulse(0.15, times=2, frames=14)).shows(
        rising(props.DROPS, 90)
    )
    p.act(
        props.frog(0.95),
        (850, 496),
        "frog",
        motions.hop(90, frames=16, times=2),
        busy=props.frog(0.95, "happy"),
    )
    p.act(
        standing("mushroom", 130),
        (170, 560),
        "boing",
        motions.cycle(1, 12, 3, scale_y=(1, 0.75, 1)),
    )
    crawl = motions.cycle(1, 50, x=(0, -70, 0)) + motions.cycle(1, 10, 5, scale_x=(1, 1.12, 1))
    p.act(standing("snail", 80), (470, 182), "squeak", crawl)
    p.act(picture("lady-beetle", 56), (130, 300), "spin", motions.spin(2, frames=30))


def _rainbow():
    colors = ("#FF8E8E", "#FFBE6B", "#FFE680", "#9BE08A", "#8CCBF7", tint(PURPLE))
    arcs = [line(f"M{-r} 0A{r} {r} 0 0 1 {r} 0", c, 14) for r, c in zip(range(190, 0, -13), colors)]
    return svg.art(
        (-260, -200, 520, 230), arcs, shapes.cloud(-160, 4, 0.75), shapes.cloud(160, 4, 0.75)
    )


def _guest(p, animal, at, scale: float, sound, motion) -> None:
    """Sits with a bowl of honey, and licks its lips."""
    bowl = group(
        ellipse(0, 0, 32, 10, props.HONEY),
        path("M-34 0Q0 14 34 0Q30 32 0 32T-34 0Z", WHITE, stroke=animal.scarf, stroke_width=4),
        at=(0, -62),
        scale=1.15,
    )
    waiting, eating = (
        animals.figure(animal, mood, (6, 6), holding=bowl) for mood in ("glad", "licking")
    )
    act = p.act(waiting, at, sound, motion, busy=eating, scale=scale)
    act.shows(rising(props.HEARTS, 70), (0, -220 * scale))


@page(1, 4)
def honey_party(p):
    cloth = "M210 470H814L900 570H124Z"
    checks = [
        line(f"M{x} 460L{512 + (x - 512) * 1.3:.0f} 580", RED, 26, opacity=0.22)
        for x in range(240, 800, 68)
    ]
    checks += [rect(100, y, 824, 15, RED, opacity=0.22) for y in (480, 512, 544)]
    p.paint(
        places.sky(clouds=()),
        group(places.fields(), at=(0, -30)),
        shapes.band(686, 768, "#7DBB4F"),
        tree(60, 470, 0.95, fruit=GO),
        tree(975, 460, 0.8, "#FFB7C9"),
        path(cloth, PAPER),
        svg.clipped(path(cloth, PAPER), checks),
        props.stump(512, 548, 1.05),
    )
    shine = p.act(
        _rainbow(), (560, 236), "harp", motions.pulse(0.08, frames=36), area=(-110, -200, 220, 84)
    )
    shine.shows(ui.sparkles(120), (0, -90))
    p.act(
        scenery.sun(0.9), (290, 120), "chime", motions.spin(1, frames=40), area=(-64, -64, 128, 128)
    )
    p.act(bird(), (100, 190), "chirp", motions.hop(18, times=3), busy=bird("singing"), scale=0.42)
    _butterfly(p, (860, 200))
    _guest(p, animals.BEAR, (210, 530), 1.08, "gulp", motions.cycle(1, 16, 3, scale_x=(1, 1.1, 1)))
    _guest(p, animals.RABBIT, (372, 520), 0.8, "boing", motions.hop(60, times=3))
    _guest(p, animals.DOG, (640, 516), 0.8, say("汪汪！", "wāng wāng"), _dance(9))
    _guest(p, animals.CAT, (760, 540), 0.76, say("喵！", "miāo"), motions.breathe(0.16, frames=36))
    _guest(p, animals.SQUIRREL, (868, 548), 0.56, "munch", motions.shake(7, times=5))
    pot = p.act(standing("honey-pot", 130), (512, 482), "pour", _dance(12))
    pot.shows(rising(props.STARS, 70), (0, -110))
    invite = say("请吃蜂蜜！", "qǐng chī fēng mì")
    host = bee("glad", holding=props.pail(True))
    p.act(host, (520, 252), invite, motions.hover(70, 20, frames=48), idle=_gently, scale=0.8)
    float_up = motions.cycle(1, 50, y=(0, -60, 0)) + motions.sway(10, frames=25, times=2)
    p.act(picture("balloon", 96), (790, 292), "slide_up", float_up, idle=motions.bobbing)
