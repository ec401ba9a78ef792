"""The toy room."""

from content.kit import backdrops, cast, motions, svg, ui
from content.kit.backdrops import furniture
from content.kit.palette import CHEERFUL, GO, LEAVE, PAPER, REWARD, SHINE, TEAL, TOOL
from content.kit.palette import WHITE, shade, tint
from tools.content.scene import Art, Box, Clip, Text, picture, scene, speech

from ..menus.looks import BACK_AT
from . import looks
from .mascot import feats, playing, props
from .mascot.act import FEET, SCALE
from .stories.covers import book
from .toys.icons import icon

speech(
    "$newAllSound",
    "太棒了！你得到了新动作、新故事和新玩具！",
    "tài bàng le nǐ dé dào le xīn dòng zuò xīn gù shi hé xīn wán jù",
)
speech(
    "$haveNoActionSound",
    "这个动作我还不会，先去学新课吧！",
    "zhè ge dòng zuò wǒ hái bú huì xiān qù xué xīn kè ba",
)

_PANEL_X, _PANEL_HOME = 178, -400
# The body spots: where each stands in the normal form, and what it covers from there.
_HAND, _FOOT = (-38, 8, 76, 92), (-38, -15, 76, 74)
_BODY_SPOTS = (
    ((0, 380), (-104, -150, 208, 260)),
    ((0, 520), (-38, -30, 76, 100)),
    ((76, 490), _HAND),
    ((-76, 490), _HAND),
    ((38, 605), _FOOT),
    ((-38, 605), _FOOT),
)


@backdrops.Backdrop
def playroom(decor):
    tent = [
        svg.line("M-26 -290L120 0M26 -290L-120 0", shade(GO, 0.35), 9),
        svg.polygon([(0, -246), (122, -4), (-122, -4)], PAPER, 10),
        svg.path("M-30 -192H30L46 -160H-46ZM-100 -52H100L114 -24H-114Z", REWARD),
        svg.path("M0 -150Q14 -50 52 0H-52Q-14 -50 0 -150Z", shade(TEAL, 0.3)),
        svg.picture("teddy-bear", 0, 4, 78, standing=True),
    ]
    blocks = [
        svg.rect(x, y, 44, 44, color, 7) + svg.star(x + 22, y + 23, 13, WHITE)
        for (x, y), color in zip(((262, 552), (310, 552), (286, 506)), CHEERFUL)
    ]
    for x, y, size in ((384, 180, 84), (424, 136, 70)):
        decor.add(motions.bobbing(picture("balloon", size), 7, size), at=(x, y))
    return [
        furniture.wall("#E6F3FB", "#A9DCD0", lambda x, y: svg.star(x, y, 10, WHITE)),
        furniture.floor(),
        furniture.bunting(4),
        furniture.window(590, 236, "#FFB3C4", size=1.1),
        furniture.shelf(210, 250, "sailboat", "robot", "drum"),
        svg.group(tent, at=(140, 590)),
        blocks,
        svg.picture("locomotive", 930, 756, 96, standing=True),
        svg.picture("puzzle-piece", 846, 736, 44, rotation=20),
        furniture.rug(FEET[0], 650, 250, "#FFD66B"),
    ]


def _sign(label: str, size: float) -> Art:
    return svg.sized(size / 100, 116, props.signs()[label])


def _action_panel(labels, columns: int, size: float, color: str) -> Clip:
    """At x = 0 it stands at the left of the room, over its button."""
    step = size + 10
    rows = [labels[start : start + columns] for start in range(0, len(labels), columns)]
    height = step * len(rows) + 30
    top = 618 - height
    panel, places = Clip(), []
    plate = ui.plate(step * columns + 38, height, color, tint(color, 0.82), 9, 36)
    panel.add(plate, at=(_PANEL_X, top + height / 2))
    for row, members in enumerate(rows):
        left = _PANEL_X - step * (len(members) - 1) / 2
        places += [(left + step * n, top + 12 + step * (row + 0.5)) for n in range(len(members))]
    for number, (label, at) in enumerate(zip(labels, places), 1):
        face = tint(CHEERFUL[number % 6], 0.55)
        panel.add(ui.round_button(_sign(label, size * 0.66), size, face), f"action_mc{number}", at)
    for number, (x, y) in enumerate(places, 1):
        corner = (x + size * 0.36, y - size * 0.36)
        panel.add(looks.new_mark(42), f"new_mc{number}", corner, decor=True, hidden=True)
    return panel


def _portrait(who: cast.Figure) -> Clip:
    head = Clip()
    head.add(cast.Actor(who, "glad", shadow=False).clip(1), at=(0, 96), scale=0.42, mask=_round(50))
    return head


def _round(radius: float) -> Art:
    return svg.art(2 * radius, svg.circle(0, 0, radius, WHITE))


def _earned_actions() -> list[str]:
    """The label of each course's action: every third is a super one."""
    normal, heroic = iter(list(playing.ACTIONS)[3:]), iter(list(feats.ACTIONS)[1:])
    return [next(normal if course % 3 else heroic) for course in looks.COURSES]


def _new_reward() -> Clip:
    window = looks.window(820, 500, "新奖励")
    prizes = (
        ("action_mc", "新动作", TOOL, [_sign(label, 136) for label in _earned_actions()]),
        ("story_mc", "新故事", GO, [book(course) for course in looks.COURSES]),
        ("toy_mc", "新玩具", LEAVE, [icon(course, 160) for course in looks.COURSES]),
    )
    for index, (name, caption, color, faces) in enumerate(prizes):
        card = Clip(button=True)
        card.add(ui.plate(220, 280, color, tint(color, 0.85)))
        card.add(ui.halo(196), at=(0, -28))
        card.add(Text(caption, 42, bold=True), at=(0, 96))
        window.add(card.add_frames(faces, at=(0, -28)), name, (262 + 250 * index, 350))
    window.add(ui.round_button("tick", 96), name="sure_btn", at=(512, 560))
    for x in (190, 834):
        window.add(picture("party-popper", 96), at=(x, 558), flip=x > 512, decor=True)
    window.add(ui.confetti(), at=(512, 384), decor=True)
    return window


@scene("swfs/rewardModule/ToyRoom")
def toy_room(root):
    root.add(playroom())
    root.add(cast.Actor().clip(1), "boy_mc", FEET, scale=SCALE, decor=True)
    root.add(Clip(), "addMc", decor=True)
    for number, ((x, y), area) in enumerate(_BODY_SPOTS, 90):
        spot = Clip(button=True)
        spot.add(Box(area))
        root.add(spot, f"bodyAction_mc{number}", (FEET[0] + x, y))

    away = (_PANEL_HOME, 0)
    root.add(_action_panel(list(playing.ACTIONS), 3, 86, TOOL), "normalAction_mc", away)
    root.add(_action_panel(list(feats.ACTIONS), 2, 124, LEAVE), "superAction_mc", away)
    buttons = (
        ("normal", _portrait(cast.XIAOLI), "小栎", SHINE, (108, 669)),
        ("super", _portrait(cast.SUPER), "超人", LEAVE, (248, 669)),
        ("story", "open-book", "故事", GO, (812, 72)),
        ("toy", "teddy-bear", "玩具", REWARD, (940, 72)),
    )
    for name, face, caption, color, (x, y) in buttons:
        root.add(ui.captioned(face, caption, 104, color), f"{name}_mc", (x, y))
        mark = f"new{name.title()}_mc"
        root.add(looks.new_mark(), mark, (x + 42, y - 38), decor=True, hidden=True)
    root.add(ui.round_button("back"), "back_btn", BACK_AT)
    root.add(_new_reward(), "getNew_mc", hidden=True)
    root.add(looks.tips("怎样得奖励", picture("wrapped-gift", 150)), "tips_mc", hidden=True)
