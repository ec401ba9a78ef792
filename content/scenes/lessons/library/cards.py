"""The word cards, one symbol a course."""

from content.kit import motions, strokes, svg, ui
from content.kit.palette import FAINT, SHINE, TOOL, WHITE, tint
from tools.content.curriculum import courses
from tools.content.scene import Clip, Text, picture, symbol

from .. import teaching

_MODEL, _MODEL_AT = 290, (276, 306)
_PAD, _PAD_AT = 356, (712, 273)
_PAD_CORNER = (_PAD_AT[0] - _PAD / 2, _PAD_AT[1] - _PAD / 2)
_BUTTON_X, _BUTTON = 478, 80
_TERM_Y = 594


@symbol("$_WordCard_mc")
def blank_card():
    """What every card has, whatever its word."""
    card, background = Clip(), ui.dimmer()
    # A press anywhere beside the card closes it, and this shows a child where to press.
    background.add(ui.round_button("close"), at=(974, 54))
    card.add(background, name="bg_mc")
    card.add(ui.panel(820, 676), at=(512, 402))
    card.add(svg.art((130, 472, 764, 240), svg.rect(130, 472, 764, 240, tint(SHINE, 0.62), 26)))
    card.add(ui.grid(_MODEL), at=_MODEL_AT)

    card.add(teaching.writing_pad(_PAD), name="write_mc", at=_PAD_CORNER)
    card.add(teaching.ink_mask(_PAD), name="shade_mc", at=_PAD_CORNER, decor=True)

    card.add(ui.horn(_BUTTON, sounding=True), name="horn_mc", at=(_BUTTON_X, 200))
    card.add(ui.round_button("replay", _BUTTON), name="order_btn", at=(_BUTTON_X, 303))
    card.add(ui.round_button("eraser", _BUTTON), name="rubber_btn", at=(_BUTTON_X, 406))
    card.add(ui.round_button("previous", 76), name="prev_mc", at=(182, _TERM_Y))
    card.add(ui.round_button("next", 76), name="next_mc", at=(842, _TERM_Y))
    return card


def _stroke_orders(course) -> Clip:
    """Each word rests on its first frame, with its faint shape on the pad throughout."""
    order, first = Clip().stop(1), 1
    for word in course.words:
        order.add(strokes.character(word.text, _MODEL), at=_MODEL_AT, first=first, last=first)
        last = teaching.write_stroke_order(order, word, _MODEL, _MODEL_AT, first + 1)
        order.add(strokes.character(word.text, _PAD, FAINT), at=_PAD_AT, first=first, last=last)
        order.label(f"word_{word.number}_label", first)
        order.label(f"word_{word.number}_labelCom", last)
        first = last + 1
    return order


def _term_pictures(terms) -> Clip:
    button = Clip(button=True)
    button.add(ui.plate(220, 208, WHITE, WHITE, 4, 28))
    button.add_frames(motions.once(picture(term.picture, 180), motions.pop()) for _, term in terms)
    button.add(ui.horn(64, sounding=True), name="horn_mc", at=(106, 76))
    return button


def word_card(course):
    card, terms = blank_card(), teaching.terms_of(course)
    spell = Clip().add_frames(Text(word.pinyin, 60, bold=True) for word in course.words)
    card.add(spell, name="spell_mc", at=(_MODEL_AT[0], 116))
    card.add(_stroke_orders(course), name="order_mc")
    written = Clip().add_frames(teaching.written_term(word, term, 88) for word, term in terms)
    card.add(written, name="terms_mc", at=(642, _TERM_Y - 2))
    card.add(_term_pictures(terms), name="terms_pic", at=(350, _TERM_Y - 3))
    return card


@symbol("$_wordCardGoto_mc")
def word_steps():
    steps = Clip()
    steps.add(ui.round_button("previous", 88, TOOL), name="prev_word", at=(52, 360))
    steps.add(ui.round_button("next", 88, TOOL), name="next_word", at=(972, 360))
    return steps


for each in courses():
    symbol(f"$_WordCare{each.number}_mc", each)(word_card)
