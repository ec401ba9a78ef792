"""Characters drawn from their stroke outlines, and written stroke by stroke."""

import functools
import json
import math
import re
from dataclasses import dataclass

from tools.content.errors import ContentError
from tools.content.paths import PACKAGES
from tools.content.scene import Art, Clip, Line, Motion

from . import svg, ui
from .palette import FAINT, GO, INK

# The data has y upwards, in a square of 1024 about this point.
_EM, _MIDDLE = 1024, (512, 388)
_FILL = 0.88  # how much of the grid that square takes
_BRUSH_SPEED = 55  # of those units a frame
_SHORTEST, _PAUSE = 6, 3  # frames

Point = tuple[float, float]


@dataclass(frozen=True)
class Stroke:
    """One stroke in the coordinates of a grid about the origin."""

    outline: str  # path data
    corners: tuple[Point, ...]  # the outline's points
    median: tuple[Point, ...]  # the centre line, in the direction of writing

    def art(self, color: str) -> Art:
        xs, ys = zip(*self.corners)
        bounds = (min(xs) - 1, min(ys) - 1, max(xs) - min(xs) + 2, max(ys) - min(ys) + 2)
        return svg.art(bounds, svg.path(self.outline, color))

    @property
    def length(self) -> float:
        return sum(map(math.dist, self.median, self.median[1:]))

    def brush(self, color: str) -> Line:
        """A line just wide enough to cover the outline. It starts short of it, to enter gently."""
        segments = list(zip(self.median, self.median[1:]))
        reach = max(min(_distance(p, *segment) for segment in segments) for p in self.corners)
        (x, y), (next_x, next_y) = self.median[:2]
        back = 0.6 * reach / (math.dist(*self.median[:2]) or 1)
        start = (x + (x - next_x) * back, y + (y - next_y) * back)
        return Line((start, *self.median), round(2 * reach + 1, 1), color)


def _distance(point: Point, start: Point, end: Point) -> float:
    """From a point to a segment."""
    offset, segment = complex(*point) - complex(*start), complex(*end) - complex(*start)
    share = min(1, max(0, (offset / segment).real)) if segment else 0
    return abs(offset - segment * share)


@functools.cache
def strokes_of(character: str, size: float = 320) -> tuple[Stroke, ...]:
    """The strokes in order, for a grid `size` across."""
    source = PACKAGES / "hanzi-writer-data" / f"{character}.json"
    if not source.is_file():
        raise ContentError(f"there is no stroke order for {character!r}")
    data, scale = json.loads(source.read_text()), size * _FILL / _EM

    def placed(x, y) -> Point:
        return round((float(x) - _MIDDLE[0]) * scale, 2), round((_MIDDLE[1] - float(y)) * scale, 2)

    pair = re.compile(r"(-?[\d.]+)[ ,](-?[\d.]+)")
    return tuple(
        Stroke(
            pair.sub(lambda found: "{:g} {:g}".format(*placed(*found.groups())), outline),
            tuple(placed(*point) for point in pair.findall(outline)),
            tuple(placed(*point) for point in median),
        )
        for outline, median in zip(data["strokes"], data["medians"])
    )


def character(text: str, size: float = 320, color: str = INK) -> Art:
    """The whole character, as it stands in a grid `size` across."""
    return svg.art(size, [svg.path(stroke.outline, color) for stroke in strokes_of(text, size)])


def write(clip: Clip, text: str, size=320, at=(0, 0), first=1, color=INK, wet=GO, speed=1.0):
    """Writes a character on a clip's timeline. Returns each stroke's first and last frame."""
    spans = []
    for stroke in strokes_of(text, size):
        frames = _SHORTEST / 2 + stroke.length / (size * _FILL / _EM) / _BRUSH_SPEED
        last = first + max(2, round(max(_SHORTEST, frames) / speed))
        inside = clip.add(stroke.art(INK), at=at, first=first, last=last)
        growth = Motion().key(first, drawn=0.02).key(last, "linear", drawn=1)
        clip.add(stroke.brush(wet), at=at, first=first, last=last, motion=growth, mask=inside)
        clip.add(stroke.art(color), at=at, first=last + 1)
        spans.append((first, last))
        first = last + 1 + round(_PAUSE / speed)
    return spans


def stroke_order(text: str, size=320, grid: bool = True, first=6, rest=12, loop=False, **style):
    """A clip that writes the character over its faint shape, and stops `rest` frames after.

    Takes the `color`, `wet` and `speed` of `write`.
    """
    clip = Clip()
    if grid:
        clip.add(ui.grid(size))
    clip.add(character(text, size, FAINT))
    end = write(clip, text, size, first=first, **style)[-1][1] + 1 + rest
    return clip.reach(end) if loop else clip.stop(end)
