"""The game of course 2: its file and its sounds."""

from content.kit import ui
from tools.content.music import tune
from tools.content.scene import scene, speech, symbol

from . import bees, films, nests
from .pieces import TIPS_AT

symbol("$_bg_mp3_game2", "game2")(tune)
speech("$_tips1_mp3_game2", "听一听，点有这个字的花。", "tīng yi tīng diǎn yǒu zhè ge zì de huā")
speech(
    "$_tips2_mp3_game2",
    "听词语，先点一个蛋，再点它的鸟窝。",
    "tīng cí yǔ xiān diǎn yí gè dàn zài diǎn tā de niǎo wō",
)

_LEVELS = (
    (films.bee_head, films.bee_guide, bees.add_questions, films.bee_end),
    (films.nest_head, films.nest_guide, nests.add_questions, films.nest_end),
)


@scene("swfs/courseLearn/course2/Game")
def game(root):
    """Four frames to a level."""
    for number, (head, guide, add_questions, end) in enumerate(_LEVELS, 1):
        first = 4 * number - 3
        movies = (("head", head, first), ("guide", guide, first + 1), ("end", end, first + 3))
        for name, film, frame in movies:
            root.label(f"{name}Movie_level{number}", frame)
            root.add(film(), f"{name}Movie_mc", first=frame, last=frame, decor=True)
        root.add(ui.round_button("skip"), "skip_btn", TIPS_AT, first=first, last=first + 1)
        root.label(f"content_level{number}", first + 2)
        add_questions(root, first=first + 2, last=first + 2)
    root.stop(1)
