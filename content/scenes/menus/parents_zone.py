"""The parents' zone: four tabs over one panel, a frame for each."""

from content.kit import backdrops, ui
from content.kit.palette import INK, PAPER, TEAL, WHITE, shade
from tools.content.scene import Clip, Text, picture, scene

from . import looks
from . import parents_pages as pages

_PANEL, _PANEL_AT = (944, 610), (512, 432)
_TAB, _FIRST_TAB_X, _TAB_STEP = (196, 80), 238, 216


def _tab(caption: str, face: str) -> Clip:
    """Frame 2 shows it chosen."""
    faces = []
    for fill, ink, outline in ((PAPER, INK, None), (TEAL, WHITE, (shade(TEAL, 0.35), 2))):
        look = Clip()
        look.add(ui.plate(*_TAB, WHITE, fill, 5, 30))
        look.add(picture(face, 48), at=(-48, 0))
        look.add(Text(caption, 36, ink, bold=True, outline=outline), at=(26, 0))
        faces.append(look)
    return Clip(button=True).add_frames(faces)


def _introduction() -> Clip:
    clip = Clip()
    clip.add(pages.introductions(), name="course_pic")
    clip.add(ui.round_button("previous", 76), name="prev_btn", at=(-170, 234))
    clip.add(ui.round_button("next", 76), name="next_btn", at=(170, 234))
    return clip


_TABS = (
    ("enactment", "设置", "gear", pages.settings, None),
    ("introduction", "课程", "books", _introduction, "introduce_mc"),
    ("about", "关于", "seedling", pages.about, None),
    ("more", "更多", "light-bulb", pages.advice, None),
)


@scene("swfs/patriarchDistrict/PatriarchDistrict")
def parents_zone(root):
    root.add(backdrops.meadow(still=True))
    root.add(ui.panel(*_PANEL, TEAL), at=_PANEL_AT)
    root.add(ui.round_button("back"), name="close_btn", at=looks.BACK_AT)
    for frame, (name, caption, face, page, page_name) in enumerate(_TABS, 1):
        at = (_FIRST_TAB_X + _TAB_STEP * (frame - 1), looks.BACK_AT[1])
        root.add(_tab(caption, face), name=f"{name}_mc", at=at)
        root.add(page(), name=page_name, at=_PANEL_AT, first=frame, last=frame)
        root.label(f"{name}_label", frame)
    root.add(pages.music_switch(), name="bgSound_mc", at=(798, 336), last=1)
    root.stop(1)
