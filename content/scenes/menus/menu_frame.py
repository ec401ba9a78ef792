"""The two buttons that stay over a course, and the window that the second lets down."""

from content.kit import svg, ui
from content.kit.palette import GO, LEAVE, REWARD, TOOL, WHITE, WOOD, shade
from tools.content.scene import Clip, Text, symbol

from . import looks

# The window is drawn up by 520 units, so it ends above y = 520.
_BOARD, _BOARD_Y = (800, 380), 318
_BOARD_TOP = _BOARD_Y - _BOARD[1] / 2
_PARTS = (
    ("picbook_mc", "绘本", looks.book_face, GO),
    ("word_mc", "课堂", looks.classroom_face, TOOL),
    ("game_mc", "游戏", looks.game_face, REWARD),
)


def _rope():
    twists = [svg.line(f"M-5 {y}l10 8", shade(WOOD), 3) for y in range(0, int(_BOARD_TOP), 14)]
    return svg.art((-8, 0, 16, _BOARD_TOP + 8), svg.rect(-6, 0, 12, _BOARD_TOP + 8, WOOD), twists)


def _course_name(course) -> Clip:
    clip = Clip()
    clip.add(ui.plate(380, 80, WHITE, LEAVE, 5, 40))
    clip.add(Text(course.title.text, 44, WHITE, bold=True, outline=(shade(LEAVE), 2)), at=(22, 0))
    clip.add(ui.badge(course.number, 60, looks.course_color(course)), at=(-148, 0))
    return clip


def _window() -> Clip:
    window = Clip()
    for x in (250, 774):
        window.add(_rope(), at=(x, 0))
    window.add(ui.panel(*_BOARD), at=(512, _BOARD_Y))
    names = Clip().add_frames(map(_course_name, looks.OFFERED))
    window.add(names, name="course_name", at=(512, _BOARD_TOP))
    for index, (name, caption, face, color) in enumerate(_PARTS):
        cards = (ui.card(face(course), caption, 220, 276, color) for course in looks.OFFERED)
        at = (512 + 246 * (index - 1), _BOARD_Y + 14)
        window.add(Clip(button=True).add_frames(cards), name=name, at=at)
    window.add(ui.round_button("close"), name="close_btn", at=(900, _BOARD_TOP + 4))
    return window


@symbol("$_menuFrameMc")
def menu_frame():
    frame, (x, y) = Clip(), looks.BACK_AT
    frame.add(ui.round_button("back"), name="return_btn", at=(x, y))
    frame.add(ui.round_button("menu"), name="menu_btn", at=(x + 100, y))
    frame.add(ui.dimmer(), name="pembrook_mc")
    frame.add(_window(), name="menuWindow_mc")
    return frame
