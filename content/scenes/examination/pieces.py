"""What several screens of the word test show."""

from content.kit import ui
from content.kit.palette import GO, INK, TOOL, WHITE, WOOD
from tools.content.scene import Clip, Text

from . import every_word


def number(size: float = 56, places: int = 2, color: str = GO) -> Clip:
    """Digit clips from num0_mc, the units, leftwards. The origin is between the last two."""
    clip = Clip()
    for place in range(places):
        clip.add(ui.digits(size, color), f"num{place}_mc", (size * 0.6 * (0.5 - place), 0))
    return clip


def word_item(size: float, choosable: bool) -> Clip:
    """A character on a block, with its tested star and, if it can be chosen, its tick."""
    tile = Clip(button=choosable)
    tile.add(ui.plate(size, size, WOOD, border=size * 0.06, radius=size * 0.2))
    corner = size * 0.42
    if choosable:
        mark = Clip()
        mark.add(ui.plate(size, size, TOOL, WHITE, size * 0.075, size * 0.2))
        mark.add(ui.disc("tick", size * 0.34), at=(corner, corner))
        tile.add(mark, "mark_sp")
    tile.add(every_word(lambda word: Text(word.text, size * 0.66, INK, bold=True)), "word_mc")
    tile.add(ui.star(size * 0.4), "tested_sp", (corner, -corner))
    return tile
