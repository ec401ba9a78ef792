"""Pictures by name, each a square SVG document with the view box 0 0 128 128.

A name is that of one of our drawings (content/art/*.art, see drawings.py) or of a Noto icon.
"""

import functools
import json
import re

from . import drawings
from .errors import ContentError
from .paths import CONTENT, PACKAGES

SIZE = drawings.SIZE
_ID_OR_REFERENCE = re.compile(r'(\bid="|url\(#|href="#)')


@functools.cache
def _noto() -> dict:
    return json.loads((PACKAGES / "@iconify-json/noto/icons.json").read_text(encoding="utf-8"))


@functools.cache
def _drawings() -> dict[str, drawings.Drawing]:
    ours = drawings.read_folder(CONTENT / "art")
    for name, drawing in ours.items():
        if name in _noto()["icons"] or name in _noto()["aliases"]:
            raise ContentError(f"{drawing.place}: {name!r} is already the name of an icon")
    return ours


def _icon(name: str) -> str | None:
    """An icon's elements, fitted to the square, with ids that no other icon has."""
    noto = _noto()
    icon = noto["icons"].get(noto["aliases"].get(name, {}).get("parent", name))
    if icon is None:
        return None
    body = _ID_OR_REFERENCE.sub(rf"\g<1>n-{name}-", icon["body"])
    width, height = icon.get("width", SIZE), icon.get("height", SIZE)
    side = max(width, height)
    left = icon.get("left", 0) - (side - width) / 2
    top = icon.get("top", 0) - (side - height) / 2
    return drawings.fitted(body, left, top, side)


def _gather(name: str, bodies: dict[str, str], within: tuple[drawings.Drawing, ...] = ()) -> None:
    """Adds a picture and all that it places, each once however often it is placed."""
    place = f"{within[-1].place}: " if within else ""
    drawing = _drawings().get(name)
    if drawing in within:
        raise ContentError(f"{place}{name!r} is placed inside itself")
    if name in bodies:
        return
    body = drawing.body if drawing else _icon(name)
    if body is None:
        raise ContentError(f"{place}no picture is named {name!r}")
    bodies[name] = body
    for part in drawing.parts if drawing else ():
        _gather(part, bodies, (*within, drawing))


@functools.cache
def svg(name: str) -> str:
    """The picture of that name; a ContentError if there is none."""
    bodies = {}
    _gather(name, bodies)
    body = bodies.pop(name)
    parts = "".join(f'<g id="{drawings.part_id(part)}">{bodies[part]}</g>' for part in bodies)
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'viewBox="0 0 {SIZE} {SIZE}">{f"<defs>{parts}</defs>" if parts else ""}{body}</svg>'
    )
