"""The things that draw: art, text, lines and plain boxes."""

import functools
import re
from dataclasses import dataclass

from .. import fonts, pictures
from ..errors import ContentError

Bounds = tuple[float, float, float, float]  # left, top, width, height
CENTRE = (0.5, 0.5)


def _anchored(width: float, height: float, anchor: tuple[float, float]) -> Bounds:
    return (-width * anchor[0], -height * anchor[1], width, height)


@dataclass(frozen=True)
class Art:
    """SVG elements in the art's own coordinates. `bounds` crops them, and is what a tap hits."""

    body: str
    bounds: Bounds

    def document(self) -> str:
        box = " ".join(f"{number:g}" for number in self.bounds)
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'viewBox="{box}">{self.body}</svg>'
        )


@dataclass(frozen=True)
class _Picture(Art):
    def document(self) -> str:
        return self.body


def picture(name: str, size: float, anchor: tuple[float, float] = CENTRE) -> Art:
    """A named picture, `size` units square. The anchor (0.5, 1) stands it on its origin."""
    return _Picture(pictures.svg(name), _anchored(size, size, anchor))


@dataclass(frozen=True)
class Box:
    """A rectangle. Without a colour it draws nothing: a tap area, or the cheapest mask."""

    bounds: Bounds
    color: str | None = None


@dataclass(frozen=True)
class Line:
    """A round-ended line through points. The property `drawn` shows it part of the way."""

    points: tuple[tuple[float, float], ...] | list
    width: float
    color: str


# What a line of wrapped text may break around: a Latin word, or one character with the
# punctuation that clings to it.
_UNBREAKABLE = re.compile(r"[“（《]*(?:[!-~À-ɏ]+|.)[，。！？、：；”）》 ]*")


@dataclass(frozen=True)
class Text:
    """Text in a box that is as large as the text unless `width` or `height` says otherwise.

    The lines are centred between the box's top and bottom. `anchor` is the point of the box that
    lies on the origin.
    """

    text: str
    size: float
    color: str = "#4A3222"
    width: float | None = None
    height: float | None = None
    align: str = "center"  # or "left", "right"
    anchor: tuple[float, float] = CENTRE
    bold: bool = False
    outline: tuple[str, float] | None = None  # its colour, and how far it stands out
    wrap: bool = False
    leading: float = 1.25  # from line to line, in font sizes
    editable: bool = False

    def __post_init__(self):
        width, height = self._extent
        for needed, room in ((width, self.width), (height, self.height)):
            if room is not None and needed > room + 0.5:
                raise ContentError(
                    f"the text {self.text!r} overflows its box: {needed:.0f} in {room:.0f}"
                )

    @property
    def bounds(self) -> Bounds:
        width, height = self._extent
        return _anchored(self.width or width, self.height or height, self.anchor)

    @functools.cached_property
    def _extent(self) -> tuple[float, float]:
        widths = []
        for paragraph in self.text.split("\n"):
            widths.append(0.0)
            for piece in _UNBREAKABLE.findall(paragraph) if self.wrap else [paragraph]:
                needed = fonts.width(piece, self.size, self.bold)
                if self.wrap and widths[-1] and widths[-1] + needed > self.width:
                    widths.append(0.0)
                widths[-1] += needed
        return max(widths), self.size * (1 + (len(widths) - 1) * self.leading)
