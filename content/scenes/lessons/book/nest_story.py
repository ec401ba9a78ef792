"""The pages of 小鸟搭窝."""

from content.kit import cast, motions, scenery, shapes, svg, ui
from content.kit.palette import GO, PURPLE, RED, REWARD, SHINE, WHITE
from content.kit.shapes import band, bush, tree
from content.kit.storybook import animals, faces, places, props
from content.kit.storybook.fliers import bird
from content.kit.storybook.props import flower, leaf, rising, standing, twig
from content.kit.svg import circle, ellipse, glow, gradient, group, line, path
from tools.content.scene import Clip, picture
from tools.content.voice import say

from .page import CHILD_AREA, page

_AUTUMN = ("#F2A03A", RED, SHINE, "#7CC24A")


def _daydream() -> Clip:
    puffs = ((-84, 6, 62), (84, 6, 62), (-36, -40, 62), (42, -40, 60), (-34, 44, 56), (40, 44, 56))
    puffs += ((-160, 84, 16), (-192, 106, 10))
    clip = Clip()
    clip.bounds = (-150, -104, 300, 208)
    rims = [circle(x, y, r + 4, "#9CD3F2") for x, y, r in puffs]
    clip.add(svg.art((-210, -108, 364, 232), rims, [circle(*puff, WHITE) for puff in puffs]))
    clip.add(props.nest(0.92), at=(0, -18))
    return clip


@page(2, 1)
def a_plan(p):
    blossoms = ((60, 150), (150, 120), (240, 70), (330, 76), (440, 30), (620, 350), (262, 470))
    p.paint(
        places.sky(clouds=((620, 70, 0.5), (960, 340, 0.5))),
        places.fields(),
        shapes.cottage(800, 470, 0.62),
        tree(920, 480, 0.5, "#FFB7C9"),
        bush(690, 490, 0.6, flowers=WHITE),
        places.old_tree(400),
        [shapes.blossom(x, y, 1.6, "#FFC2D1") for x, y in blossoms],
        [
            flower(x, 614, size, color)
            for x, size, color in (
                (600, 0.5, WHITE),
                (690, 0.62, REWARD),
                (770, 0.5, PURPLE),
                (850, 0.6, GO),
            )
        ],
        svg.picture("mushroom", 300, 606, 64, standing=True),
        svg.picture("bug", 118, 300, 64, rotation=70),
    )
    singer = p.act(
        bird("glad"),
        (400, 290),
        "birdsong",
        motions.hop(36, times=3),
        busy=bird("happy", True),
        scale=1.45,
    )
    singer.shows(rising(props.NOTES), (90, -70))
    dream = p.act(
        _daydream(),
        (760, 216),
        "magic",
        motions.pulse(0.12, frames=18, times=2),
        idle=motions.bobbing,
    )
    dream.shows(ui.sparkles(150))


@page(2, 2)
def eastwards(p):
    rays = [
        path(f"M0 0L{a - 60} -520H{a + 60}Z", WHITE, opacity=0.18)
        for a in (-900, -520, -220, 40, 300)
    ]
    fallen = ((400, 590, 0.9, 8), (470, 560, 0.8, -14), (530, 596, 1, 170), (450, 576, 0.8, 30))
    p.paint(
        places.sky("#9AD4F7", "#FFE3C2", "#FFD27A", clouds=((300, 110, 0.6), (690, 90, 0.5))),
        group(rays, at=(820, 330)),
        shapes.sun(820, 262, 1.6),
        places.fields("#D5E6A8", "#B5DB82"),
        [shapes.pine(*place) for place in ((50, 500, 1.3), (170, 480, 0.9), (270, 470, 0.55))],
        shapes.fence(720, 1040, 570, "#E9C38C"),
        props.stump(250, 596),
        [twig(*place) for place in fallen],
        props.trail("M110 190Q190 130 250 210T370 270"),
        bush(1010, 660, 1.1, flowers=WHITE),
    )
    p.place(props.signpost("东", rightwards=True), (640, 590))
    carrier = bird("smile", True, twig(34, 16, 1, 8))
    swoop = motions.fly([(0, 0), (90, -60), (150, 0), (60, 50), (0, 0)], frames=44)
    p.act(carrier, (470, 250), "flap", swoop, idle=motions.bobbing, scale=1.3)
    crow = say("喔喔喔！", "wō wō wō")
    stretch = motions.cycle(1, 14, 3, scale_y=(1, 1.18, 1), rotation=(0, 8, 0))
    p.act(standing("rooster", 130), (840, 500), crow, stretch).shows(
        rising(props.NOTES[:3]), (-50, -120)
    )


def _leaves(count: int = 8) -> list:
    return [svg.art(56, leaf(0, 20, 0.42, 50 * n % 90 - 45, _AUTUMN[n % 4])) for n in range(count)]


@page(2, 3)
def westwards(p):
    p.paint(
        band(0, 420, "#B793D8", "#FFA9A0", "#FFC58A", "#FFE9A8"),
        glow(190, 320, 260, "#FFF6C2", 0.9),
        circle(190, 310, 88, gradient("#FFD86B", "#FF7F4A")),
        group(faces.drawing("content"), at=(190, 280)),
        shapes.cloud(400, 100, 0.7, "#FFE3D0"),
        shapes.cloud(90, 190, 0.45, "#FFD9C7"),
        places.fields("#E5A98F", "#C4B56E", grass="#A9BC55", flowers=False),
        tree(700, 480, 0.62, "#F2C14A"),
        tree(880, 560, 1.3, "#F0923A"),
        props.trail("M780 170Q720 110 660 190T570 250"),
        shapes.scatter(
            20, 500, 610, lambda x, y, size: leaf(x, y, size * 0.32, x * 13, _AUTUMN[x % 4]), 7
        ),
        svg.picture("hedgehog", 480, 600, 96, standing=True),
    )
    p.place(props.signpost("西", rightwards=False), (300, 596))
    p.place(scenery.shower(_leaves(3), (700, 330, 280, 330), 4, 130, -60))
    carrier = bird("smile", True, leaf(8, 8, 0.85, 112))
    swoop = motions.fly([(0, 0), (-70, 50), (-130, -20), (-50, -70), (0, 0)], frames=44)
    p.act(carrier, (500, 260), "chirp", swoop, idle=motions.bobbing, scale=1.3, flip=True)
    heap = [
        leaf(n * 23 % 120 - 60, -(n % 3) * 14, 0.62, n * 47 % 150 - 75, _AUTUMN[n % 4])
        for n in range(14)
    ][::-1]
    pile = p.act(
        svg.art((-125, -95, 250, 110), heap), (700, 596), "rustle", motions.shake(8, times=4)
    )
    pile.shows(rising(_leaves(), 220, 280), (0, -50))


def _wind(mood: str):
    features = group(faces.drawing(mood), ellipse(6, 26, 8, 9, "#5B6E94"), at=(22, -16), scale=0.72)
    return svg.sized(1.7, (-94, -64, 192, 96), shapes.cloud(0, 0, color="#EDF3FB"), features)


@page(2, 4)
def the_gale(p):
    gusts = "M290 310Q380 330 470 310M130 380H420a26 26 0 1 1 -24 38M390 190H560a26 26 0 1 0 -24 -36M390 256H620a22 22 0 1 1 -20 32"
    blown = ((480, 130, 70), (640, 90, 120), (560, 470, 40), (330, 450, 100), (760, 130, 60))
    p.paint(
        band(0, 480, "#8499C0", "#AFC3DC", "#DCE6E0"),
        [shapes.cloud(*place, "#9FB1CF") for place in ((560, 60, 1.1), (900, 170, 0.9))],
        places.fields("#AFCFBF", "#92C290", grass="#76BA5E", flowers=False),
        group(tree(0, 0, 1.25, "#58AB4A"), at=(500, 580), rotation=17),
        [group(props.blades(0, 0, 0.32), at=(x, 612), rotation=32) for x in (150, 270, 640, 930)],
        group(flower(0, 0, 0.55, REWARD, "startled"), at=(330, 600), rotation=34),
        line(gusts, WHITE, 8, opacity=0.85),
        [leaf(x, y, 0.42, turn, _AUTUMN[x % 3]) for x, y, turn in blown],
        twig(900, 370, 0.6, 40),
        twig(740, 580, 0.7, -20),
        line("M670 330Q720 340 750 380M700 310Q760 320 790 370", WHITE, 5),
    )
    p.place(motions.bobbing(bird("startled", True), 10, 24), (860, 230), scale=0.95, flip=True)
    wind = p.act(
        _wind("blowing"),
        (210, 240),
        "wind",
        motions.pulse(0.14, frames=24, times=2),
        idle=motions.bobbing,
    )
    gust = motions.slide_out((420, 60), frames=36, ease="out") + motions.fade_out(26, 10)
    wind.shows(motions.once(picture("gust", 190), gust), (170, 40))
    tumble = motions.spin(1, frames=32) + motions.hop(70, frames=32)
    nest = p.act(
        props.nest(0.85),
        (790, 450),
        "slide_down",
        tumble,
        idle=motions.swaying,
        rotation=32,
        area=(-110, -80, 210, 180),
    )
    nest.shows(rising(_leaves(5), -110, 220))


def _gatherer(gesture: str, face: str) -> Clip:
    bundle = [twig(0, 0, 0.95, turn) for turn in (-70, -54, -40)]
    return cast.loop(gesture, face=face, right=svg.art(170, bundle, line("M-9 -8L9 8", RED, 9)))


@page(2, 5)
def friends_help(p):
    p.paint(
        places.sky(clouds=((170, 190, 0.6), (660, 60, 0.5))),
        places.fields(),
        tree(600, 480, 1.1, fruit=RED),
        bush(90, 490, 0.9, flowers=WHITE),
        shapes.fence(680, 1040, 486, "#E9C38C"),
        props.stump(520, 596, 1.25),
        twig(380, 596, 0.6, 10),
        twig(130, 590, 0.6, -12),
        leaf(620, 600, 0.4, 70),
    )
    p.act(
        _gatherer("idle", "glad"),
        (250, 600),
        say("给你树枝！", "gěi nǐ shù zhī"),
        busy=_gatherer("cheering", "happy"),
        area=CHILD_AREA,
    )
    basket = (
        props.wool(-78, -80, 0.8) + svg.picture("basket", -78, -46, 96) + props.wool(-78, -66, 0.72)
    )
    lamb, bleating = (
        animals.figure(animals.LAMB, mood, (98, 24), holding=basket) for mood in ("smile", "happy")
    )
    gift = p.act(
        lamb,
        (810, 600),
        say("咩，咩！", "miē miē"),
        motions.hop(30, times=3),
        busy=bleating,
        area=(-126, -230, 200, 230),
        scale=1.2,
    )
    gift.shows(rising([svg.art(64, props.wool(0, 0, 0.5))] * 3, 120, 220), (-90, -120))
    p.act(props.nest(0.78), (520, 470), "rustle", motions.sway(10, frames=12, times=3)).shows(
        ui.sparkles(110)
    )
    thanks = p.act(
        bird("glad", True),
        (400, 200),
        say("谢谢你们！", "xiè xie nǐ men"),
        motions.hover(50, 20, frames=48),
        busy=bird("happy", True),
        idle=motions.bobbing,
        scale=0.9,
    )
    thanks.shows(rising(props.HEARTS), (0, -70))
    p.act(
        scenery.sun(0.8), (900, 210), "chime", motions.spin(1, frames=40), area=(-60, -60, 120, 120)
    )


def _asleep() -> Clip:
    """The bird, tucked into its nest."""
    clip = Clip()
    clip.bounds = (-122, -110, 244, 190)
    clip.add(
        svg.art(
            (-122, -50, 244, 90),
            props.nest_back(),
            props.wool(-62, -10, 0.8),
            props.wool(62, -10, 0.8),
        )
    )
    clip.add(motions.bobbing(bird("content"), 2.5, 96), at=(0, -26), scale=0.9)
    quilt = [props.wool(x, y, 0.62) for x, y in ((-70, 8), (70, 8), (-26, 18), (26, 18))]
    clip.add(svg.art((-122, -24, 244, 106), quilt, props.nest_front()))
    return clip


@page(2, 6)
def good_night(p):
    dark = "#2F7468"
    p.paint(
        band(0, 480, "#232C66", "#3D4C96", "#7B78BE"),
        shapes.scatter(
            46, 10, 320, lambda x, y, size: circle(x, y, 2 * size, WHITE, opacity=0.7), 2
        ),
        places.fields("#535FA3", "#3F6690", grass="#3F8578", flowers=False),
        glow(770, 430, 110, SHINE, 0.3),
        shapes.cottage(770, 480, 0.62, "#C9C3DD", "#7A5586", "#FFE07A"),
        shapes.pine(920, 490, 0.7, dark),
        glow(420, 320, 260, "#FFF3B0", 0.35),
        places.old_tree(450, dark, "#6E5148"),
        ellipse(112, 290, 52, 66, "#3A2A2E"),
    )
    p.place(ui.twinkles(420, 240, 6, "#FFF3B0"), (700, 190))
    dreams = [ui.title("z", size, "#FFF3B0", "#3D4C96") for size in (36, 48, 60)]
    sleeper = p.act(_asleep(), (420, 350), "snore", motions.sway(4, frames=30, times=2), scale=1.5)
    sleeper.shows(rising(dreams, 90), (150, -110))
    moon = svg.art(
        240,
        glow(0, 0, 120, "#FFF3B0", 0.6),
        circle(0, 0, 66, "#FFEB99"),
        group(faces.drawing("content"), at=(0, -6), scale=0.9),
    )
    rocking = p.act(
        moon,
        (740, 170),
        "music_box",
        motions.sway(16, frames=30, times=2),
        area=(-70, -70, 140, 140),
    )
    rocking.shows(rising(props.STARS, -110, 220), (0, 50))
    p.act(standing("owl", 100), (112, 346), "cuckoo", motions.sway(12, frames=20, times=2))
    swarm = ((-50, 10), (-10, -26), (20, 20), (56, -12))
    lights = [
        glow(x, y, 24, "#E4FF8A", 0.9)
        + ellipse(x - 3, y - 7, 6, 3, WHITE)
        + circle(x, y, 5, "#F6FFC2")
        for x, y in swarm
    ]
    whirl = motions.fly([(0, 0), (70, -70), (140, 0), (60, 30), (0, 0)], frames=50)
    p.act(svg.art((-76, -52, 158, 98), lights), (650, 550), "cricket", whirl, idle=motions.hovering)
