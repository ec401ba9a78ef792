"""The three medals of a word. They differ in shape, in colour and in picture."""

from content.kit import svg, ui
from content.kit.palette import GO, GREY, REWARD, TOOL, WHITE, tint
from tools.content.scene import Clip

_RIM = {"stroke": WHITE, "stroke_width": 6, "stroke_linejoin": "round"}
_SHIELD = "M0 -47Q20 -38 43 -38V4Q43 34 0 48Q-43 34 -43 4V-38Q-20 -38 0 -47Z"
_HEART = "M0 -28C18 -58 54 -40 46 -4C42 16 20 34 0 46C-20 34 -42 16 -46 -4C-54 -40 -18 -58 0 -28Z"

# The part of a course that earns it, its ground and its picture, in the order of their frames.
MEDALS = (
    ("绘本", svg.circle(0, 0, 46, GO, **_RIM), "open-book"),
    ("课堂", svg.path(_SHIELD, TOOL, **_RIM), "pencil"),
    ("游戏", svg.path(_HEART, REWARD, **_RIM), "video-game"),
)


def _medal(ground: str, face: str, size: float):
    return svg.sized(size / 100, 104, ground, svg.picture(face, 0, -1, 58))


def medal(size: float) -> Clip:
    """One of the three on frames 1 to 3, and an empty place on frame 4."""
    dashes = {"stroke": GREY, "stroke_width": 5, "stroke_dasharray": "12 10"}
    empty = svg.sized(size / 100, 104, svg.circle(0, 0, 32, tint(GREY, 0.8), **dashes))
    return Clip().add_frames([*(_medal(ground, face, size) for _, ground, face in MEDALS), empty])


def legend() -> Clip:
    """Tells a parent what each medal is for."""
    clip = Clip()
    for index, (caption, ground, face) in enumerate(MEDALS):
        x = 124 * (index - 1)
        clip.add(_medal(ground, face, 50), at=(x - 30, 0))
        clip.add(ui.title(caption, 26), at=(x + 26, 0))
    return clip
