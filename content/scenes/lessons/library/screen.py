"""The word library: a bookcase of words over a row of courses."""

from content.kit import backdrops, motions, svg, ui
from content.kit.backdrops import furniture
from content.kit.palette import CHEERFUL, GO, GREY, PAPER, PINYIN, PURPLE, SHINE, TOOL, WHITE, WOOD
from content.kit.palette import shade, tint
from content.scenes.menus.looks import BACK_AT
from tools.content.curriculum import courses
from tools.content.scene import Clip, Text, picture, symbol

from . import medals

_COLUMNS, _PITCH = 5, (160, 164)
_SLOT = (146, 142)
_SLOTS = [(192 + _PITCH[0] * (n % _COLUMNS), 196 + _PITCH[1] * (n // _COLUMNS)) for n in range(15)]
_CASE = (96, 106, 832, 516)
_TILE, _TILE_Y = (120, 116), 693
_SEARCH_AT = (862, 56)
# What stands at the back of the shelves, and is seen where no word is.
_ORNAMENTS = {2: "sailboat", 4: "alarm-clock", 5: "abacus", 8: "teddy-bear", 9: "potted-plant"}
_ORNAMENTS |= {11: "books", 13: "globe-showing-asia-australia"}


def _color(course) -> str:
    return CHEERFUL[(course.number - 1) % len(CHEERFUL)]


@backdrops.Backdrop
def _room(decor):
    left, top, width, height = _CASE
    shelves = [
        svg.rect(left + 12, y - 78, width - 24, 154, svg.gradient("#A56C3A", "#D9A56C"), 12)
        for _, y in _SLOTS[::_COLUMNS]
    ]
    ornaments = [
        svg.picture(name, _SLOTS[slot][0], _SLOTS[slot][1] + 76, 104, standing=True)
        for slot, name in _ORNAMENTS.items()
    ]
    return [
        furniture.wall("#E3F3EC", "#BFE0D4", lambda x, y: svg.star(x, y, 9, "#F6FCF9")),
        furniture.floor(),
        svg.rect(left, top + 6, width, height, shade(WOOD, 0.3), 24),
        svg.rect(*_CASE, svg.gradient(tint(WOOD, 0.3), tint(WOOD, 0.1)), 24),
        shelves,
        ornaments,
    ]


def _slot_face(course, word) -> Clip:
    face = Clip()
    face.add(ui.plate(*_SLOT, _color(course), PAPER, 6, 22))
    face.add(Text(word.pinyin, 23, PINYIN), at=(0, -51))
    face.add(Text(word.text, 66, bold=True), at=(0, -4))
    return face


def _slot() -> Clip:
    slot = Clip(button=True)
    slot.add_frames(_slot_face(course, word) for course in courses() for word in course.words)
    medal = medals.medal(44)
    for number in (1, 2, 3):
        slot.add(medal, name=f"medal_{number}_mc", at=(43 * (number - 2), 51))
    return slot


@symbol("$_CoursePic_mc")
def course_pictures():
    """A course's cover and number on its frame."""

    def face(course) -> Clip:
        clip = Clip()
        clip.add(picture(course.cover, 88), at=(2, 3))
        clip.add(ui.badge(course.number, 40, _color(course)), at=(-42, -40))
        return clip

    return Clip().add_frames(map(face, courses()))


def _course_tile() -> Clip:
    """Closed, opened, and then the same two selected."""
    tile, dull = Clip(button=True), tint(GREY, 0.65)
    plain = [ui.plate(*_TILE, rim, fill, 6, 24) for rim, fill in ((GREY, dull), (WOOD, PAPER))]
    lit = [ui.plate(130, 126, GO, fill, 10, 28) for fill in (dull, tint(SHINE, 0.55))]
    tile.add_frames(plain + lit)
    tile.add(course_pictures(), name="course_mc")
    for frame in (1, 3):
        tile.add(ui.lock(36), at=(42, 38), first=frame, last=frame)
    return tile


def _course_name(course) -> Clip:
    """It stands on the lowest shelf, which a course's eight words leave free."""
    sign, title = Clip(), course.title
    sign.add(ui.plate(700, 134, _color(course), tint(_color(course), 0.85), 7, 30))
    sign.add(motions.bobbing(picture(course.cover, 104), 4), at=(-276, 0))
    sign.add(ui.badge(course.number, 72, _color(course)), at=(290, 0))
    sign.add(ui.Sentence(title.text, title.pinyin, 60 if len(title.text) < 7 else 52), at=(14, 0))
    return sign


def _all_words_button() -> Clip:
    button = Clip(button=True)
    button.add(ui.plate(*_TILE, PURPLE, PAPER, 6, 24))
    button.add(ui.icon("grid", 62, PURPLE), at=(0, -16))
    button.add(Text("全部", 28, bold=True), at=(0, 31))
    return button


def _add_search(screen: Clip) -> None:
    x, y = _SEARCH_AT
    screen.add(ui.plate(292, 72, TOOL, WHITE, 5, 36), at=_SEARCH_AT, decor=True)
    screen.add(ui.icon("search", 40, TOOL), at=(x - 108, y), decor=True)
    field = Text("", 40, width=204, height=68, align="left", editable=True)
    screen.add(field, name="search_txt", at=(x + 20, y))


@symbol("$_WordLib_mc")
def word_library():
    screen, slot, tile = Clip(), _slot(), _course_tile()
    screen.add(_room())
    screen.add(ui.round_button("back"), name="close_btn", at=BACK_AT)
    screen.add(ui.title("字库", 60), at=(196, 56), decor=True)
    screen.add(medals.legend(), at=(496, 58), decor=True)
    _add_search(screen)

    names = Clip().add_frames(map(_course_name, courses()))
    screen.add(names, name="course_name_mc", at=(512, _SLOTS[-1][1] + 4), decor=True)
    for number, at in enumerate(_SLOTS, 1):
        screen.add(slot, name=f"word_{number}_mc", at=at)
    screen.add(ui.round_button("previous", 80), name="page_prev_btn", at=(50, 360))
    screen.add(ui.round_button("next", 80), name="page_next_btn", at=(974, 360))

    screen.add(ui.round_button("previous", 76), name="course_prev_btn", at=(52, _TILE_Y))
    for number in range(1, 6):
        screen.add(tile, name=f"course_{number}_select", at=(30 + 136 * number, _TILE_Y))
    screen.add(ui.round_button("next", 76), name="course_next_btn", at=(824, _TILE_Y))
    screen.add(_all_words_button(), name="all_mc", at=(946, _TILE_Y))
    return screen
