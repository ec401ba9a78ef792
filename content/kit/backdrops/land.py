"""The layers that outdoor places share."""

from tools.content.scene import Clip

from .. import scenery
from ..palette import WHITE, mix, shade, tint
from ..shapes import band, blossom, cloud, far_tree, hills, scatter, tuft

GRASS = "#84CB55"


def daylight(decor: Clip) -> list:
    """A blue sky with two clouds adrift."""
    decor.add(scenery.drifting_cloud(0.85), at=(330, 120))
    decor.add(scenery.drifting_cloud(0.6, distance=-30), at=(740, 160))
    far = ((-70, 150, 0.8), (150, 310, 0.55), (560, 340, 0.45), (900, 290, 0.6), (1110, 110, 0.7))
    return [
        band(0, 560, "#7CCBF7", "#B4E2FB", "#F0FAF4"),
        [cloud(x, y, size, opacity=0.65) for x, y, size in far],
    ]


def distance(far: str = "#C4E8C0", near: str = "#A8DB8A") -> list:
    """Two ranges of hills, with small trees on the nearer."""
    trees = (
        (-110, 505, 0.9),
        (250, 484, 0.8),
        (292, 496, 0.6),
        (640, 486, 0.7),
        (690, 468, 0.9),
        (1120, 500, 0.8),
    )
    return [
        hills((440, 385, 455, 410, 370, 430), far, tint(far, 0.3)),
        hills((500, 455, 505, 440, 490), near, shade(near, 0.03), rim=tint(near, 0.25)),
        [far_tree(*place, shade(near, 0.1)) for place in trees],
    ]


def lawn(color: str = GRASS, flowers: bool = True) -> list:
    """The ground that figures stand on."""
    blades = mix(color, "#1F6B2A", 0.35)
    return [
        hills((545, 520, 548, 528), tint(color, 0.1), color, rim=tint(color, 0.28)),
        hills((690, 720, 680, 710), shade(color, 0.03), shade(color, 0.09)),
        scatter(13, 580, 760, lambda x, y, size: tuft(x, y, size * 0.85, blades), 4),
        scatter(11, 590, 750, lambda x, y, size: blossom(x, y, size * 0.8, WHITE), 9)
        if flowers
        else "",
    ]
