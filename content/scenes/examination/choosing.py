"""The screen on which the words are chosen."""

from content.kit import backdrops, cast, motions, svg, ui
from content.kit.palette import GO, INK, LEAVE, PAPER, TOOL, WHITE, WOOD, tint
from tools.content.curriculum import courses
from tools.content.scene import Clip, Text, picture
from tools.content.voice import say

from . import SEA, fish, part, pieces

_TILE, _PITCH = 132, 156
_WORDS_AT = (180, 404)  # the middle of the first tile


def _ticks(*chosen: bool):
    """Four little tiles, as a picture of what a button does to the choice."""
    tiles = []
    for index, on in enumerate(chosen):
        x, y = index % 2 * 26 - 24, index // 2 * 26 - 24
        tiles.append(svg.rect(x, y, 22, 22, TOOL if on else WHITE, 5, stroke=WHITE, stroke_width=2))
        tiles.append(svg.line(f"M{x + 5} {y + 11}l5 5l7 -10", WHITE, 3.5) if on else "")
    return svg.art(54, tiles)


def _tool(face, caption: str) -> Clip:
    button = ui.round_button(face, 84, LEAVE)
    button.add(ui.title(caption, 28), at=(92, 0))
    return button


def _count() -> Clip:
    """It is there only when there are words to choose, so it also says what to do."""
    clip = pieces.number(58, places=3)
    clip.add(ui.title("已选", 28), at=(0, -54))
    line = say("选好字，就去找小鱼吧！", "xuǎn hǎo zì jiù qù zhǎo xiǎo yú ba")
    return clip.stop(clip.narrate(line, 16))


@part("chooseWordView")
def choose_word_view():
    root = Clip()
    root.add(backdrops.beach())
    root.add(ui.title("测一测", 60), at=(512, 58), decor=True)
    root.add(ui.panel(700, 520, SEA), at=(414, 390), decor=True)
    root.add(
        svg.art(
            (90, 306, 650, 8), svg.line("M100 310H730", tint(WOOD, 0.5), 3, stroke_dasharray="2 10")
        ),
        decor=True,
    )
    names = Clip().add_frames(
        Text(course.title.text, min(34, 170 / len(course.title.text)), INK, bold=True)
        for course in courses()
    )
    root.add(names, "className_mc", (640, 178))
    root.add(_count(), "alreadyChoseNum_mc", (640, 272))

    # Where the words will be, for a child who has completed no course yet.
    slot = svg.art(
        _TILE,
        svg.rect(-60, -60, 120, 120, tint(WOOD, 0.85), 24),
        svg.rect(
            -60,
            -60,
            120,
            120,
            "none",
            24,
            stroke=tint(WOOD, 0.45),
            stroke_width=4,
            stroke_dasharray="12 10",
        ),
    )
    for index in range(8):
        at = (_WORDS_AT[0] + index % 4 * _PITCH, _WORDS_AT[1] - 6 + index // 4 * _PITCH)
        root.add(slot, at=at, decor=True)
        root.add(ui.lock(44), at=at, alpha=0.35, decor=True)

    words = Clip()
    for index in range(8):
        at = (index % 4 * _PITCH, index // 4 * _PITCH)
        words.add(pieces.word_item(_TILE, choosable=True), f"wordItem{index}_sp", at)
    root.add(words, "wordsContainer_sp", (_WORDS_AT[0], _WORDS_AT[1] - 6))

    root.add(_tool(_ticks(True, True, True, True), "全选"), "chooseAll_btn", (150, 710))
    root.add(_tool(_ticks(True, False, False, True), "反选"), "chooseOther_btn", (370, 710))
    root.add(_tool(_ticks(False, False, False, False), "清空"), "reChoose_btn", (590, 710))
    root.add(cast.pointing(), at=(900, 744), scale=0.85, flip=True, decor=True)
    start = Clip(button=True)
    start.add(motions.pulsing(ui.disc("play", 164)))
    start.add(motions.bobbing(fish.carrying(fish.KINDS[0], "字")), at=(0, 108), scale=0.45)
    root.add(start, "finishChosen_btn", (892, 290))

    root.add(ui.round_button("back"), "quit_btn", (58, 56))
    root.add(ui.round_button("previous", 64), "prev_btn", (104, 226), hidden=True)
    root.add(ui.round_button("next", 64), "next_btn", (724, 226), hidden=True)
    return root


@part("classItem")
def class_item():
    """Its origin is its top left corner. Frame 2 is the course in view."""
    size, middle = 120, (60, 64)
    tile = Clip(frames=2, button=True)
    tile.add(ui.plate(size, size, tint(WOOD, 0.35), PAPER, 7, 24), at=middle, last=1)
    tile.add(ui.plate(size + 10, size + 10, GO, WHITE, 10, 28), at=middle, first=2)
    covers = Clip()
    for course in courses():
        frame = {"first": course.number, "last": course.number}
        covers.add(picture(course.cover, 92), **frame)
        covers.add(ui.badge(course.number, 40), at=(-48, -50), **frame)
    tile.add(covers.stop(1), "word_mc", middle)
    lock = Clip()
    lock.add(svg.art(size, svg.rect(-53, -53, 106, 106, WHITE, 18, opacity=0.6)))
    lock.add(ui.lock(60), at=(26, 26))
    tile.add(lock, "locker_sp", middle)
    return tile.stop(1)
