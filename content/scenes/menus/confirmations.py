"""The two questions. The app is silent while they are open, so each answer shows where it leads."""

from content.kit import backdrops, cast, motions, stage, ui
from content.kit.palette import GO, INK, LEAVE, SHINE, WOOD
from tools.content.scene import Clip, Text, picture, symbol

from . import looks

_PANEL, _CARD, _VIEW = (800, 460), (300, 330), (256, 220)
_CARD_Y = 398


def _answer(view: Clip, face: str, caption: str, color: str) -> Clip:
    card = Clip(button=True)
    card.add(ui.plate(*_CARD, color))
    card.add(view, at=(0, -33))
    card.add(ui.disc(face, 92, color), at=(-78, 98))
    card.add(Text(caption, 42, bold=True), at=(50, 116))
    return card


def _view(backdrop) -> Clip:
    view = Clip()
    view.add(backdrop.thumbnail(*_VIEW))
    return view


def _still(**pose) -> Clip:
    return cast.Actor().pose(1, **pose).clip(1)


def _playing_on() -> Clip:
    view = _view(backdrops.meadow)
    view.add(_still(face="laughing", left=110, right=110), at=(10, 100), scale=0.58)
    view.add(picture("open-book", 70), at=(-82, -50), rotation=-12)
    view.add(picture("balloon", 70), at=(92, -52))
    return view


def _choosing_a_course() -> Clip:
    """The course menu in little."""
    view = _view(backdrops.meadow)
    for index, course in enumerate(looks.OFFERED):
        at = (82 * (index - 1), -16)
        view.add(ui.plate(76, 104, looks.course_color(course), border=5, radius=12), at=at)
        view.add(picture(course.cover, 64), at=at)
    return view


def _going_to_sleep() -> Clip:
    view = _view(backdrops.night)
    view.add(_still(face="sleepy", head=10, right=115), at=(10, 100), scale=0.58)
    view.add(ui.title("z Z", 34, SHINE, INK), at=(-84, -62), rotation=14)
    return view


def _ask(clip: Clip, question: str, yes: Clip, no: Clip) -> Clip:
    clip.add(ui.panel(*_PANEL, WOOD, heading=question), at=stage.CENTRE)
    clip.add(yes, name="yes_btn", at=(322, _CARD_Y))
    clip.add(no, name="no_btn", at=(702, _CARD_Y))
    clip.add(motions.swaying(ui.title("?", 88, GO), 10, 50), at=(512, _CARD_Y - 20), decor=True)
    return clip


@symbol("$_affirmMc")
def return_confirmation():
    """The menu frame dims the view under it."""
    yes = _answer(_choosing_a_course(), "back", "回去", LEAVE)
    return _ask(Clip(), "要回去选故事吗？", yes, _answer(_playing_on(), "play", "继续", GO))


@symbol("$_quitConsultMc")
def quit_confirmation():
    yes = _answer(_going_to_sleep(), "waving-hand-light-skin-tone", "再见", LEAVE)
    return _ask(ui.dimmer(), "要休息了吗？", yes, _answer(_playing_on(), "play", "继续", GO))
