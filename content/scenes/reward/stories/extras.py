"""People, places and things that only the stories have."""

from dataclasses import replace

from content.kit import backdrops, cast, motions, svg
from content.kit.backdrops import furniture
from content.kit.palette import GO, INK, LEAVE, PAPER, RED, SHINE, TEAL, TOOL, WHITE, WOOD, shade
from content.kit.svg import circle, ellipse, group, line, mirrored, path, rect
from tools.content.scene import Art, Clip, picture

_NAVY = "#34508C"
_CROWN = "M-80 -88Q-80 -158 0 -160Q80 -158 80 -88Z"


def _man(shirt: str, hat: str, emblem: str) -> cast.Figure:
    hair = mirrored(path("M58 -96H78L76 -62Q64 -72 58 -96Z", INK))
    bare = dict(dress=False, lashes=False, back_hair="", mask="", shorts=_NAVY, shoes=INK)
    return replace(cast.TEACHER, shirt=shirt, cap=hat, hair=hair, emblem=emblem, **bare)


POLICEMAN = _man(
    LEAVE,
    path("M-72 -96L-92 -142Q0 -176 92 -142L72 -96Z", _NAVY)
    + line("M-72 -96Q0 -80 72 -96", INK, 15)
    + svg.star(0, -130, 19, SHINE),
    path("M0 -112L9 -100L6 -56L0 -48L-6 -56L-9 -100Z", _NAVY) + svg.star(23, -80, 8, SHINE),
)
FARMER = _man(
    TOOL,
    path(_CROWN, "#EFCB7A") + rect(-79, -116, 158, 16, RED) + ellipse(0, -94, 96, 14, "#DDB25A"),
    rect(-24, -72, 48, 62, _NAVY, 6) + mirrored(line("M18 -70L22 -114", _NAVY, 8)),
)
WORKER = _man(
    GO,
    path(_CROWN, SHINE) + line("M0 -156V-100", GO, 16) + line("M-86 -90H86", shade(SHINE, 0.1), 14),
    line("M-37 -44H37M-17 -112V-44M17 -112V-44", PAPER, 8),
)
DOCTOR = _man(
    "#F4FAFF",
    rect(-76, -156, 152, 68, WHITE, 24) + line("M0 -138V-106M-16 -122H16", TOOL, 11),
    line("M-18 -112Q-20 -66 0 -66Q20 -66 18 -112M0 -66V-50", _NAVY, 5) + circle(0, -44, 9, LEAVE),
)
GRANDMA = replace(
    cast.TEACHER,
    shirt=TEAL,
    cap=circle(0, -150, 28, "#C4C6CF")
    + path("M-80 -72Q-84 -142 0 -142Q84 -142 80 -72Q30 -80 0 -112Q-30 -80 -80 -72Z", "#D9DBE2"),
    back_hair="",
    mask=mirrored(circle(28, -57, 21, "none", stroke=WOOD, stroke_width=4))
    + line("M-7 -60H7", WOOD, 4),
    leg=76,
    torso=100,
)
IN_BOOTS = replace(cast.XIAOLI, shoes=SHINE)


@backdrops.Backdrop
def clinic(decor):
    return [
        furniture.wall("#EAF7F4", "#BFE6DC"),
        furniture.floor("#DDE6EA", tiled=True),
        furniture.window(180, 250, "#9FD8F0"),
        furniture.shelf(560, 170, "medicine-bottle", "medicine-chest", "stethoscope"),
        svg.picture("potted-plant", 970, 590, 130, standing=True),
    ]


@backdrops.Backdrop
def dining_room(decor):
    """Its door stands open on the garden."""
    outside = [rect(850, 230, 170, 322, "#BFE6FA"), rect(850, 460, 170, 92, "#8FD063")]
    return [
        furniture.wall("#FFF1D2", "#BFE3B4"),
        furniture.floor(),
        furniture.window(150, 240, "#FF9F8A", size=0.85),
        furniture.shelf(560, 190, "potted-plant", "teacup-without-handle", "honey-pot"),
        outside,
        svg.picture("deciduous-tree", 950, 490, 130, standing=True),
        line("M850 550V230H1020V550", WOOD, 16),
    ]


def track() -> Art:
    """A footpath as wide as the stage."""
    earth = path("M-512 -34Q0 -58 512 -34V34Q0 14 -512 34Z", "#EBD6A2")
    return svg.art((-512, -50, 1024, 86), earth)


def crossing() -> Art:
    """A side street with a zebra crossing, which meets the street's road at its origin."""
    stripes = [rect(x, -76, 30, 52, WHITE, 4) for x in range(-155, 140, 56)]
    road = svg.polygon([(-140, -124), (140, -124), (200, 8), (-200, 8)], "#8B8F9F")
    return svg.art((-200, -124, 400, 132), road, stripes)


def table(width: float = 520) -> Art:
    """Its top is 110 above its feet."""
    half = width / 2
    legs = mirrored(rect(half - 50, -100, 22, 100, shade(WOOD), 6))
    cloth = rect(-half, -112, width, 44, WHITE, 12) + line(f"M{12 - half} -78H{half - 12}", RED, 6)
    return svg.art((-half, -114, width, 116), legs, cloth)


def quilt() -> Art:
    """Covers a sleeper in the bedroom's bed, when it is placed at (800, 566)."""
    stars = [svg.star(x, y, 11, PAPER) for x, y in ((-110, -54), (-56, -30), (-6, -70), (36, -30))]
    hump = path("M-168 -4V-70Q-160 -92 -110 -92Q-20 -136 70 -116V-4Z", LEAVE)
    return svg.art((-170, -130, 260, 130), hump, rect(52, -122, 32, 118, "#A6D9F8", 14), stars)


def sleeper(name: str, size: float) -> Clip:
    """An animal under the quilt, with its head on the pillow."""
    bed = Clip()
    bed.add(motions.breathing(picture(name, size), 0.03), at=(84, -110), flip=True, rotation=-12)
    bed.add(quilt())
    bed.add(motions.bobbing(picture("zzz", 70)), at=(150, -240))
    return bed


def mud() -> Art:
    puddle = ellipse(0, -14, 230, 44, "#8A5A35") + ellipse(-30, -20, 150, 24, "#A06E45")
    return svg.art((-232, -60, 464, 92), puddle)


def bridge() -> Art:
    """As wide as the stage, with its rails 150 above its feet."""
    arches = "".join(f"M{x} 0a100 104 0 0 1 200 0Z" for x in range(-484, 400, 256))
    wall = path(f"M-512 0V-140H512V0Z{arches}", "#D8A988", fill_rule="evenodd")
    return svg.art((-512, -154, 1024, 156), wall, rect(-512, -152, 1024, 16, shade(WOOD, 0.35)))


def train() -> Clip:
    """Runs to the right, with 小栎 at a window of the first carriage."""
    clip = Clip()
    clip.add(picture("locomotive", 230, (0.5, 0.97)), flip=True)
    for x in (-210, -410):
        clip.add(picture("railway-car", 200, (0.5, 0.97)), at=(x, 0))
    window = rect(-40, -36, 80, 72, "#D8F1FC", 12, stroke=WHITE, stroke_width=5)
    clip.add(svg.art(88, window, svg.picture("kid-head-laughing", 0, 0, 68)), at=(-210, -82))
    return clip


def cyclist() -> Clip:
    rider = cast.Actor(face="happy", shadow=False)
    rider.pose(
        1, turn=1, body=8, right=64, left_hand=(20, -100), left_leg=-20, right_leg=20, left_lift=16
    )
    rider.pose(9, left_lift=0, right_lift=16).pose(17, left_lift=16, right_lift=0)
    clip = Clip()
    clip.add(picture("bicycle", 210, (0.5, 0.97)), flip=True)
    clip.add(rider.clip(16), at=(-20, -58), scale=0.8)
    return clip


def traffic_light(green: bool) -> Art:
    lamps = ((-330, RED, not green), (-266, TOOL, green))
    figure = line("M0 -2V8M0 8L-7 19M0 8L7 19M-9 4L0 -2L9 4", WHITE, 4.5) + circle(0, -12, 6, WHITE)
    return svg.art(
        (-44, -374, 88, 378),
        line("M0 -230V-4", "#66737F", 12),
        rect(-42, -372, 84, 148, "#3C4650", 20),
        [
            group(circle(0, 0, 28, color), figure, at=(0, y), opacity=1 if lit else 0.2)
            for y, color, lit in lamps
        ],
    )


def power_line(whole: bool) -> Art:
    """Two poles, 560 apart."""
    pole = line("M280 0V-330M240 -300H320", shade(WOOD), 14)
    wire = "M280 -310Q140 -250 0 -250" if whole else "M280 -310Q190 -260 170 -130"
    return svg.art((-330, -340, 660, 350), mirrored(pole, line(wire, PAPER, 4)))


def fallen_tree() -> Art:
    return svg.art(
        (-170, -250, 340, 260), svg.picture("deciduous-tree", 0, -110, 280, rotation=-72)
    )


def steam() -> Art:
    wisps = "".join(f"M{x} 0q-14 -18 0 -36t0 -36" for x in (-34, 0, 34))
    return svg.art((-52, -80, 104, 88), line(wisps, "#E89B7A", 8))


def big_umbrella() -> Art:
    """Held at its origin, and wide enough for friends."""
    scallops = "q-29 -30 -58 0" * 8
    return svg.art(
        (-234, -400, 468, 426),
        line("M0 -392V4q0 16 -14 16", shade(WOOD), 8),
        path(f"M-232 -236C-200 -424 200 -424 232 -236{scallops}Z", RED),
        path("M-58 -236Q-56 -350 0 -377Q56 -350 58 -236q-29 -30 -58 0q-29 -30 -58 0Z", SHINE),
    )
