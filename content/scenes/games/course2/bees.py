"""The bee level: four flowers with a character each, and a soap bubble that takes a bee home."""

from content.kit import cast, motions, shapes, svg, ui
from content.kit.palette import GO, INK, LEAVE, PAPER, PURPLE, REWARD, SHINE, WHITE, shade, tint
from content.kit.storybook import places, props
from content.kit.storybook.fliers import bee, bird
from tools.content.music import effect
from tools.content.scene import Clip, Motion, Text

from .pieces import WORDS, add_controls, painting, performer

FLOWERS = [(338 + 190 * slot, 500 + 30 * (slot % 2)) for slot in range(4)]
BEES = [(x, y - 210) for x, y in FLOWERS]
BOY_AT = (120, 730)
_COLORS = (REWARD, GO, PURPLE, LEAVE)
_HIVE_DOOR = (196, 290)
_LIPS = (BOY_AT[0] + 76, BOY_AT[1] - 176)
_BIRD_Y = 300
_BEE_SCALE, _BUBBLE = 0.66, 176
_PUFF, _LET_GO, _ARRIVED = 6, 14, 28  # frames of blowing a bubble


def garden() -> Clip:
    crown = ((-10, 170, 90), (40, 50, 120), (170, 20, 96), (270, -20, 70))
    return painting(
        places.sky(clouds=((470, 170, 0.55), (900, 180, 0.65))),
        places.fields(),
        shapes.cottage(1000, 452, 0.42),
        shapes.fence(200, 1040, 520, "#F3DDB5"),
        shapes.shadow(30, 590, 110),
        svg.path("M-10 596V100H56V480Q58 560 110 590Z", shapes.BARK),
        svg.line("M40 190Q110 130 240 124", shapes.BARK, 20),
        places.foliage(crown),
        props.hive(172, 136, 0.8),
        [props.blades(x, 790, 0.42) for x in (260, 440, 620, 810, 1000)],
        [
            props.flower(x, 770, 0.42, color)
            for x, color in ((250, WHITE), (432, SHINE), (624, WHITE), (812, SHINE), (996, WHITE))
        ],
    )


def soap_bubble(size: float = _BUBBLE):
    sheen = svg.radial((WHITE, 0.05), ("#CFF3FF", 0.15), ("#E6C8FF", 0.6))
    return svg.sized(
        size / 100,
        102,
        svg.circle(0, 0, 49, sheen, stroke=WHITE, stroke_width=2),
        svg.line("M-38 -14Q-32 -34 -12 -39", WHITE, 5),
        svg.line("M42 8Q38 32 16 40", tint(REWARD, 0.3), 3),
        svg.line("M-30 31Q-20 40 -6 42", tint(SHINE, 0.3), 3),
    )


def wand():
    ring = svg.circle(12, -46, 17, "#DFF6FF", stroke=REWARD, stroke_width=6)
    return svg.art((-8, -68, 42, 82), svg.line("M-2 8L8 -30", REWARD, 7), ring)


def blossom(slot: int):
    color = _COLORS[slot % len(_COLORS)]
    petals = [
        svg.group(svg.ellipse(0, -64, 23, 27, fill), rotation=angle + turn)
        for fill, turn in ((shade(color, 0.1), 18), (tint(color, 0.15), 0))
        for angle in range(0, 360, 36)
    ]
    return svg.art(184, petals, svg.circle(0, 0, 62, PAPER, stroke=SHINE, stroke_width=6))


def stem():
    leaves = props.leaf(3, 190, 0.75, 55), props.leaf(3, 165, 0.65, -55)
    foot = shapes.shadow(0, 206, 44)
    return svg.art((-76, 0, 156, 220), foot, svg.line("M0 10Q10 110 0 204", props.STEM, 12), leaves)


def character(word) -> Text:
    return Text(word.text, 88, INK, bold=True)


def _flower(slot: int) -> Clip:
    right, right_end, wrong, wrong_end = 2, 16, 17, 33
    clip = Clip(button=True)
    clip.add(stem())
    clip.add(ui.halo(290), first=right, last=right_end, motion=motions.pop(right), decor=True)
    grown = Motion().tween(right, right_end, "back_out", scale=1.14).key(wrong, "hold", scale=1)
    drooped = motions.shake(9, wrong) + Motion().tween(wrong + 6, wrong_end, scale=0.76)
    faces = (motions.once(character(word), motions.pop(1)) for word in WORDS)
    clip.add(blossom(slot), motion=grown + drooped)
    clip.add(Clip().add_frames(faces), "word_mc", motion=grown + drooped)
    clip.label("normal", 1).label("right", right).label("rightEnded", right_end)
    return clip.label("wrong", wrong).label("wrongEnded", wrong_end).stop(1)


def blowing(slot: int) -> Clip:
    """The boy, about his feet, blows a bubble that reaches a bee on the last frame."""
    boy = cast.Actor().hold("right", wand()).pose(1, right=60, right_elbow=40)
    boy.pose(_PUFF, right_hand=(56, -126), turn=1, body=-4, face="blowing")
    boy.pose(_LET_GO, body=6).pose(_ARRIVED, right=60, right_elbow=40, body=0, turn=0)
    boy.face(_LET_GO + 2, "glad")
    clip = Clip(_ARRIVED)
    clip.add(boy.clip())
    start, end = ((x - BOY_AT[0], y - BOY_AT[1]) for x, y in (_LIPS, BEES[slot]))
    over = (start[0] + (end[0] - start[0]) * 0.35, end[1] + 70)
    swelling = Motion().key(_PUFF, scale=0.1).key(_LET_GO, scale=0.45).key(_ARRIVED, scale=1)
    flight = motions.fly([start, over, end], _LET_GO, _ARRIVED - _LET_GO)
    clip.add(soap_bubble(), first=_PUFF, motion=swelling + flight)
    return clip.effect(effect("bubble"), _PUFF)


def blower() -> Clip:
    """The boy waits with his wand."""
    boy = cast.Actor().hold("right", wand()).pose(1, right=60, right_elbow=40)
    return boy.pose(48, right=68, head=3).pose(96, right=60, head=0).clip()


def small_bee(mood: str = "smile", scale: float = _BEE_SCALE) -> Clip:
    """It looks to the left, where its home is."""
    clip = Clip()
    clip.add(bee(mood), scale=scale, flip=True)
    return clip


def waiting_bee(slot: int) -> Clip:
    return motions.hovering(small_bee(), 12, 8, 80 + 12 * slot)


def rider() -> Clip:
    """A bee in its bubble."""
    clip = Clip()
    clip.add(small_bee("happy"), at=(-4, 4))
    clip.add(soap_bubble())
    return clip


def ride_home(slot: int) -> Clip:
    """About the bee's place. The bubble bursts at the hive's door."""
    sets_off, home = 9, 32
    door = (_HIVE_DOOR[0] - BEES[slot][0], _HIVE_DOOR[1] - BEES[slot][1])
    wobble = motions.cycle(1, sets_off - 1, scale_x=(1, 1.12, 1), scale_y=(1, 0.9, 1))
    way = motions.fly([(0, 0), (door[0] / 2, -100), door], sets_off, home - sets_off)
    clip = Clip(home + 4)
    clip.add(rider(), last=home, motion=(wobble + way).tween(sets_off, home, "in", scale=0.3))
    burst = Motion().key(home, scale=0.6).key(home + 4, "out", scale=1.4)
    clip.add(soap_bubble(90), at=door, first=home, motion=burst + motions.fade_out(home, 4))
    return clip.effect(effect("pop"), home)


def stay_behind() -> Clip:
    """About the bee's place. The bubble bursts before it sets off, and the bee wonders, and goes."""
    bursts, gone = 9, 36
    wobble = motions.cycle(1, bursts - 1, scale_x=(1, 1.12, 1), scale_y=(1, 0.9, 1))
    clip = Clip(gone)
    wonder = motions.shake(8, bursts + 2, 12, 2) + motions.fade_out(gone - 8, 8)
    clip.add(small_bee(), at=(-4, 4), motion=wonder)
    clip.add(soap_bubble(), last=bursts, motion=wobble)
    burst = Motion().key(bursts, scale=1).key(bursts + 4, "out", scale=1.4)
    clip.add(
        soap_bubble(), first=bursts, last=bursts + 4, motion=burst + motions.fade_out(bursts, 4)
    )
    return clip.effect(effect("pop"), bursts)


def visit(right: bool) -> Clip:
    """The bird swoops down from above the stage, cheers or wonders, and is off again."""
    down, up, gone = 9, 32, 40
    swoop = motions.slide_in((-90, -460), 1, down) + motions.slide_out((90, -460), up, gone - up)
    clip = Clip(gone)
    if right:
        clip.add(bird("happy", True), scale=0.9, motion=swoop + motions.hop(26, down + 1, 10, 2))
        clip.add(ui.sparkles(150), first=down)
        clip.add(props.rising(props.HEARTS), at=(70, -40), first=down)
        return clip.effect(effect("chirp"), down)
    clip.add(bird("smile", True), scale=0.9, motion=swoop + motions.sway(12, down, 12, 2))
    clip.add(ui.title("?", 84, GO), at=(84, -76), first=down, last=up, motion=motions.pop(down))
    return clip


def _bird() -> Clip:
    out_of_sight = Clip()
    out_of_sight.add(bird(), at=(0, -460))
    return performer(out_of_sight, {"right": visit(True), "wrong": visit(False)})


def hive_keeper() -> Clip:
    clip = Clip()
    clip.add(motions.hovering(small_bee("glad", 0.3), 30, 14), at=(130, 370))
    return clip


def add_questions(root: Clip, **frames) -> None:
    root.add(garden(), **frames)
    root.add(hive_keeper(), "bee_mc", decor=True, **frames)
    flowers = Clip()
    root.add(flowers, "wordsContainer_sp", **frames)
    for slot, at in enumerate(FLOWERS):
        flowers.add(_flower(slot), f"word{slot}_mc", at)
        arriving = motions.once(waiting_bee(slot), motions.appear(1))
        acts = {"beShooted": ride_home(slot), "beMissed": stay_behind()}
        endings = {"beShooted": "beShootEnded", "beMissed": "beMissEnded"}
        flier = performer(arriving, acts, endings)
        root.add(flier, f"bee{slot}_mc", BEES[slot], decor=True, **frames)
    shots = {f"shoot{slot}": blowing(slot) for slot in range(len(FLOWERS))}
    root.add(performer(blower(), shots), "QV_mc", BOY_AT, decor=True, **frames)
    add_controls(root, svg.picture("honey-pot", 0, 0, 44), **frames)
    root.add(_bird(), "QW_mc", (FLOWERS[0][0], _BIRD_Y), decor=True, **frames)
