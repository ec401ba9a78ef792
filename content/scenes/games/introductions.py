"""The short film that leads from each course's classroom to its game."""

from content.kit import backdrops, cast, motions, ui
from content.kit.movie import Movie
from content.kit.palette import CHEERFUL, GO
from tools.content.curriculum import course
from tools.content.music import effect
from tools.content.scene import picture, scene

_INVITATIONS = {
    1: (backdrops.garden, ("到花园里玩游戏吧！", "dào huā yuán lǐ wán yóu xì ba")),
    2: (backdrops.riverside, ("和小鸟一起玩游戏吧！", "hé xiǎo niǎo yì qǐ wán yóu xì ba")),
    3: (backdrops.forest, ("到森林里玩游戏吧！", "dào sēn lín lǐ wán yóu xì ba")),
}


def introduction(root, number: int):
    """The course's eight characters hop up round its picture."""
    backdrop, invitation = _INVITATIONS[number]
    with Movie(root).shot(backdrop()) as shot:
        boy = shot.actor(cast.XIAOLI, at=(200, 604), doing="waving")
        shot.add(ui.title("游戏时间", 84, GO), at=(620, 96), motion=motions.pop(2))
        shot.add(ui.halo(340), at=(620, 360), motion=motions.fade_in(1))
        shot.add(
            motions.hovering(picture(course(number).cover, 220)),
            at=(620, 360),
            motion=motions.pop(4),
        )
        places = [
            (400, 230),
            (372, 370),
            (420, 510),
            (554, 548),
            (690, 548),
            (824, 510),
            (872, 370),
            (844, 230),
        ]
        for index, (word, at) in enumerate(zip(course(number).words, places)):
            first = 8 + 5 * index
            tile = ui.word_tile(word.text, 96, CHEERFUL[index % len(CHEERFUL)])
            shot.add(
                tile,
                at=at,
                first=first,
                motion=motions.pop(first) + motions.hop(26, first=first + 70),
            )
        shot.play(effect("xylophone"), 8)
        shot.say("这些字，你都认识了吗？", "zhè xiē zì nǐ dōu rèn shi le ma", by=boy)
        boy.start("cheering")
        shot.say(*invitation, by=boy)


for each in _INVITATIONS:
    scene(f"swfs/courseLearn/course{each}/GotoGameAnimation", each)(introduction)
