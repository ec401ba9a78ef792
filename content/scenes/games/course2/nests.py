"""The nest level: a tree full of nests, and eggs that bear half a phrase each."""

from content.kit import cast, motions, shapes, svg, ui
from content.kit.palette import GO, INK, PAPER, SHINE, WHITE, WOOD, shade, tint
from content.kit.shapes import BARK
from content.kit.storybook import places, props
from content.kit.storybook.fliers import bee, bird
from tools.content.music import effect
from tools.content.scene import Clip, Motion, Text, picture

from .pieces import WORDS, add_controls, color_of, painting, performer

_BOUGHS = (218, 362, 506)  # the height of each row of nests
NESTS = [
    (112 + 160 * column, y - round(3 * abs(column - 2.5) ** 2))
    for y in _BOUGHS
    for column in range(6)
]
OPTIONS = [(317 + 130 * slot, 682) for slot in range(4)]
CHILD_AT, BEE_AT = (118, 756), (900, 668)
CHILD_SCALE = 0.62
_SHELL = "M0 -50C24 -50 40 -14 40 12C40 36 24 50 0 50C-24 50 -40 36 -40 12C-40 -14 -24 -50 0 -50Z"
_NEST_SCALE, _EGG_SCALE = 0.68, 0.92
_EGGS = ((-38, -26), (38, -26))  # in a nest
_REACTION = 40  # frames


def _bough(y: float) -> list:
    limb = f"M500 {y + 44}Q250 {y + 40} 22 {y + 4}Q230 {y + 66} 500 {y + 84}Z"
    sprays = [props.leaf(x, y + down, 0.36, -140, "#4E9F45") for x, down in ((44, 12), (200, 44))]
    half = [svg.line(limb, BARK, 8, BARK), sprays]
    return [half, svg.group(half, at=(1024, 0), flip=True)]


def tree() -> Clip:
    puffs = [(x, 190 + abs(x - 512) / 7, 130) for x in (110, 914, 270, 754, 430, 594)]
    puffs += [(x, y, 118) for y in (350, 450) for x in (90, 934, 260, 764, 430, 594)]
    trunk = "M410 650Q470 620 470 520L490 150Q512 120 534 150L554 520Q554 620 614 650Z"
    return painting(
        places.sky(clouds=((210, 60, 0.5), (800, 50, 0.45))),
        shapes.band(480, 600, places.DAY[-1]),
        svg.group(places.fields(), at=(0, 130)),
        places.foliage(puffs[::-1], "#8FD06A"),
        svg.path(trunk, svg.gradient(tint(BARK, 0.1), BARK, across=True)),
        [_bough(y) for y in _BOUGHS],
        svg.line("M500 440v70M524 300v60M528 560v40", shade(BARK, 0.18), 5),
    )


def tray():
    return ui.plate(570, 138, WOOD, tint(WOOD, 0.55), 9, 44)


def other_half(word) -> str:
    return word.phrase.text.replace(word.text, "", 1)


def _shell(rim: str = WOOD) -> str:
    return svg.line(_SHELL, rim, 4, svg.gradient(WHITE, PAPER, tint(SHINE, 0.65)))


def egg(text: str, scale: float = 1, rim: str = WOOD) -> Clip:
    clip = Clip()
    clip.add(svg.sized(scale, (-43, -53, 86, 106), _shell(rim)))
    clip.add(Text(text, round(60 * scale), INK, bold=True), at=(0, 3 * scale))
    return clip


def _gap() -> Clip:
    dashes = svg.line(_SHELL, WHITE, 5, stroke_dasharray="9 10")
    clip = Clip()
    clip.add(svg.sized(_EGG_SCALE, (-44, -54, 88, 108), svg.path(_SHELL, INK, opacity=0.4), dashes))
    clip.add(motions.pulsing(Text("?", 52, WHITE, bold=True)))
    return clip


def empty_nest():
    return props.nest(0.42)


def full_nest(word, lacking: str | None = None) -> Clip:
    """The word's phrase, an egg to a character, with a gap for the one that it lacks."""
    clip = Clip()
    clip.add(props.nest(_NEST_SCALE), at=(0, 10))
    for text, at in zip(word.phrase.text, _EGGS):
        clip.add(
            _gap() if text == lacking else egg(text, _EGG_SCALE, WOOD if lacking else GO), at=at
        )
    clip.add(svg.sized(_NEST_SCALE, (-122, -12, 244, 94), props.nest_front()), at=(0, 10))
    return clip


def solved_nest(word) -> Clip:
    """The whole phrase, with its picture."""
    clip = full_nest(word)
    clip.add(svg.art(62, svg.circle(0, 0, 28, PAPER, stroke=SHINE, stroke_width=4)), at=(0, 46))
    clip.add(picture(word.picture, 44), at=(0, 46))
    return clip


def gap_in(nest: int, word, lacking: str) -> tuple[float, float]:
    """Where on the stage the missing egg belongs."""
    x, y = _EGGS[word.phrase.text.index(lacking)]
    return NESTS[nest][0] + x, NESTS[nest][1] + y


def _nests() -> Clip:
    """One nest in all its states."""
    clip = Clip(button=True).label("normal", 1).stop(1)
    clip.add(empty_nest(), at=(0, 18), last=1)
    states = (
        ("empty0", "word_mc", [full_nest(word, other_half(word)) for word in WORDS]),
        ("empty1", "word_mc", [full_nest(word, word.text) for word in WORDS]),
        ("result", "result_mc", [solved_nest(word) for word in WORDS]),
    )
    for frame, (label, name, looks) in enumerate(states, 2):
        entrance = motions.pulse(0.25, frames=16) if label == "result" else motions.pop(1)
        faces = Clip().add_frames(motions.once(look, entrance) for look in looks)
        clip.label(label, frame).add(faces, name, first=frame, last=frame)
    return clip


def option_egg(text: str, slot: int) -> Clip:
    return egg(text, 1.1, color_of(slot))


def _option(slot: int) -> Clip:
    halves = [word.text for word in WORDS] + [other_half(word) for word in WORDS]
    eggs = (motions.once(option_egg(text, slot), motions.pop(1)) for text in halves)
    clip = Clip(button=True)
    clip.add(ui.halo(220), at=(0, -30), first=2, decor=True)
    clip.add(Clip().add_frames(eggs), "word_mc", motion=Motion().tween(1, 2, y=-30, scale=1.18))
    return clip.stop(1)


def light() -> Clip:
    clip = Clip()
    clip.add(ui.sparkles(150), at=(0, -10), first=2, sync=True)
    clip.add(props.rising(props.STARS), at=(0, -70), first=2, sync=True)
    return clip.effect(effect("magic"), 3).stop(1).reach(26)


def _child(who: cast.Figure) -> Clip:
    def reaction(gesture: str) -> Clip:
        return cast.Actor(who).do(gesture, 2, _REACTION - 7).rest(_REACTION).clip()

    return performer(cast.idle(who), {"right": reaction("cheering"), "wrong": reaction("thinking")})


def friend(mood: str = "smile") -> Clip:
    clip = Clip()
    clip.add(bee(mood), scale=0.72, flip=True)
    return clip


def _bee() -> Clip:
    right, wrong = Clip(_REACTION), Clip(_REACTION)
    loop = motions.fly([(0, 0), (-50, -50), (0, -90), (50, -50), (0, 0)], 2, 30)
    right.add(friend("happy"), motion=loop + motions.spin(1, 2, 30))
    right.add(props.rising(props.HEARTS), at=(0, -30), first=4)
    wrong.add(friend("worried"), motion=motions.shake(12, 2, 12, 3))
    return performer(motions.bobbing(friend()), {"right": right, "wrong": wrong})


def perched_bird() -> Clip:
    clip = Clip()
    clip.add(motions.hopping(bird("glad"), 14, 68), at=(210, 76), scale=0.55)
    return clip


def add_questions(root: Clip, **frames) -> None:
    root.add(tree(), **frames)
    root.add(perched_bird(), decor=True, **frames)
    root.add(tray(), at=(512, OPTIONS[0][1]), decor=True, **frames)
    child = {"at": CHILD_AT, "scale": CHILD_SCALE, "decor": True} | frames
    root.add(_child(cast.XIAOLI), "QV_mc", **child)
    root.add(_child(cast.BERRY), "QZ_mc", hidden=True, **child)
    pieces, nest = Clip(), _nests()
    for number, at in enumerate(NESTS):
        pieces.add(nest, f"nest{number}_mc", at)
    for slot, at in enumerate(OPTIONS):
        pieces.add(_option(slot), f"op{slot}_mc", at)
    root.add(pieces, "wordsContainer_sp", **frames)
    root.add(_bee(), "bee_mc", BEE_AT, decor=True, **frames)
    root.add(light(), "flashLightMovie", decor=True, hidden=True, **frames)
    add_controls(root, svg.picture("hatching-chick", 0, 0, 46), **frames)
