"""The bell rings, and the story's characters fly out of its book onto the board."""

from content.kit import motions, ui
from content.kit.movie import Movie
from tools.content.music import effect
from tools.content.scene import Clip, Motion, picture, scene

from . import room

_BOOK_AT = (room.BOARD_AT[0], 510)
_FLIGHT, _BETWEEN = 16, 7  # frames


def _book(course) -> Clip:
    book = Clip()
    book.add(picture("open-book", 190), at=(0, 10))
    book.add(motions.bobbing(picture(course.cover, 130), 5), at=(0, -30))
    return book


def _fly_out(shot, word, first: int) -> None:
    row, column = divmod(word.number - 1, 4)
    x, y = room.BOARD_AT[0] + (column - 1.5) * 176, 166 + 156 * row
    flight = Motion().key(first, x=_BOOK_AT[0] - x, y=_BOOK_AT[1] - y, scale=0.2, rotation=-40)
    flight.key(first + _FLIGHT, "back_out", x=0, y=0, scale=1, rotation=0)
    tile = ui.word_tile(word.text, 132, room.tile_color(word))
    shot.add(tile, at=(x, y), first=first, motion=flight)
    shot.play(effect("pop"), first)


def introduction(root, course):
    film = Movie(root)
    with film.shot(room.room()) as shot:
        boy = shot.actor(at=room.MASCOT_AT, doing="waving", scale=room.MASCOT_SCALE)
        ringing = motions.pop(1) + motions.nod(16, 8, 8, 4)
        bell = shot.add(picture("bell", 230, (0.5, 0.1)), at=(room.BOARD_AT[0], 190))
        shot.play(effect("bell"), 6)
        shot.wait(24)
        shot.say("上课了！", "shàng kè le", by=boy)
        bell.include(ringing + motions.vanish(shot.now - 8)).last = shot.now

        boy.start("pointing")
        shot.show(_book(course), at=_BOOK_AT)
        for word in course.words:
            _fly_out(shot, word, shot.now + 2 + _BETWEEN * word.number)
        shot.say("一起来学故事里的字吧！", "yì qǐ lái xué gù shi lǐ de zì ba", by=boy)
        shot.wait(26)
    root.stop(film.end)


for offered in room.OFFERED:
    scene(room.path(offered, "ClassroomImportAnimation"), offered)(introduction)
