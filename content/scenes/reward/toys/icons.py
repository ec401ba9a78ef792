"""The picture that stands for each toy on the shelf."""

from content.kit import svg
from tools.content.scene import Art

_SIDE = 128

# Each is a few pictures, as (name, x, y, size) about the middle of the square.
_ICONS = {
    1: (("sunflower", 10, 0, 124), ("seedling", -38, 36, 50), ("droplet", -44, -20, 36)),
    2: (("tropical-fish", 4, 8, 112), ("bubbles", -42, -42, 42)),
    3: (("bird", 12, 14, 100), ("musical-notes", -32, -38, 52)),
    4: (("boy", -26, -16, 76), ("girl", 26, 18, 76)),
    5: (("hole", 0, 22, 120), ("hamster", -4, -2, 84), ("carrot", 40, -36, 48)),
    6: (("trumpet", 22, -24, 80), ("drum", -16, 20, 88)),
    7: (("pig-face", 0, 16, 96), ("womans-hat", 6, -30, 70)),
    8: (("coat", -10, 4, 116), ("scarf", 32, -24, 62)),
    9: (
        ("automobile", -32, -36, 60),
        ("sailboat", 32, -32, 60),
        ("tractor", -32, 32, 60),
        ("locomotive", 32, 30, 60),
    ),
    10: (("balloon", -30, -14, 96), ("soccer-ball", 24, 24, 74)),
    11: (("cook", -14, -6, 104), ("cooking", 34, 34, 58)),
    12: (("snow-capped-mountain", 0, -12, 104), ("rabbit", 36, 34, 56), ("mushroom", -40, 40, 44)),
    13: (("mantelpiece-clock", 0, 12, 104), ("bird", 36, -38, 50)),
    14: (("teddy-bear", -10, 0, 112), ("thermometer", 42, 24, 66)),
    15: (("automobile", 0, 2, 120), ("wrench", 36, -36, 50)),
}


def icon(number: int, size: float) -> Art:
    """The picture of toy 1 to 15, `size` units square and centred."""
    return svg.sized(size / _SIDE, _SIDE, [svg.picture(*part) for part in _ICONS[number]])
