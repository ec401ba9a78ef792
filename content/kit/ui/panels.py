"""Surfaces to put things on."""

from tools.content.scene import Art, Box, Clip, Text, picture

from .. import stage, svg
from ..palette import BOARD, GO, INK, PAPER, WHITE, WOOD, shade, tint

_DIM, _DIM_ALPHA = "#2A1C10", 0.55


def plate(width, height, color=WOOD, fill=PAPER, border=10, radius=28) -> Art:
    """A rounded face in a rim that has a little depth below it."""
    left, top, depth = -width / 2, -height / 2, border * 0.7
    inner = (left + border, top + border, width - 2 * border, height - 2 * border)
    return svg.art(
        (left, top, width, height + depth),
        svg.rect(left, top + depth, width, height, shade(color, 0.3), radius),
        svg.rect(left, top, width, height, svg.gradient(tint(color, 0.14), color), radius),
        svg.rect(*inner, fill, max(2, radius - border)),
    )


def panel(width, height, color=WOOD, fill=PAPER, heading: str | None = None) -> Clip:
    """A large plate, with a heading on a tab over its top edge."""
    clip = Clip()
    clip.add(plate(width, height, color, fill, 12, 36))
    if heading:
        words = Text(heading, 42, WHITE, bold=True, outline=(shade(color), 2))
        clip.add(plate(words.bounds[2] + 88, 76, WHITE, color, 5, 38), at=(0, 4 - height / 2))
        clip.add(words, at=(0, 4 - height / 2))
    return clip


def blackboard(width, height) -> Art:
    board = plate(width, height, WOOD, svg.gradient(BOARD, shade(BOARD, 0.12)), 16, 26)
    x, y = width / 2 - 130, height / 2 - 24
    chalks = svg.rect(x, y, 38, 9, WHITE, 4) + svg.rect(x + 46, y, 28, 9, "#FFC2D1", 4)
    return svg.art(board.bounds, board.body, chalks)


def card(face, caption=None, width=220, height=260, color=GO, button: bool = False) -> Clip:
    """A picture (its name, or anything that can be placed) over a caption."""
    clip = Clip(button=button)
    clip.add(plate(width, height, color))
    below = height * 0.24 if caption else 0
    if isinstance(face, str):
        face = picture(face, min(width, height - below) * 0.72)
    clip.add(face, at=(0, -below * 0.42))
    if caption:
        size = min(below * 0.66, (width - 48) / len(caption))
        clip.add(Text(caption, size, bold=True), at=(0, height / 2 - below * 0.68 - 4))
    return clip


def dimmer() -> Clip:
    """Darkens the whole view and stops taps. Its origin is the stage's."""
    clip = Clip()
    clip.add(Box(stage.VIEW, _DIM), alpha=_DIM_ALPHA)
    return clip


def dialog(width=620, height=420, heading: str | None = None, color=GO) -> Clip:
    """A panel in the middle of the dimmed view. Fill it in the stage's coordinates."""
    clip = dimmer()
    clip.add(panel(width, height, color, heading=heading), at=stage.CENTRE)
    return clip


def bubble(content=None, width=None, height=None, tail: str | None = "left", color=WOOD) -> Clip:
    """A speech bubble round words or anything with `bounds`.

    Its tail points down from the "left", the "middle" or the "right".
    """
    if isinstance(content, str):
        content = Text(content, 36, INK, bold=True)
    width, height = width or content.bounds[2] + 60, height or content.bounds[3] + 48
    left, bottom = -width / 2, height / 2

    def outline(**stroke) -> str:
        shape = svg.rect(left, -bottom, width, height, WHITE, min(36, bottom), **stroke)
        if tail:
            side = {"left": -1, "middle": 0, "right": 1}[tail]
            x = side * max(0, width / 2 - 58)
            corners = [(x - 19, bottom - 4), (x + side * 26, bottom + 30), (x + 19, bottom - 4)]
            shape += svg.polygon(corners, WHITE, **stroke)
        return shape

    rim = outline(stroke=color, stroke_width=9, stroke_linejoin="round")
    clip = Clip()
    clip.add(svg.art((left - 5, -bottom - 5, width + 10, height + 42), rim, outline()))
    if content:
        clip.add(content)
    return clip
