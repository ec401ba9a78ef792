"""Moves opacity from groups and shapes into the paint of the one shape that they draw.

An element with `opacity` is drawn apart on a layer of the whole picture's size and then blended
down, which makes large art up to twice as slow to rasterise. Where the element draws a single
shape with a single paint, the fill's or the stroke's own opacity gives the same picture, to the
rounding of a channel, without the layer.
"""

from xml.etree import ElementTree

_SVG = "http://www.w3.org/2000/svg"
ElementTree.register_namespace("", _SVG)
ElementTree.register_namespace("xlink", "http://www.w3.org/1999/xlink")

_SHAPES = {f"{{{_SVG}}}{tag}" for tag in ("path", "rect", "circle", "ellipse", "polygon", "line")}
_GROUP = f"{{{_SVG}}}g"
# Children that draw nothing where they stand: what they hold is drawn where it is used, and takes
# its paints from there.
_DEFINITIONS = {
    f"{{{_SVG}}}{tag}"
    for tag in ("linearGradient", "radialGradient", "clipPath", "defs", "symbol", "title")
}
_PAINTS = ("fill", "stroke", "fill-opacity", "stroke-opacity")
# What blends, clips or styles in ways that a paint's opacity would not follow.
_UNSAFE = {
    "clip-path", "mask", "filter", "style", "class", "paint-order",
    "marker-start", "marker-mid", "marker-end", "fill-opacity", "stroke-opacity",
}  # fmt: skip


def without_layers(document: str) -> str:
    """The document, with each opacity that can be moved into a paint moved there."""
    if " opacity=" not in document:
        return document
    root = ElementTree.fromstring(document)
    if not _move(root, {"fill": "#000", "stroke": "none"}):
        return document
    return ElementTree.tostring(root, encoding="unicode")


def _move(element, inherited: dict[str, str]) -> bool:
    """Moves the opacities within an element that inherits these paints; tells whether it did."""
    if element.tag in _DEFINITIONS or element.get("id") is not None:
        return False
    paints = inherited | {name: element.get(name) for name in _PAINTS if name in element.attrib}
    moved = element.get("opacity") is not None and _into_paint(element, dict(paints))
    for child in element:
        moved = _move(child, paints) or moved
    return moved


def _into_paint(element, paints: dict[str, str]) -> bool:
    """Moves the opacity of an element that draws one shape, and of what lies between them."""
    chain = [element]
    while chain[-1].tag == _GROUP and not _UNSAFE.intersection(chain[-1].attrib):
        drawn = [child for child in chain[-1] if child.tag not in _DEFINITIONS]
        if len(drawn) != 1 or drawn[0].get("id") is not None:
            return False
        chain.append(drawn[0])
    shape = chain[-1]
    if shape.tag not in _SHAPES or _UNSAFE.intersection(shape.attrib):
        return False
    for link in chain[1:]:
        paints |= {name: link.get(name) for name in _PAINTS if name in link.attrib}
    filled, stroked = paints["fill"] != "none", paints["stroke"] != "none"
    if filled == stroked or "fill-opacity" in paints or "stroke-opacity" in paints:
        return False
    share = 1.0
    for link in chain:
        share *= float(link.attrib.pop("opacity", 1))
    shape.set("fill-opacity" if filled else "stroke-opacity", f"{share:.4g}")
    return True
