"""Things to press."""

from tools.content.scene import Art, Clip, Text

from .. import motions, svg
from ..palette import GO, LEAVE, TOOL, WHITE, shade, tint
from . import icons
from .words import title

_ICONS = icons.drawings(WHITE)
_USUAL_COLORS = {
    **dict.fromkeys(("back", "menu", "close", "home", "pencil", "eraser"), LEAVE),
    **dict.fromkeys(("help", "grid", "replay", "tick", "search", "tip"), TOOL),
}
_ICON_SCALE = 0.56
_PICTURE_SIZE = 64
_HORN_FRAMES = 18


def icon(name: str, size: float = 64, color: str = WHITE) -> Art:
    """A button's drawing by itself."""
    return svg.sized(size / 100, 104, icons.drawings(color)[name])


def _disc(size: float, color: str, face: str) -> Art:
    return svg.sized(
        size / 100,
        (-50, -50, 100, 106),
        svg.circle(0, 6, 49, shade(color, 0.3)),
        svg.circle(0, 0, 50, WHITE),
        svg.circle(0, 0, 45, svg.gradient(tint(color, 0.12), color, shade(color, 0.06))),
        svg.ellipse(0, -25, 28, 15, svg.gradient((WHITE, 0.5), (WHITE, 0.08))),
        face,
    )


def disc(face: str | None, size: float = 84, color: str | None = None) -> Art:
    """The look of a round button. `face` names an icon or a picture."""
    if face in _ICONS:
        drawing = svg.group(_ICONS[face], scale=_ICON_SCALE)
    else:
        drawing = svg.picture(face, 0, 0, _PICTURE_SIZE) if face else ""
    return _disc(size, color or _USUAL_COLORS.get(face, GO), drawing)


def round_button(face, size: float = 84, color: str | None = None) -> Clip:
    """`face` is the name of an icon or a picture, or anything that can be placed."""
    button = Clip(button=True)
    named = isinstance(face, str)
    button.add(disc(face if named else None, size, color))
    if not named:
        button.add(face)
    return button


def captioned(face, caption: str, size: float = 124, color: str | None = None) -> Clip:
    """A round button with its name beneath."""
    button = round_button(face, size, color)
    button.add(title(caption, 32), at=(0, size * 0.56 + 24))
    return button


def pill(text: str, color: str = LEAVE, size: float = 32, width=None, face=None) -> Clip:
    """A button with words, and before them an icon or a picture if `face` names one."""
    words = Text(text, size, WHITE, bold=True, outline=(shade(color, 0.28), size / 15))
    height, face_room = size * 2.1, size * 1.4 if face else 0
    width = width or words.bounds[2] + face_room + size * 1.6
    left, top = -width / 2, -height / 2
    look = svg.art(
        (left, top, width, height + 5),
        svg.rect(left + 1, top + 5, width - 2, height, shade(color, 0.3), height / 2),
        svg.rect(left, top, width, height, WHITE, height / 2),
        svg.rect(left + 4, top + 4, width - 8, height - 8, color, height / 2 - 4),
        svg.rect(
            left + size * 0.6, top + 8, width - size * 1.2, size * 0.6, WHITE, 10, opacity=0.2
        ),
    )
    button = Clip(button=True)
    button.add(look)
    button.add(words, at=(face_room / 2, 0))
    if face:
        drawing = _ICONS.get(face) or svg.picture(face, 0, 0, 104)
        button.add(svg.sized(size / 92, 104, drawing), at=(-words.bounds[2] / 2 - 3, 0))
    return button


def horn(size: float = 84, color: str = GO, sounding: bool = False) -> Clip:
    """A speaker button. It rests on frame 1; played on, its waves spread once and it rests again.

    With `sounding` it never rests.
    """
    button = Clip(frames=_HORN_FRAMES, button=True)
    button.add(_disc(size, color, svg.group(icons.speaker_cone(WHITE), scale=_ICON_SCALE)))
    for index, wave in enumerate(icons.SPEAKER_WAVES):
        art = svg.sized(size / 100 * _ICON_SCALE, (6, -36, 42, 72), svg.line(wave, WHITE, 9))
        button.add(art, motion=motions.fade_out(1, 3) + motions.fade_in(6 + 5 * index, 3))
    return button if sounding else button.stop(1)
