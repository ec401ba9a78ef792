"""Reads our own small drawings, the files content/art/*.art.

A drawing is a name with a colon, then its layers from back to front, parted by semicolons or by
indented lines. It is drawn in a square of 128 units. A line that starts with # is a comment.

    grass-and-bee:
      oval green 64 120 60 8; honeybee 80 40 60 flip turn=-10

    NAME [X Y SIZE] [flip] [turn=DEGREES] [opacity=SHARE]   another picture, by its centre
    rect COLOUR X Y WIDTH HEIGHT [CORNER]
    oval COLOUR X Y RADIUS [RADIUS_Y]
    fill COLOUR PATH_DATA
    line COLOUR WIDTH PATH_DATA
    view LEFT TOP SIDE                                      draw in this square instead

A colour is one of COLOURS or #RRGGBB, and may end in /OPACITY.
"""

import re
from dataclasses import dataclass
from pathlib import Path

from .errors import ContentError

SIZE = 128
COLOURS = {
    "ink": "#4A3222",
    "paper": "#FFF8E7",
    "white": "#FFFFFF",
    "silver": "#CFD8DC",
    "grey": "#90A4AE",
    "slate": "#546E7A",
    "skin": "#FFDDB8",
    "sand": "#F3D38E",
    "wood": "#C98B4E",
    "brown": "#96602F",
    "red": "#E8503F",
    "pink": "#FF7F9E",
    "orange": "#FF9F2E",
    "yellow": "#FFD447",
    "lime": "#A5D86E",
    "green": "#6DBE45",
    "pine": "#3E8E41",
    "sky": "#C9EBFF",
    "blue": "#4DB3F0",
    "navy": "#3F7FB5",
    "night": "#2E3F73",
    "purple": "#A77BD8",
}

_HEADING = re.compile(r"([a-z0-9-]+):(.*)")
_PATH_DATA = re.compile(r"M[-\d. MLHVCSQTAZ]+", re.IGNORECASE)


@dataclass(frozen=True)
class Drawing:
    place: str  # its file and line
    body: str  # SVG elements, which refer to each placed picture by part_id
    parts: tuple[str, ...]  # the names of the pictures that it places


def part_id(name: str) -> str:
    return f"part-{name}"


def fitted(body: str, left: float, top: float, side: float) -> str:
    """Elements drawn in some square, brought into the standard one."""
    if (left, top, side) == (0, 0, SIZE):
        return body
    return f'<g transform="scale({SIZE / side:g}) translate({-left:g} {-top:g})">{body}</g>'


def read_folder(folder: Path) -> dict[str, Drawing]:
    """Every drawing of a folder's files, by name."""
    found = {}
    for path in sorted(folder.glob("*.art")):
        for name, place, layers in _blocks(path):
            if name in found:
                raise ContentError(f"{place}: {name!r} is already drawn at {found[name].place}")
            found[name] = _drawing(place, layers)
    return found


def _blocks(path: Path) -> list[tuple[str, str, list[str]]]:
    blocks = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if heading := _HEADING.fullmatch(line):
            blocks.append((heading[1], f"{path.name}:{number}", []))
            line = heading[2]
        elif not (blocks and line[0].isspace()):
            raise ContentError(f"{path.name}:{number}: expected a name and a colon")
        blocks[-1][2].extend(layer.strip() for layer in line.split(";") if layer.strip())
    return blocks


def _drawing(place: str, layers: list[str]) -> Drawing:
    elements, parts, view = [], [], (0, 0, SIZE)
    for layer in layers:
        kind, *words = layer.split()
        try:
            if kind == "view":
                left, top, side = map(float, words)
                view = (left, top, side)
            elif kind in _SHAPES:
                elements.append(_SHAPES[kind](*words))
            else:
                elements.append(_placed(kind, words))
                parts.append(kind)
        except (TypeError, ValueError) as error:
            raise ContentError(f"{place}: cannot read the layer {layer!r}") from error
    return Drawing(place, fitted("".join(elements), *view), tuple(parts))


def _placed(name: str, words: list[str]) -> str:
    options = {"turn": 0.0, "opacity": 1.0}
    numbers = []
    for word in words:
        key, _, value = word.partition("=")
        if key in options:
            options[key] = float(value)
        elif word != "flip":
            numbers.append(float(word))
    x, y, size = numbers or (SIZE / 2, SIZE / 2, SIZE)
    scale = size / SIZE
    scale_x = -scale if "flip" in words else scale
    return (
        f'<use xlink:href="#{part_id(name)}" opacity="{options["opacity"]:g}" '
        f'transform="translate({x:g} {y:g}) rotate({options["turn"]:g}) '
        f'scale({scale_x:g} {scale:g}) translate({-SIZE / 2:g} {-SIZE / 2:g})"/>'
    )


def _paint(attribute: str, colour: str) -> str:
    colour, _, opacity = colour.partition("/")
    if colour not in COLOURS and not re.fullmatch("#[0-9A-F]{6}", colour):
        raise ValueError(colour)
    paint = f'{attribute}="{COLOURS.get(colour, colour)}"'
    return f'{paint} {attribute}-opacity="{float(opacity):g}"' if opacity else paint


def _lengths(**lengths: str) -> str:
    return " ".join(f'{name}="{float(value):g}"' for name, value in lengths.items())


def _path(data: tuple[str, ...]) -> str:
    if not _PATH_DATA.fullmatch(" ".join(data)):
        raise ValueError(data)
    return f'd="{" ".join(data)}"'


def _rect(colour, x, y, width, height, corner="0") -> str:
    box = _lengths(x=x, y=y, width=width, height=height, rx=corner)
    return f'<rect {box} {_paint("fill", colour)}/>'


def _oval(colour, x, y, radius, radius_y=None) -> str:
    box = _lengths(cx=x, cy=y, rx=radius, ry=radius_y or radius)
    return f'<ellipse {box} {_paint("fill", colour)}/>'


def _fill(colour, *data) -> str:
    return f'<path {_path(data)} {_paint("fill", colour)}/>'


def _line(colour, width, *data) -> str:
    return (
        f'<path {_path(data)} fill="none" {_paint("stroke", colour)} '
        f'stroke-width="{float(width):g}" stroke-linecap="round" stroke-linejoin="round"/>'
    )


_SHAPES = {"rect": _rect, "oval": _oval, "fill": _fill, "line": _line}
