"""The review: the eight characters come on with their sounds, as flowers, apples or balloons."""

from content.kit import backdrops, cast, motions, stage, svg, ui
from content.kit.movie import Movie
from content.kit.palette import GO, PAPER, RED, TOOL, WHITE, WOOD, shade, tint
from tools.content.music import effect
from tools.content.scene import Clip, Text, picture, scene

from . import room

# Rows of one, four and three, as the keys step through them.
_PLACES = [(600, 108)]
_PLACES += [(600 + 178 * (column - 1.5), 262) for column in range(4)]
_PLACES += [(600 + 178 * (column - 1), 432) for column in range(3)]
_MASCOT_AT, _SKIP_AT = (140, 700), (924, 672)
_LEAF = "#5DB548"


def _flower(color: str):
    petals = [svg.circle(*svg.polar(58, a), 25, color) for a in range(0, 360, 36)]
    rims = [svg.circle(*svg.polar(58, a), 28, WHITE) for a in range(0, 360, 36)]
    return svg.art(174, rims, petals, svg.circle(0, 0, 61, PAPER))


def _apple(color: str):
    body = "M0 -60C40 -84 84 -56 80 2C78 52 42 86 0 74C-42 86 -78 52 -80 2C-84 -56 -40 -84 0 -60Z"
    return svg.art(
        (-84, -96, 168, 180),
        svg.line("M0 -58Q-2 -78 -10 -88", shade(WOOD), 8),
        svg.path(body, svg.gradient(tint(RED, 0.2), RED), stroke=WHITE, stroke_width=4),
        svg.path("M2 -70Q14 -98 46 -88Q34 -62 2 -70Z", tint(TOOL, 0.45)),
        svg.circle(0, 2, 58, PAPER),
    )


def _balloon(color: str):
    return svg.art(
        (-80, -84, 160, 180),
        svg.polygon([(0, 74), (12, 92), (-12, 92)], shade(color), 3),
        svg.ellipse(
            0, 0, 76, 81, svg.gradient(tint(color, 0.25), color), stroke=WHITE, stroke_width=4
        ),
        svg.circle(0, 0, 60, PAPER),
        svg.line("M-62 -28Q-54 -54 -32 -64", WHITE, 5, opacity=0.8),
    )


def _strands(color: str, width: float, spread: float, foot: float) -> list:
    """A line from each place down to one spot."""
    ways = [
        f"M{x} {y + 60}Q{x} {min(y + 260, 560)} {600 + (x - 600) * spread:.0f} {foot}"
        for x, y in _PLACES
    ]
    return [svg.line(way, color, width) for way in ways]


def _bouquet() -> list:
    leaves = svg.mirrored(svg.path("M10 0Q40 -96 150 -84Q120 0 10 0Z", tint(_LEAF, 0.15)))
    pot = svg.polygon([(-84, 0), (84, 0), (62, 104), (-62, 104)], "#E58A55", 12)
    return [
        _strands(_LEAF, 9, 0.18, 640),
        svg.group(leaves, pot, svg.rect(-98, -14, 196, 34, "#F2A36E", 12), at=(600, 630)),
    ]


def _tree() -> list:
    crown = [(600, 150, 140), (440, 200, 130), (760, 200, 130), (320, 290, 110), (880, 290, 110)]
    crown += [(420, 400, 130), (780, 400, 130), (600, 360, 180)]
    return [
        svg.path("M556 480Q566 640 516 716H684Q634 640 644 480Z", shade(WOOD, 0.15)),
        [svg.circle(x, y + 12, r, shade(_LEAF, 0.18)) for x, y, r in crown],
        [svg.circle(x, y, r, _LEAF) for x, y, r in crown],
        [svg.circle(x - 24, y - 30, r * 0.62, tint(_LEAF, 0.14)) for x, y, r in crown[:5]],
    ]


def _strings() -> list:
    return [_strands(WHITE, 3, 0, 640), svg.picture("drum", 600, 730, 140, standing=True)]


# For each course: the place, what holds the characters up, and what each is written on.
_THEMES = (
    (backdrops.meadow, _bouquet, _flower),
    (backdrops.meadow, _tree, _apple),
    (backdrops.concert, _strings, _balloon),
)


def _item(word, carrier) -> Clip:
    face = Clip()
    face.add(carrier(room.tile_color(word)))
    face.add(Text(word.pinyin, 25, shade(GO, 0.3)), at=(0, -38))
    face.add(Text(word.text, 72, bold=True), at=(0, 14))
    item = Clip(button=True)
    item.add(motions.bobbing(face, 3, 52 + 5 * word.number))
    return item


def review(root, course):
    place, holder, carrier = _THEMES[course.number - 1]
    root.add(place())
    root.add(svg.art(stage.STAGE, holder()), decor=True)
    root.add(motions.hovering(picture(course.cover, 140), 14, 6), at=(340, 640), decor=True)

    film, entrances = Movie(root, captions=False), []
    with film.shot() as shot:
        boy = shot.actor(at=_MASCOT_AT, doing="pointing")
        shot.say("跟我读！", "gēn wǒ dú", by=boy)
        for word in course.words:
            entrances.append(shot.now)
            shot.wait(4)
            shot.say(word.text, word.pinyin, by=boy)
            shot.wait(5)
        cheer = shot.now
        boy.start("cheering")
        shot.play(effect("cheer"))
        shot.wait(20)
        shot.say("真棒！去玩游戏吧！", "zhēn bàng qù wán yóu xì ba", by=boy)
    root.tracks[-1].last = film.end - 1
    root.add(cast.waving(), at=_MASCOT_AT, first=film.end, decor=True)
    root.add(ui.confetti(), at=stage.CENTRE, first=cheer, sync=True, decor=True)

    for index, (word, at, first) in enumerate(zip(course.words, _PLACES, entrances)):
        root.add(_item(word, carrier), name=f"select_{index}_mc", at=at, motion=motions.pop(first))
    to_game = ui.round_button(motions.pulsing(picture("video-game", 92)), 140)
    root.add(to_game, name="skip_btn", at=_SKIP_AT)
    root.stop(film.end)


for offered in room.OFFERED:
    scene(room.path(offered, "ClassroomComAnimation"), offered)(review)
