"""The card that shows a tapped word with its picture."""

from content.kit import cast, motions, svg, ui
from content.kit.palette import ACCENT, GO, WHITE
from content.kit.storybook import animals, fliers, props
from tools.content.scene import Clip, Motion, picture


AT = (512, 330)
_WIDTH, _HEIGHT, _WINDOW = 720, 400, 320
_OPENING = 8  # frames
_HONEY = svg.picture("honey-pot", 0, -62, 100)

# Words that are shown as their story shows them: the drawing, its scale and its origin's height.
_FROM_THE_STORY = {
    "蜜蜂": (lambda: fliers.bee("glad"), 1.35, 6),
    "小鸟": (lambda: fliers.bird("glad"), 1.4, 8),
    "小熊": (lambda: animals.figure(animals.BEAR, "glad"), 1.15, 132),
    "小兔": (lambda: animals.figure(animals.RABBIT, "glad"), 0.96, 138),
    "小狗": (lambda: animals.figure(animals.DOG, "glad"), 1.15, 126),
    "小猫": (lambda: animals.figure(animals.CAT, "glad"), 1.15, 134),
    "松鼠": (lambda: animals.figure(animals.SQUIRREL, "glad"), 1.08, 134),
    "甜": (lambda: animals.figure(animals.BEAR, "licking", (8, 8), holding=_HONEY), 1.15, 132),
    "窝": (props.nest, 1.2, -24),
    "跳舞": (lambda: cast.dancing(cast.BERRY), 0.8, 140),
}


def horn(size: float, color: str) -> Clip:
    """A speaker that is quiet at "stopLabel" and sounds at "playLabel"."""
    clip = Clip(button=True).add_frames([ui.horn(size, color), ui.horn(size, color, sounding=True)])
    return clip.label("stopLabel", 1).label("playLabel", 2)


def card(word) -> Clip:
    clip, half = Clip(), _WINDOW / 2
    clip.add(ui.panel(_WIDTH, _HEIGHT, GO))
    window_x = 40 + half - _WIDTH / 2
    ground = svg.rect(-half, -half, _WINDOW, _WINDOW, svg.gradient("#CDEBFC", "#E6F6D5"), 28)
    clip.add(svg.art(_WINDOW, ground, svg.glow(0, 0, half, WHITE, 0.9)), at=(window_x, 0))
    if word.text in _FROM_THE_STORY:
        make, scale, y = _FROM_THE_STORY[word.text]
        clip.add(make(), at=(window_x, y), scale=scale)
    else:
        clip.add(picture(word.picture, _WINDOW - 44), at=(window_x, 0))
    size = min(140, 250 / len(word.text))
    clip.add(ui.Sentence(word.text, word.pinyin, size, pinyin_color=ACCENT), at=(174, -46))
    return clip


def opening(origin, first: int) -> Motion:
    """A card at `AT` grows out of its word."""
    motion = Motion().key(first, x=origin[0] - AT[0], y=origin[1] - AT[1], scale=0.12)
    return motion.key(first + _OPENING, "out", x=0, y=0, scale=1)


def word_popup(words, origins) -> Clip:
    """Each word has a stretch of frames, which the book steps through forwards and back."""
    clip = Clip().stop(1)
    for number, (word, origin) in enumerate(zip(words, origins), 1):
        first = clip.frames + 1
        shown = dict(first=first, last=first + _OPENING)
        clip.label(f"start_{number}_label", first).label(f"stop_{number}_label", shown["last"])
        clip.add(ui.dimmer(), motion=motions.fade_in(first, _OPENING), **shown)
        clip.add(card(word), at=AT, motion=opening(origin, first), **shown)
    clip.add(horn(92, GO), "horn_mc", (AT[0] + 174, AT[1] + 124))
    clip.add(
        ui.round_button("close"), "close_btn", (AT[0] + _WIDTH / 2 - 14, AT[1] - _HEIGHT / 2 + 10)
    )
    return clip
