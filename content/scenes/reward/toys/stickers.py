"""Toy 12: a mountain valley to fill with stickers."""

from content.kit import backdrops, shapes, svg, ui
from content.kit.backdrops import land
from content.kit.palette import TEAL, WHITE, shade, tint
from tools.content.scene import picture

from .frame import guide, holding, toy

_LAND = (
    "rabbit tiger monkey deer chipmunk hedgehog owl snail lady-beetle duck "
    "evergreen-tree deciduous-tree mushroom tulip sunflower rock tent house teddy-bear"
).split()
_SKY = ("sun-with-face", "hot-air-balloon", "bird", "butterfly")
_ROW = 10
_SIZE = 88


def _mountain(x: float, top: float, half: float, color: str) -> list[str]:
    peak = svg.polygon([(x - half, 430), (x, top), (x + half, 430)], color, 24)
    flank = svg.polygon(
        [(x, top - 20), (x + half + 40, 450), (x + half / 4, 450)], shade(color, 0.1)
    )
    snow = svg.path(f"M{x - 120} {top - 20}v86l80 -14l24 26l22 -24l26 20l88 -26v-70Z", WHITE)
    outline = svg.polygon([(x - half - 14, 430), (x, top - 14), (x + half + 14, 430)], color)
    return [peak, svg.clipped(outline, flank, snow)]


@backdrops.Backdrop
def _valley(decor):
    return [
        shapes.band(0, 430, "#7CCBF7", "#EAF8F6"),
        _mountain(470, 190, 230, "#B5C4E6"),
        _mountain(200, 150, 260, "#9DB2DE"),
        _mountain(800, 210, 270, "#A5BBE0"),
        shapes.hills((370, 335, 380, 330, 370), "#A8DB8A"),
        [shapes.pine(x, y, 0.34) for x, y in ((50, 380), (100, 372), (930, 372), (980, 384))],
        shapes.hills((430, 405, 425, 410), tint(land.GRASS, 0.1), land.GRASS),
        svg.ellipse(740, 488, 170, 42, "#6CC6EC", stroke="#EFE2B4", stroke_width=9),
        shapes.reeds(900, 490, 0.6),
        [shapes.tuft(x, y) for x, y in ((90, 500), (260, 460), (430, 520))],
    ]


@toy(12, _valley)
def stickers(root):
    root.add(ui.plate(1012, 206, TEAL), at=(512, 659), decor=True)
    root.add(ui.plate(420, 114, TEAL, tint(TEAL, 0.7)), at=(806, 64), decor=True)
    places = [
        (71 + 98 * (index % _ROW) + 49 * (index // _ROW), 613 + 92 * (index // _ROW))
        for index in range(len(_LAND))
    ]
    sheets = (("mc", _LAND, places), ("upmc", _SKY, [(659 + 98 * n, 64) for n in range(len(_SKY))]))
    for stem, names, homes in sheets:
        for number, (name, at) in enumerate(zip(names, homes), 1):
            root.add(holding(picture(name, _SIZE), button=True), name=f"{stem}{number}", at=at)
    return guide(
        "把贴纸贴上去，做一幅漂亮的画！",
        "bǎ tiē zhǐ tiē shàng qù zuò yì fú piào liang de huà",
        drag=[places[3], (400, 500), (500, 440)],
    )
