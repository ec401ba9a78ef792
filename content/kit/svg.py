"""Terse SVG. Each function returns elements as text; `art` makes an Art of them.

Further attributes are keywords, with `_` for `-`: `opacity=0.5`, `stroke=INK, stroke_width=3`.
"""

import math
import zlib
from dataclasses import dataclass

from tools.content import pictures
from tools.content.scene import Art


@dataclass(frozen=True)
class Gradient:
    """A fill that brings its own definition along."""

    name: str
    definition: str


def _name(text: str) -> str:
    return f"k{zlib.crc32(text.encode()):x}"


def joined(parts) -> str:
    """Parts are text or lists of it."""
    return "".join(part if isinstance(part, str) else joined(part) for part in parts)


def _element(tag: str, content: str = "", **attributes) -> str:
    definitions = written = ""
    for name, value in attributes.items():
        if isinstance(value, Gradient):
            definitions += value.definition
            value = f"url(#{value.name})"
        if isinstance(value, float):
            value = f"{round(value, 3):g}"
        if value is not None:
            written += f' {name.replace("_", "-")}="{value}"'
    return f"{definitions}<{tag}{written}" + (f">{content}</{tag}>" if content else "/>")


def _gradient(tag: str, stops, **attributes) -> Gradient:
    content = ""
    for index, stop in enumerate(stops):
        color, opacity = (stop, None) if isinstance(stop, str) else stop
        offset = index / (len(stops) - 1)
        content += _element("stop", offset=offset, stop_color=color, stop_opacity=opacity)
    name = _name(f"{tag}{content}{attributes}")
    return Gradient(name, _element(tag, content, id=name, **attributes))


def gradient(*stops, across: bool = False) -> Gradient:
    """Top to bottom, or left to right. A stop is a colour or (colour, opacity)."""
    return _gradient("linearGradient", stops, x2=int(across), y2=int(not across))


def radial(*stops) -> Gradient:
    """From the middle outwards."""
    return _gradient("radialGradient", stops)


def rect(x, y, width, height, fill, radius=0, **more) -> str:
    size = {"width": width, "height": height, "rx": radius or None}
    return _element("rect", x=x, y=y, fill=fill, **size, **more)


def circle(x, y, radius, fill, **more) -> str:
    return _element("circle", cx=x, cy=y, r=radius, fill=fill, **more)


def ellipse(x, y, across, down, fill, **more) -> str:
    return _element("ellipse", cx=x, cy=y, rx=across, ry=down, fill=fill, **more)


def path(data: str, fill, **more) -> str:
    return _element("path", d=data, fill=fill, **more)


def line(data: str, color, width, fill="none", **more) -> str:
    """A path stroked with round ends and corners."""
    rounded = {"stroke_linecap": "round", "stroke_linejoin": "round"}
    return path(data, fill, stroke=color, stroke_width=width, **rounded, **more)


def polygon(points, fill, rounding=0, **more) -> str:
    """`rounding` softens the corners, and grows the shape by half as much."""
    data = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"
    return line(data, fill, rounding, fill, **more) if rounding else path(data, fill, **more)


def polar(radius: float, degrees: float, x: float = 0, y: float = 0) -> tuple[float, float]:
    """The point at an angle clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def star(x, y, radius, fill, points=5, inner=0.52, **more) -> str:
    reaches = (radius * 0.9, radius * 0.9 * inner)
    corners = [polar(reaches[n % 2], n * 180 / points, x, y) for n in range(2 * points)]
    return polygon(corners, fill, radius * 0.2, **more)


def heart(x, y, radius, fill, **more) -> str:
    outline = "M0 9C-16 -1 -9 -14 0 -6C9 -14 16 -1 0 9Z"
    return group(path(outline, fill), at=(x, y), scale=radius / 10, **more)


def glow(x, y, radius, color, opacity=0.7) -> str:
    return circle(x, y, radius, radial((color, opacity), (color, opacity * 0.4), (color, 0)))


def group(*parts, at=(0, 0), scale=1, rotation=0, flip=False, **more) -> str:
    """Parts are text or lists of it."""
    steps = (
        f"translate({at[0]:.2f} {at[1]:.2f}) rotate({rotation:g}) "
        f"scale({-scale if flip else scale:g} {scale:g})"
    )
    return _element("g", joined(parts), transform=steps, **more)


def mirrored(*parts) -> str:
    """The parts and their reflection about x = 0."""
    return joined(parts) + group(*parts, flip=True)


def clipped(shape: str, *parts) -> str:
    """What of the parts lies inside a shape."""
    name = _name(shape)
    inside = _element("g", joined(parts), clip_path=f"url(#{name})")
    return _element("clipPath", shape, id=name) + inside


def picture(name: str, x, y, size, standing: bool = False, **placing) -> str:
    """A named picture about a point, or standing on it. Takes what `group` takes."""
    box = f'<svg x="-64" y="{-128 if standing else -64}" width="128" height="128" '
    document = pictures.svg(name).replace("<svg ", box, 1)
    return group(document, at=(x, y), scale=size / 128, **placing)


def art(bounds, *parts) -> Art:
    """`bounds` is (left, top, width, height), or one number for a square about the origin."""
    if isinstance(bounds, (int, float)):
        bounds = (-bounds / 2, -bounds / 2, bounds, bounds)
    return Art(joined(parts), tuple(bounds))


def sized(scale: float, bounds, *parts) -> Art:
    """Art that was drawn at one size, made at another."""
    drawn = art(bounds, *parts)
    return art([side * scale for side in drawn.bounds], group(drawn.body, scale=scale))
