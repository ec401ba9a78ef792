"""The room that the classroom's introduction and its lesson share."""

from content.kit import backdrops, svg, ui
from content.kit.backdrops import furniture
from content.kit.palette import BOARD, CHEERFUL, WHITE, mix
from tools.content.curriculum import courses
from tools.content.scene import Clip

OFFERED = [course for course in courses() if course.pages]
BOARD_AT, BOARD_SIZE = (608, 326), (800, 540)
MASCOT_AT, MASCOT_SCALE = (100, 622), 0.86
CHALK = mix(BOARD, WHITE, 0.35)


def path(course, file: str) -> str:
    return f"swfs/courseLearn/course{course.number}/{file}"


def tile_color(word) -> str:
    return CHEERFUL[(word.number - 1) % len(CHEERFUL)]


@backdrops.Backdrop
def _walls(decor):
    return [
        furniture.wall("#FDEFCB", "#BFE3B4"),
        furniture.floor(),
        furniture.bunting(-14, 34),
        furniture.window(92, 226, "#FFC46B", size=0.66),
        svg.ellipse(100, 620, 92, 18, "#8FD0EE"),
    ]


def room() -> Clip:
    clip = _walls()
    clip.add(ui.blackboard(*BOARD_SIZE), at=BOARD_AT, decor=True)
    return clip
