"""What the toy room and the shelves share."""

from content.kit import cast, motions, stage, svg, ui
from content.kit.palette import GO, RED, REWARD, SHINE, TOOL, WHITE
from tools.content.scene import Box, Clip, Text, picture, speech

from ..menus import looks as menus

COURSES = range(1, 16)

_HOW = "读绘本，学汉字，玩游戏，", "dú huì běn xué hàn zì wán yóu xì"
speech("$nullPlaceSound", f"{_HOW[0]}就能得到奖励啦！", f"{_HOW[1]} jiù néng dé dào jiǎng lì la")
speech("$nullStorySound", f"{_HOW[0]}就能得到新故事！", f"{_HOW[1]} jiù néng dé dào xīn gù shi")
speech("$nullToySound", f"{_HOW[0]}就能得到新玩具！", f"{_HOW[1]} jiù néng dé dào xīn wán jù")


def new_mark(size: float = 56) -> Clip:
    """A beating sticker that says "new"."""
    sticker = Clip()
    burst = [svg.star(0, 0, radius, color, 10, 0.8) for radius, color in ((50, WHITE), (44, RED))]
    sticker.add(svg.sized(size / 100, 104, burst))
    sticker.add(Text("新", size * 0.52, WHITE, bold=True))
    return motions.pulsing(sticker, 0.14, 24)


def window(width: float, height: float, heading: str) -> Clip:
    """A dialog that its cross closes, and so does a tap on whatever has no button of its own."""
    clip = ui.dialog(width, height, heading, REWARD)
    anywhere = Clip()
    anywhere.add(Box(stage.VIEW))
    clip.add(anywhere, name="click_btn")
    corner = (stage.CENTRE[0] + width / 2 - 18, stage.CENTRE[1] - height / 2 + 18)
    clip.add(ui.round_button("close", 76), name="close_btn", at=corner)
    return clip


def tips(heading: str, prize) -> Clip:
    """Shows in pictures that the three parts of a course lead to the prize."""
    clip = window(840, 440, heading)
    steps = (
        (menus.book_face, "绘本", GO),
        (menus.classroom_face, "课堂", TOOL),
        (menus.game_face, "游戏", REWARD),
    )
    for index, (face_of, caption, color) in enumerate(steps):
        face = Clip()
        face.add(face_of(menus.OFFERED[0]), scale=0.58)
        card = ui.card(face, caption, 140, 176, color)
        beat = motions.looping(card, motions.hop(14), rest=60 - 18 * index, delay=18 * index)
        clip.add(beat, at=(200 + 162 * index, 340), decor=True)
    clip.add(picture("pointer-arrow", 70), at=(642, 340), decor=True)
    clip.add(ui.halo(250), at=(790, 340), decor=True)
    clip.add(motions.bobbing(prize, 6), at=(790, 340), decor=True)
    clip.add(cast.pointing(), at=(200, 584), scale=0.44, decor=True)
    clip.add(Text("学完一课，就有奖励！", 46, bold=True), at=(540, 516), decor=True)
    clip.add(ui.twinkles(220, 220, 6, SHINE), at=(790, 340), decor=True)
    return clip
