"""The screen that is pulled down over the board to show a term. It must end above y = 660."""

from content.kit import motions, svg, ui
from content.kit.palette import GO, GREY, PAPER, TEAL, WHITE, shade, tint
from tools.content.scene import Clip, picture

from .. import teaching
from . import room

_LEFT, _RIGHT, _BOTTOM = 204, 1012, 596
_PICTURE_AT, _TEXT_X = (440, 286), 808
_BUTTON_Y = 524


def sounding_horn(size: float) -> Clip:
    """At rest on frame 1, and sounding on frame 2."""
    return Clip(button=True).add_frames([ui.disc("speaker", size), ui.horn(size, sounding=True)])


def _screen():
    width, middle = _RIGHT - _LEFT, (_LEFT + _RIGHT) / 2
    return svg.art(
        (_LEFT - 10, 0, width + 20, _BOTTOM + 32),
        svg.rect(_LEFT, 0, width, _BOTTOM, TEAL),
        svg.rect(_LEFT + 10, 0, width - 20, _BOTTOM, svg.gradient(WHITE, PAPER)),
        svg.circle(middle, _BOTTOM + 14, 13, "none", stroke=GO, stroke_width=6),
        svg.rect(_LEFT - 10, _BOTTOM - 10, width + 20, 22, svg.gradient(TEAL, shade(TEAL)), 11),
        svg.rect(_LEFT - 10, -20, width + 20, 42, svg.gradient(TEAL, shade(TEAL)), 14),
    )


def _page(word, term) -> Clip:
    page, color = Clip(), room.tile_color(word)
    mat = svg.rect(-196, -190, 392, 380, tint(color, 0.78), 48)
    page.add(svg.art(392, mat, svg.glow(0, 0, 190, WHITE)), at=_PICTURE_AT)
    arriving = motions.once(motions.bobbing(picture(term.picture, 320), 5), motions.appear())
    page.add(arriving, at=_PICTURE_AT)
    size = 128 if len(term.text) < 3 else 102
    page.add(teaching.written_term(word, term, size, 1.1), at=(_TEXT_X + 12, 270))
    dots = [
        svg.circle(40 * (index - 1), 0, 11, GO if other is term else tint(GREY, 0.4))
        for index, other in enumerate(word.terms)
    ]
    page.add(svg.art((-52, -12, 104, 24), dots), at=(_PICTURE_AT[0], _BUTTON_Y))
    return page


def term_panel(course) -> Clip:
    panel, x = Clip(), _PICTURE_AT[0]
    panel.add(_screen())
    panel.add_frames(_page(word, term) for word, term in teaching.terms_of(course))
    panel.add(sounding_horn(116), name="horn_mc", at=(_TEXT_X + 12, 462))
    panel.add(ui.round_button("close"), name="close_btn", at=(944, 86))
    panel.add(ui.round_button("previous"), name="prev_btn", at=(x - 130, _BUTTON_Y + 4))
    panel.add(ui.round_button("next"), name="next_btn", at=(x + 130, _BUTTON_Y + 4))
    return panel
