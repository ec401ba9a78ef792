"""The introduction of each book: 小栎 shows its cover and reads its title."""

from content.kit import backdrops, motions, svg, ui
from content.kit.movie import Movie
from content.kit.palette import GO, PAPER, PURPLE, TOOL, WHITE, shade, tint
from tools.content.curriculum import course
from tools.content.music import effect
from tools.content.scene import Box, Clip, scene
from tools.content.voice import say

from . import bee_story, concert_story, nest_story
from .page import illustration_of

_BOOK_AT, _WIDTH, _HEIGHT = (650, 390), 560, 560
_PICTURE_SCALE, _PICTURE_HEIGHT = 0.47, 620  # the page, down to where its sentence would lie
_TITLE_Y = -186
_COVERS = {
    1: (bee_story.leaving_home, GO, backdrops.garden),
    2: (nest_story.a_plan, TOOL, backdrops.meadow),
    3: (concert_story.all_together, PURPLE, backdrops.forest),
}


def _book(draw, color: str, title: ui.Sentence) -> Clip:
    left, top = -_WIDTH / 2, -_HEIGHT / 2
    width, height = 1024 * _PICTURE_SCALE, _PICTURE_HEIGHT * _PICTURE_SCALE
    x, y = 14 - width / 2, -66
    binding = svg.art(
        (left, top, _WIDTH + 20, _HEIGHT + 26),
        svg.rect(left, top + 26, _WIDTH + 20, _HEIGHT, shade(color, 0.3), 26),
        svg.rect(left + 16, top + 14, _WIDTH - 6, _HEIGHT, PAPER, 18),
        svg.rect(left, top, _WIDTH, _HEIGHT, svg.gradient(tint(color, 0.2), color), 26),
        svg.line(f"M{left + 30} {top + 4}v{_HEIGHT - 8}", shade(color, 0.16), 6),
        svg.rect(x - 8, _TITLE_Y - 74, width + 16, 166, PAPER, 24),
        svg.rect(x - 8, y - 8, width + 16, height + 16, WHITE, 12),
        [svg.star(14 + 44 * n, 256, 12, PAPER) for n in range(-2, 3)],
    )
    clip = Clip()
    clip.add(binding)
    window = Box((x, y, width, height))
    clip.add(illustration_of(draw).clip, at=(x, y), scale=_PICTURE_SCALE, mask=window)
    clip.add(title, at=(14, _TITLE_Y + 10))
    return clip


def introduction(root, number: int):
    (draw, color, backdrop), name = _COVERS[number], course(number).title
    title = ui.Sentence(name.text, name.pinyin, 78)
    film = Movie(root, captions=False)
    with film.shot(backdrop()) as shot:
        arrival = motions.slide_in((0, -70), frames=16, ease="back_out") + motions.fade_in(1, 6)
        shot.add(_book(draw, color, title), at=_BOOK_AT, motion=arrival)
        shot.play(effect("magic"), 2)
        boy = shot.actor(at=(190, 690), doing="waving")
        shot.say("我们一起来读故事。", "wǒ men yì qǐ lái dú gù shi", by=boy)
        boy.start("pointing")
        first = shot.say(name.text, name.pinyin, by=boy)
        lights = title.karaoke(say(name.text, name.pinyin))
        title_at = (_BOOK_AT[0] + 14, _BOOK_AT[1] + _TITLE_Y + 10)
        shot.add(lights, at=title_at, first=first, last=first + lights.frames - 1)
        boy.start("cheering")
        shot.add(ui.sparkles(190), at=title_at, first=shot.now)
        shot.play(effect("sparkle"))
        shot.wait(26)
    root.stop(film.end)


for _number in _COVERS:
    scene(f"swfs/courseLearn/course{_number}/LookPictureBookAnimation", _number)(introduction)
