"""The book's help: a hand tries each thing on a small page while 小栎 explains."""

import copy

from content.kit import backdrops, motions, stage, ui
from content.kit.movie import Movie, Shot
from content.kit.palette import GO, TOOL, WOOD
from tools.content.curriculum import course
from tools.content.music import effect
from tools.content.scene import Box, Clip, scene

from . import bee_story, controls, layout, popup
from .page import add_sentence, illustration_of

_SCALE, _CORNER = 0.68, (280, 130)
_WIDTH, _HEIGHT = stage.STAGE[2] * _SCALE, stage.HEIGHT * _SCALE
_PAGES = (bee_story.leaving_home, bee_story.over_the_river, bee_story.in_the_rain)
_TAP_AFTER, _SLIDE = 24, 12  # frames


def _on_stage(point) -> tuple[float, float]:
    return _CORNER[0] + point[0] * _SCALE, _CORNER[1] + point[1] * _SCALE


class _Demonstration:
    """The small book. `screen` has the coordinates of a page and the frames of the shot."""

    def __init__(self, shot: Shot):
        self.shot, self.screen = shot, Clip()
        middle = _on_stage(stage.CENTRE)
        shot.add(ui.plate(_WIDTH + 28, _HEIGHT + 28, WOOD, border=14, radius=22), at=middle)
        shot.add(self.screen, at=_CORNER, scale=_SCALE, mask=Box((*_CORNER, _WIDTH, _HEIGHT)))
        shot.add(controls.page_buttons(), at=_CORNER, scale=_SCALE)
        self.boy = shot.actor(at=(136, 690), doing="pointing", scale=0.9)
        self.hand = ui.Hand(shot, at=(700, 440))

        self.story = course(1).pages
        self.first_page = illustration_of(_PAGES[0])
        self.horn_at, self.words_at = add_sentence(self.first_page.clip, self.story[0])
        self.first_track = self.screen.add(self.first_page.clip)

    def tap(self, point, text: str, pinyin: str) -> int:
        """Says a line and taps a point of the page meanwhile. Returns the frame of the tap."""
        frame = self.shot.say(text, pinyin, by=self.boy) + _TAP_AFTER
        self.hand.tap(_on_stage(point), frame)
        self.shot.play(effect("click"), frame)
        return frame

    def show_horn(self) -> None:
        frame = self.tap(self.horn_at, "点小喇叭，再听一遍。", "diǎn xiǎo lǎ ba zài tīng yí biàn")
        self.screen.add(ui.horn(76, GO, True), at=self.horn_at, first=frame, last=self.shot.now)

    def show_word(self) -> None:
        word_at = self.words_at[0]
        frame = self.tap(word_at, "点红色的字，看图学一学。", "diǎn hóng sè de zì kàn tú xué yi xué")
        growing = popup.opening(word_at, frame) + motions.vanish(self.shot.now - 8)
        card = popup.card(self.story[0].words[0])
        self.screen.add(card, at=popup.AT, first=frame, last=self.shot.now, motion=growing)

    def show_animation(self) -> None:
        resting = self.first_page.acts[0]
        at = resting.placement["x"], resting.placement["y"]
        frame = self.tap(at, "点一点图画，它会动起来！", "diǎn yi diǎn tú huà tā huì dòng qǐ lái")
        playing = copy.copy(resting.child)
        playing.stops, after = set(), frame + playing.frames
        resting.last = frame - 1
        self.first_page.clip.add(playing, at=at, first=frame, last=after - 1)
        self.first_page.clip.add(resting.child, at=at, first=after)

    def show_turn(self) -> None:
        frame = self.tap(layout.NEXT, "点箭头，就能翻页。", "diǎn jiàn tóu jiù néng fān yè")
        self.shot.play(effect("page_turn"), frame + 2)
        width = stage.STAGE[2]
        self.first_track.include(motions.slide_out((-width, 0), frame, _SLIDE, "out"))
        self.first_track.last = frame + _SLIDE
        self.first_page.clip.reach(frame + _SLIDE)
        second = illustration_of(_PAGES[1]).clip
        add_sentence(second, self.story[1])
        self.screen.add(second, first=frame, motion=motions.slide_in((width, 0), frame, _SLIDE))

    def show_chooser(self) -> None:
        frame = self.tap(layout.CHOOSER, "点这里，选你想看的一页。", "diǎn zhè lǐ xuǎn nǐ xiǎng kàn de yí yè")
        chooser = Clip()
        chooser.add(ui.panel(790, 260, TOOL))
        for index, draw in enumerate(_PAGES):
            slot = controls.slot(index + 1, illustration_of(draw).clip, controls.THUMBNAIL_SCALE)
            chooser.add(slot, at=(246 * (index - 1), 0))
        self.screen.add(chooser, at=(512, 330), first=frame, motion=motions.appear(frame))
        self.hand.point(_on_stage((758, 340)), frame + 36)


@scene("swfs/CoursePicture_help")
def book_help(root):
    root.add(Box(stage.VIEW))  # a tap anywhere closes it
    root.add(backdrops.meadow(still=True))
    film = Movie(root, captions=False)
    with film.shot() as shot:
        demonstration = _Demonstration(shot)
        demonstration.show_horn()
        demonstration.show_word()
        demonstration.show_animation()
        demonstration.show_turn()
        demonstration.show_chooser()
        demonstration.screen.reach(shot.wait(12))
    root.add(ui.round_button("close"), "quit_btn", layout.CHOOSER)
    root.stop(film.end)
