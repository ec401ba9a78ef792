"""The page buttons and the chooser of pages."""

from content.kit import motions, stage, svg, ui
from content.kit.palette import CHEERFUL, GO, PAPER, REWARD, TOOL, WHITE
from tools.content.scene import Art, Clip, symbol

from . import layout

_ARROW = 88
_SLOTS, _COLUMNS = 9, 3
THUMBNAIL_SCALE = 0.195  # as the book scales them
_THUMBNAIL = (stage.STAGE[2] * THUMBNAIL_SCALE, stage.HEIGHT * THUMBNAIL_SCALE)


def _to_the_classroom() -> Clip:
    """What the next button becomes on the last page."""
    clip = Clip()
    clip.add(ui.disc("next", _ARROW, REWARD))
    clip.add(svg.art(64, svg.picture("graduation-cap", 0, 0, 60, rotation=14)), at=(10, -46))
    return motions.pulsing(clip)


@symbol("$_PageRollBtn")
def page_buttons() -> Clip:
    clip = Clip()
    clip.add(ui.round_button("back", _ARROW, GO), "prev_btn", layout.PREVIOUS)
    onward = Clip(button=True).add_frames([ui.disc("next", _ARROW), _to_the_classroom()])
    clip.add(onward, "next_btn", layout.NEXT)
    clip.add(ui.round_button("help", 80), "help_btn", layout.HELP)
    clip.add(ui.round_button("grid", 80), "page_btn", layout.CHOOSER)
    return clip


def slot(number: int, thumbnail: Clip, scale: float = 1) -> Clip:
    """A numbered frame. The thumbnail's origin is its top left corner."""
    (width, height), color = _THUMBNAIL, CHEERFUL[(number - 1) % len(CHEERFUL)]
    clip = Clip(button=True)
    clip.add(ui.plate(width + 22, height + 22, color, WHITE, 8, 16))
    clip.add(thumbnail, "loadPageMc", (-width / 2, -height / 2), scale=scale)
    clip.add(ui.badge(str(number), 52, color), at=(-width / 2, -height / 2))
    return clip


def _shelf() -> Art:
    """Open books in pale ink, which the slots of a long story cover."""
    books = [svg.picture("open-book", *_slot_at(n), 90, opacity=0.14) for n in range(_SLOTS)]
    return svg.art(stage.STAGE, books)


def _slot_at(index: int) -> tuple[float, float]:
    return 262 + 250 * (index % _COLUMNS), 246 + 196 * (index // _COLUMNS)


@symbol("$_loadPageMc")
def chooser() -> Clip:
    clip = ui.dimmer()
    clip.add(ui.panel(820, 648, TOOL, PAPER, "选一页"), at=(512, 428))
    clip.add(_shelf(), decor=True)
    for index in range(_SLOTS):
        clip.add(slot(index + 1, Clip()), f"page_{index + 1}_mc", _slot_at(index))
    clip.add(ui.round_button("close"), "close_btn", (914, 112))
    return clip
