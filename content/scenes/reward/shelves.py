"""The story shelf and the toy shelf."""

from content.kit import stage, svg, ui
from content.kit.backdrops import furniture
from content.kit.palette import CHEERFUL, GO, PAPER, REWARD, WHITE, WOOD, shade, tint
from tools.content.scene import Art, Box, Clip, scene, speech

from ..menus.looks import BACK_AT
from . import looks
from .stories.covers import book
from .toys.icons import icon

speech(
    "$haveNoStorySound",
    "你还没有这个故事，先去学新课吧！",
    "nǐ hái méi yǒu zhè ge gù shi xiān qù xué xīn kè ba",
)
speech(
    "$haveNoToySound",
    "你还没有这个玩具，先去学新课吧！",
    "nǐ hái méi yǒu zhè ge wán jù xiān qù xué xīn kè ba",
)

_COLUMNS, _COLUMN_STEP = 5, 176
_BOARDS = (318, 520, 722)  # the top of each


def _cabinet(wood: str, back: str, paper: str, ornaments: tuple[str, str]) -> Art:
    compartments = [
        svg.rect(64, y - 184, 896, 184, svg.gradient(shade(back, 0.2), back, back, back), 10)
        + svg.rect(50, y, 924, 14, tint(wood, 0.3), 6)
        for y in _BOARDS
    ]
    return svg.art(
        stage.STAGE,
        furniture.wall(paper, motif=lambda x, y: svg.star(x, y, 10, WHITE)),
        furniture.floor(),
        svg.rect(42, 116, 940, 640, svg.gradient(wood, shade(wood, 0.12)), 20),
        svg.rect(28, 108, 968, 20, shade(wood, 0.1), 10),
        compartments,
        [svg.picture(name, x, 110, 86, True) for name, x in zip(ornaments, (250, 790))],
    )


def _shelf(root, cabinet: Art, goods: str, color: str, tile_name: str, faces, prize) -> None:
    root.add(cabinet, decor=True)
    root.add(ui.plate(280, 80, color, PAPER, 8, 40), at=(512, 66), decor=True)
    root.add(ui.title(f"{goods}架", 48), at=(512, 66), decor=True)
    tile = Clip(button=True).add_frames(faces)
    for index in range(len(faces)):
        row, column = divmod(index, _COLUMNS)
        at = (512 + _COLUMN_STEP * (column - 2), _BOARDS[row] - 85)
        root.add(tile, f"{tile_name}{index + 1}", at)
    root.add(ui.round_button("back"), "back_btn", BACK_AT)
    root.add(looks.tips(f"怎样得{goods}", prize), "tips_mc", hidden=True)


@scene("swfs/rewardModule/ToyRoom_Story")
def story_shelf(root):
    cabinet = _cabinet(WOOD, "#F6DDB0", "#FDEFCB", ("books", "owl"))
    covers = [book(course) for course in looks.COURSES]
    _shelf(root, cabinet, "故事", GO, "story_mc", covers, book(1))

    overlay = Clip()
    overlay.add(Box(stage.STAGE))  # keeps taps from the shelf
    overlay.add(ui.round_button("back"), "back_btn", BACK_AT)
    corner = (stage.WIDTH - BACK_AT[0], BACK_AT[1])
    overlay.add(ui.round_button("pause"), "stop_btn", corner)
    overlay.add(ui.round_button("play"), "play_btn", corner, hidden=True)
    root.add(overlay, "addMc", hidden=True)


def _toy_box(course: int) -> Clip:
    color = CHEERFUL[course % len(CHEERFUL)]
    box = Clip()
    box.add(ui.plate(156, 156, color, tint(color, 0.82), 8, 26), at=(0, 1))
    box.add(icon(course, 124))
    return box


@scene("swfs/rewardModule/ToyRoom_Toys")
def toy_shelf(root):
    cabinet = _cabinet("#7CC4E8", "#EAF6FC", "#FFE6EC", ("teddy-bear", "locomotive"))
    boxes = [_toy_box(course) for course in looks.COURSES]
    _shelf(root, cabinet, "玩具", REWARD, "toy_mc", boxes, icon(1, 150))
    root.add(Clip(), "addMc")
