"""What lies under every scene: a plain ground, and dressed bands beside the stage."""

from content.kit import backdrops, stage, svg
from content.kit.palette import GO, LEAVE, PAPER, PURPLE, REWARD, SHINE, TEAL, TOOL, WOOD
from content.kit.palette import shade, tint
from tools.content.scene import Box, Clip, symbol

_BAND, _RAIL = -stage.VIEW[0], 8
_MOTIFS, _MOTIF_SIZE = 6, 58

_MAIN_MENU = "current_mainUI_module"
_BOOK = (WOOD, SHINE, "blossom", "open-book")
_CLASSROOM = (LEAVE, LEAVE, "crayon", "pencil")
_GAME = (GO, GO, "balloon", "star")
# A label, the colours of its rails and of its bands, and the two pictures on them.
_DRESSES = {
    "null_Frame": (WOOD, SHINE, "star", "leaf-fluttering-in-wind"),
    "current_parents_module": (TEAL, TEAL, "seedling", "books"),
    "current_secondaryUI_module": (TOOL, TOOL, "leaf-fluttering-in-wind", "four-leaf-clover"),
    "current_picbooks_module": _BOOK,
    "current_picbooks_module_game": _BOOK,
    "current_learn_module": _CLASSROOM,
    "current_learn_module1": _CLASSROOM,
    "current_game_module": _GAME,
    "current_game_module_game": _GAME,
    "current_game_module_com": (GO, SHINE, "trophy", "star"),
    "current_word_module": (WOOD, WOOD, "books", "bookmark"),
    "current_examination_module": (LEAVE, TEAL, "tropical-fish", "spiral-shell"),
    "current_reward_module": (REWARD, REWARD, "wrapped-gift", "balloon"),
    "current_reward_module1": (REWARD, REWARD, "open-book", "crescent-moon"),
    "current_reward_module2": (REWARD, REWARD, "teddy-bear", "kite"),
    # The word test's game shows this one too, so it suits both the sea and the toys.
    "current_reward_module_game": (PURPLE, LEAVE, "star", "bubbles"),
}


def _band(rail: str, color: str, *pictures: str):
    """The left band, with the stage's edge at x = 0."""
    step = stage.HEIGHT / _MOTIFS
    parts = [svg.rect(-_BAND, 0, _BAND, stage.HEIGHT, tint(color, 0.76))]
    for row in range(_MOTIFS):
        side, y = (-1, 1)[row % 2], step * (row + 0.5)
        motif = svg.picture(pictures[row % 2], 0, 0, _MOTIF_SIZE)
        placed = svg.group(motif, at=(-92 + 28 * side, y), rotation=12 * side)
        parts.append(f'<g opacity="0.6">{placed}</g>')
        parts.append(svg.circle(-92 - 42 * side, y + 6, 7, tint(color, 0.5)))
    parts.append(svg.rect(-_RAIL, 0, _RAIL, stage.HEIGHT, shade(rail, 0.08)))
    return svg.art((-_BAND, 0, _BAND, stage.HEIGHT), parts)


def _dressed(dress) -> Clip:
    clip, band = Clip(), _band(*dress)
    clip.add(Box(stage.VIEW, PAPER))
    clip.add(band)
    clip.add(band, at=(stage.STAGE[2], 0), flip=True)
    return clip


@symbol("$_sideFrameMc")
def side_frame():
    frames = {label: _dressed(dress) for label, dress in _DRESSES.items()}
    frames[_MAIN_MENU] = backdrops.meadow(wide=True, still=True)
    clip = Clip().add_frames(frames.values())
    for frame, label in enumerate(frames, 1):
        clip.label(label, frame)
    return clip
