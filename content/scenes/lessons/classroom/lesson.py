"""The lesson: the board of one character over a shelf with all eight."""

from content.kit import cast, motions, strokes, svg, ui
from content.kit.palette import BOARD, GO, PAPER, SHINE, WHITE, WOOD, shade, tint
from tools.content.scene import Clip, Text, picture, scene, speech

from .. import teaching
from . import room
from .term_panel import sounding_horn, term_panel

_GRID, _GRID_AT = 396, (438, 366)
_GRID_CORNER = (_GRID_AT[0] - _GRID / 2, _GRID_AT[1] - _GRID / 2)
_BUTTON_X, _BUTTON = 686, 80
_BUTTON_YS = (208, 312, 416, 520)
_TERM_SIZE = (244, 146)
_TERM_ATS = [(858, y) for y in (158, 318, 478)]
_TILE, _SHELF_Y = 94, 694
_TILE_XS = [70 + 108 * index for index in range(8)]
_CONTINUE_AT = (950, _SHELF_Y - 4)

speech(
    "$_classroomGuideMp3",
    "点一点下面的字，跟我一起学吧！",
    "diǎn yi diǎn xià mian de zì gēn wǒ yì qǐ xué ba",
)


def _shelf():
    """A hollow for each character, which shows how many are still to come."""
    hollow = shade(WOOD, 0.16)
    places = [
        svg.rect(x - 44, _SHELF_Y - 43, 88, 90, hollow, 20)
        + svg.star(x, _SHELF_Y + 3, 20, tint(WOOD, 0.12))
        for x in _TILE_XS
    ]
    return svg.art(
        (0, 628, 1024, 140),
        svg.rect(8, 636, 880, 126, shade(WOOD, 0.3), 26),
        svg.rect(8, 630, 880, 126, svg.gradient(tint(WOOD, 0.2), WOOD), 26),
        places,
    )


def _welcome(course) -> Clip:
    """What the board shows until a character is chosen."""
    clip, (x, y) = Clip(), room.BOARD_AT
    stars = [(-330, -190, 20), (-290, -130, 12), (320, -180, 22), (340, 150, 16), (270, 200, 11)]
    clip.add(svg.art(760, [svg.star(*star, room.CHALK) for star in stars]), at=(x, y))
    title = ui.Sentence(
        course.title.text, course.title.pinyin, 80, color=WHITE, pinyin_color=tint(SHINE, 0.3)
    )
    clip.add(title, at=(x, y - 160))
    clip.add(svg.art(290, svg.circle(0, 0, 144, WHITE), svg.circle(0, 0, 136, PAPER)), at=(x, 400))
    clip.add(picture(course.cover, 220), at=(x, 400))
    way = "M96 -70C30 -76 -30 -30 -52 50"
    arrow = svg.line(way, SHINE, 11, stroke_dasharray="2 20"), svg.line(
        "M-76 26L-56 66L-18 42", SHINE, 11
    )
    clip.add(motions.bobbing(svg.art(220, arrow), 9, 26), at=(332, 474))
    return clip


def _wiped_board():
    """Covers the welcome, and marks where the terms will hang."""
    (x, y), (width, height) = room.BOARD_AT, room.BOARD_SIZE
    face = (x - width / 2 + 15, y - height / 2 + 15, width - 30, height - 29)
    dashes = {"stroke": room.CHALK, "stroke_width": 4, "stroke_dasharray": "12 12"}
    places = [
        svg.rect(left - 112, top - 62, 224, 128, "none", 22, **dashes)
        + svg.star(left, top + 2, 26, room.CHALK)
        for left, top in _TERM_ATS
    ]
    return svg.art(face, svg.rect(*face, svg.gradient(BOARD, shade(BOARD, 0.12)), 10), places)


def _stroke_order(word) -> Clip:
    """Its first frame is empty, and leaves the finished character in view."""
    order = Clip().stop(1)
    teaching.write_stroke_order(order, word, _GRID, (0, 0), 2)
    return order


def _term_button(course) -> Clip:
    button, faces = Clip(button=True), []
    button.add(ui.plate(*_TERM_SIZE, WHITE, PAPER, 5, 24))
    for word, term in teaching.terms_of(course):
        face = Clip()
        face.add(picture(term.picture, 104), at=(-62, 0))
        size = 48 if len(term.text) < 3 else 36
        face.add(teaching.written_term(word, term, size, 1.06), at=(54, 2))
        faces.append(face)
    return button.add_frames(faces)


def _write_button() -> Clip:
    writing = Clip()
    writing.add(ui.disc(None, _BUTTON, GO))
    writing.add(motions.swaying(ui.icon("pencil", _BUTTON * 0.56), 14, 24))
    return Clip(button=True).add_frames([ui.disc("pencil", _BUTTON), writing])


def _control(course) -> Clip:
    control, words = Clip(), course.words
    control.add(_wiped_board())
    control.add(ui.grid(_GRID), at=_GRID_AT)
    spell = Clip().add_frames(Text(word.pinyin, 70, WHITE, bold=True) for word in words)
    control.add(spell, name="spell_mc", at=(_GRID_AT[0], 114))
    characters = Clip().add_frames(strokes.character(word.text, _GRID) for word in words)
    control.add(characters, name="word_mc", at=_GRID_AT)
    orders = Clip().add_frames(map(_stroke_order, words), name="_mc")
    control.add(orders, name="describe_mc", at=_GRID_AT)
    buttons = {
        "horn_mc": sounding_horn(_BUTTON),
        "order_mc": ui.round_button("replay", _BUTTON),
        "write_mc": _write_button(),
        "eliminate_btn": ui.round_button("eraser", _BUTTON),
    }
    for (name, button), y in zip(buttons.items(), _BUTTON_YS):
        control.add(button, name=name, at=(_BUTTON_X, y))
    term_button = _term_button(course)
    for number, at in enumerate(_TERM_ATS, 1):
        control.add(term_button, name=f"speech_{number}_mc", at=at)
    return control


def _tile(word, characters: Clip) -> Clip:
    tile = Clip(button=True)
    tile.add(ui.plate(_TILE, _TILE, room.tile_color(word), PAPER, 7, 21))
    tile.add(characters, name="_word")
    return tile


def lesson(root, course):
    root.add(room.room())
    root.add(_shelf(), decor=True)
    root.add(cast.pointing(), at=room.MASCOT_AT, scale=room.MASCOT_SCALE, decor=True)
    root.add(_welcome(course), decor=True)
    characters = Clip().add_frames(Text(word.text, 64, bold=True) for word in course.words)
    for index, (word, x) in enumerate(zip(course.words, _TILE_XS)):
        root.add(_tile(word, characters), name=f"word_{index}_mc", at=(x, _SHELF_Y - 2))
    onwards = ui.round_button(motions.looping(ui.icon("next", 60), motions.drift(5, 1, 24)), 112)
    root.add(onwards, name="continue_btn", at=_CONTINUE_AT)
    root.add(_control(course), name="control_mc", hidden=True)
    # The character shows faintly through it, to be traced.
    root.add(teaching.writing_pad(_GRID, 0.8), name="blackboard_mc", at=_GRID_CORNER, hidden=True)
    root.add(teaching.ink_mask(_GRID), name="shade_mc", at=_GRID_CORNER, decor=True)
    root.add(term_panel(course), name="pic_mc", at=(0, -660), hidden=True)


for offered in room.OFFERED:
    scene(room.path(offered, "ClassroomLearn"), offered)(lesson)
