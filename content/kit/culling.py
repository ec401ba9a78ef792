"""Leaving out of a painting what a crop would hide, so that small copies of it draw sooner."""

import math
import re
import xml.etree.ElementTree as ElementTree

XLINK = "http://www.w3.org/1999/xlink"
ElementTree.register_namespace("xlink", XLINK)

Box = tuple[float, float, float, float]  # left, top, right, bottom
Matrix = tuple[float, float, float, float, float, float]

_IDENTITY: Matrix = (1, 0, 0, 1, 0, 0)
_NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
_STEP = re.compile(r"(translate|rotate|scale)\(([^)]*)\)")
_REFERENCE = re.compile(r"url\(#([^)]+)\)")
# What draws nothing by itself, and what only a renderer could bound.
_DEFINITIONS = {"linearGradient", "radialGradient", "clipPath", "stop", "defs", "title", "desc"}
_UNBOUNDED = {"filter", "mask", "overflow", "style", "marker-start", "marker-mid", "marker-end"}


def _times(a: Matrix, b: Matrix) -> Matrix:
    return (
        a[0] * b[0] + a[2] * b[1],
        a[1] * b[0] + a[3] * b[1],
        a[0] * b[2] + a[2] * b[3],
        a[1] * b[2] + a[3] * b[3],
        a[0] * b[4] + a[2] * b[5] + a[4],
        a[1] * b[4] + a[3] * b[5] + a[5],
    )


def _transform(text: str) -> Matrix | None:
    matrix = _IDENTITY
    if _STEP.sub("", text).strip():
        return None
    for step, arguments in _STEP.findall(text):
        numbers = [float(number) for number in _NUMBER.findall(arguments)]
        if step == "translate":
            x, y = (numbers + [0])[:2]
            matrix = _times(matrix, (1, 0, 0, 1, x, y))
        elif step == "scale":
            x = numbers[0]
            y = numbers[1] if len(numbers) > 1 else x
            matrix = _times(matrix, (x, 0, 0, y, 0, 0))
        elif len(numbers) == 1:
            angle = math.radians(numbers[0])
            cos, sin = math.cos(angle), math.sin(angle)
            matrix = _times(matrix, (cos, sin, -sin, cos, 0, 0))
        else:
            return None
    return matrix


def _mapped(matrix: Matrix, box: Box) -> Box:
    corners = [(x, y) for x in (box[0], box[2]) for y in (box[1], box[3])]
    xs = [matrix[0] * x + matrix[2] * y + matrix[4] for x, y in corners]
    ys = [matrix[1] * x + matrix[3] * y + matrix[5] for x, y in corners]
    return (min(xs), min(ys), max(xs), max(ys))


def _path_box(data: str) -> Box | None:
    """Around every point a path passes or pulls towards; an arc may bulge by twice its radius."""
    tokens = re.findall(r"[A-Za-z]|" + _NUMBER.pattern, data)
    counts = {"M": 2, "L": 2, "T": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "A": 7, "Z": 0}
    points, x, y, start, command, index = [], 0.0, 0.0, (0.0, 0.0), "", 0
    while index < len(tokens):
        if tokens[index].isalpha():
            command = tokens[index]
            index += 1
            if command in "Zz":
                x, y = start
                continue
        letter = command.upper()
        if letter not in counts or letter == "Z":
            return None
        numbers = [float(token) for token in tokens[index : index + counts[letter]]]
        if len(numbers) < counts[letter]:
            return None
        index += counts[letter]
        relative = command.islower()
        if letter == "H":
            x = numbers[0] + (x if relative else 0)
        elif letter == "V":
            y = numbers[0] + (y if relative else 0)
        elif letter == "A":
            if numbers[3] not in (0, 1) or numbers[4] not in (0, 1):
                return None
            nx, ny = numbers[5] + (x if relative else 0), numbers[6] + (y if relative else 0)
            reach = max(2 * max(abs(numbers[0]), abs(numbers[1])), math.hypot(nx - x, ny - y))
            points += [(x - reach, y - reach), (x + reach, y + reach)]
            x, y = nx, ny
        else:
            pairs = list(zip(numbers[0::2], numbers[1::2]))
            points += [(px + x, py + y) if relative else (px, py) for px, py in pairs[:-1]]
            x, y = (pairs[-1][0] + x, pairs[-1][1] + y) if relative else pairs[-1]
        if letter == "M":
            start = (x, y)
            command = "l" if relative else "L"
        points.append((x, y))
    if not points:
        return None
    xs, ys = [point[0] for point in points], [point[1] for point in points]
    return (min(xs), min(ys), max(xs), max(ys))


def _number(element, name: str) -> float:
    return float(element.get(name, 0))


def _own_box(element) -> Box | None:
    """In the element's own units, before its stroke; None if it cannot be bounded here."""
    tag = element.tag
    if tag in ("circle", "ellipse"):
        cx, cy = _number(element, "cx"), _number(element, "cy")
        rx = _number(element, "r") if tag == "circle" else _number(element, "rx")
        ry = _number(element, "r") if tag == "circle" else _number(element, "ry")
        return (cx - rx, cy - ry, cx + rx, cy + ry)
    if tag in ("rect", "svg"):
        x, y = _number(element, "x"), _number(element, "y")
        if "width" not in element.attrib or "height" not in element.attrib:
            return None
        return (x, y, x + _number(element, "width"), y + _number(element, "height"))
    if tag == "path":
        return _path_box(element.get("d", ""))
    if tag in ("polygon", "polyline"):
        numbers = [float(number) for number in _NUMBER.findall(element.get("points", ""))]
        if len(numbers) < 2:
            return None
        return (min(numbers[0::2]), min(numbers[1::2]), max(numbers[0::2]), max(numbers[1::2]))
    return None


Pen = tuple[float, bool]  # the stroke width, and whether shapes are stroked


def _pen(element, pen: Pen) -> Pen:
    width = float(element.get("stroke-width", pen[0]))
    stroke = element.get("stroke")
    return (width, pen[1] if stroke is None else stroke != "none")


def _box(element, matrix: Matrix, pen: Pen) -> Box | None:
    """Where the element may paint, in the painting's units; None if it cannot be told."""
    if any(name in element.attrib for name in _UNBOUNDED):
        return None
    if "transform" in element.attrib:
        step = _transform(element.get("transform"))
        if step is None:
            return None
        matrix = _times(matrix, step)
    pen = _pen(element, pen)
    if element.tag in _DEFINITIONS:
        return _union([])
    if element.tag == "g":
        boxes = [_box(child, matrix, pen) for child in element]
        if any(box is None for box in boxes):
            return None
        return _union(boxes)
    own = _own_box(element)
    if own is None:
        return None
    # A mitred corner reaches out by several stroke widths.
    margin = 4 * pen[0] if pen[1] else 0
    grown = (own[0] - margin, own[1] - margin, own[2] + margin, own[3] + margin)
    return _mapped(matrix, grown)


def _union(boxes) -> Box:
    empty: Box = (math.inf, math.inf, -math.inf, -math.inf)
    return (
        min([box[0] for box in boxes], default=empty[0]),
        min([box[1] for box in boxes], default=empty[1]),
        max([box[2] for box in boxes], default=empty[2]),
        max([box[3] for box in boxes], default=empty[3]),
    )


def _outside(box: Box | None, view: Box) -> bool:
    if box is None or box[0] > box[2]:
        return False
    return box[2] < view[0] or box[0] > view[2] or box[3] < view[1] or box[1] > view[3]


def _references(element) -> set[str]:
    found = set()
    for node in element.iter():
        for value in node.attrib.values():
            found.update(_REFERENCE.findall(value))
    return found


def _definitions(element) -> set[str]:
    return {node.get("id") for node in element.iter() if node.get("id")}


def within(view: Box, parts: str) -> str:
    """The parts without the shapes that lie wholly outside `view`; what stays is unchanged.

    Shapes that cannot be bounded here (filters, masks, text, pictures that may overflow) stay.
    """
    root = ElementTree.fromstring(f'<g xmlns:xlink="{XLINK}">{parts}</g>')
    dropped = []

    def prune(element, matrix: Matrix, pen: Pen) -> None:
        for child in list(element):
            if child.tag in _DEFINITIONS:
                continue
            if _outside(_box(child, matrix, pen), view):
                dropped.append(child)
                element.remove(child)
            elif child.tag == "g" and not any(name in child.attrib for name in _UNBOUNDED):
                step = _transform(child.get("transform", ""))
                if step is not None:
                    prune(child, _times(matrix, step), _pen(child, pen))

    prune(root, _IDENTITY, (1.0, False))
    # A gradient that only a left-out shape defined would leave a kept one without its fill.
    missing = _references(root) - _definitions(root)
    if not dropped or any(missing & _definitions(child) for child in dropped):
        return parts
    return "".join(ElementTree.tostring(child, encoding="unicode") for child in root)
