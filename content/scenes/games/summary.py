"""The summary that closes a course: a row for its book, its lesson and its game."""

from content.kit import backdrops, cast, motions, svg, ui
from content.kit.palette import GO, INK, LEAVE, PINYIN, REWARD, TOOL, WHITE, shade, tint
from tools.content.curriculum import courses
from tools.content.music import effect
from tools.content.scene import Clip, Text, picture, scene
from tools.content.voice import say

_PICTURE_X, _TIME_X, _COUNT_X, _RESULT_X, _BADGE_X = 246, 486, 640, 770, 896


def _book(course):
    clip = Clip()
    clip.add(picture("open-book", 104), at=(0, 12))
    clip.add(picture(course.cover, 76), at=(0, -14))
    return clip


def _lesson(course):
    clip = Clip()
    for word, at in zip(course.words, ((-24, -18), (24, 18))):
        clip.add(ui.word_tile(word.text, 62), at=at)
    return clip


def _game(course):
    clip = Clip()
    clip.add(picture("puzzle-piece", 84), at=(-14, -8))
    clip.add(picture(course.cover, 66), at=(22, 20))
    return clip


_ROWS = (
    ("picbook", _book, GO, "页", ("读绘本", "dú huì běn")),
    ("learn", _lesson, TOOL, "字", ("学汉字", "xué hàn zì")),
    ("game", _game, REWARD, "题", ("玩游戏", "wán yóu xì")),
)


def _with_units(look, unit: str):
    """A row's picture, with the units of its figures, which are shown and hidden with them."""

    def build(course):
        clip = look(course)
        clip.add(Text(unit, 26, INK), at=(_COUNT_X + 32 - _PICTURE_X, 5))
        clip.add(Text("%", 26, INK), at=(_RESULT_X + 50 - _PICTURE_X, 5))
        return clip

    return build


def _badge(color: str, line, last: bool) -> Clip:
    """A medal drops into its ring while the row is named. The last ends in praise."""
    clip = Clip()
    ring = svg.circle(
        0, 0, 36, WHITE, stroke=tint(color, 0.3), stroke_width=4, stroke_dasharray="7 7"
    )
    clip.add(svg.art(80, ring))
    clip.add(ui.medal(92, color), first=2, motion=motions.pop(2))
    clip.add(ui.sparkles(90), first=4, sync=True)
    end = clip.effect(effect("star"), 2).narrate(say(*line), 8) + 4
    if last:
        end = clip.effect(effect("cheer"), end).narrate(say("你真棒！", "nǐ zhēn bàng"), end)
    return clip.reach(end).stop(1)


def _field(size: float, color: str, width: float, align: str = "center") -> Text:
    return Text("", size, color, width=width, align=align, bold=True)


@scene("swfs/publicResource/CourseSummarize")
def summary(root):
    root.add(backdrops.sunset())
    root.add(ui.panel(830, 560, LEAVE, heading="学习小结"), at=(570, 350))
    for caption, x in (("用时", _TIME_X), ("数量", _COUNT_X), ("成绩", _RESULT_X)):
        root.add(Text(caption, 28, PINYIN, bold=True), at=(x, 142))

    for index, (name, look, color, unit, line) in enumerate(_ROWS):
        y, ink = 238 + index * 150, shade(color, 0.25)
        root.add(
            svg.art((182, -66, 776, 132), svg.rect(182, -66, 776, 132, tint(color, 0.8), 28)),
            at=(0, y),
        )
        root.add(Text(line[0], 30, INK, bold=True), at=(352, y))
        pictures = map(_with_units(look, unit), courses()[:3])
        root.add(Clip().add_frames(pictures), f"{name}_mc", (_PICTURE_X, y))
        root.add(_field(34, ink, 170), f"{name}_time_txt", (_TIME_X, y))
        root.add(_field(48, ink, 64, "right"), f"{name}_num_txt", (_COUNT_X - 18, y))
        root.add(_field(48, ink, 92, "right"), f"{name}_schedule_txt", (_RESULT_X - 12, y))
        root.add(
            _badge(color, line, index == len(_ROWS) - 1), f"get_{index + 1}_mc", (_BADGE_X, y - 10)
        )

    root.add(cast.clapping(), at=(104, 744), scale=0.82, decor=True)
    ok = Clip(button=True)
    ok.add(motions.pulsing(ui.disc("tick", 124)))
    root.add(ok, "ok_btn", (570, 684), hidden=True)
