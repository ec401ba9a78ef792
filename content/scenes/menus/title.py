"""The logo and the main menu."""

from content.kit import backdrops, cast, motions, scenery, stage, svg, ui
from content.kit.palette import GO, INK, PAPER, SHINE, TOOL, WHITE, tint
from tools.content import fonts
from tools.content.music import effect, notes
from tools.content.scene import Box, Clip, Motion, picture, scene

from . import looks

_LOGO_FRAMES = 88
_ACORN_LANDS, _SPROUTS, _LETTERS_COME = 12, 22, 32
_START_AT, _START_SIZE, _START_FRAMES = (610, 500), 196, 16
_JINGLE_ENDS = 85


def _acorn():
    return svg.art(
        (-50, -122, 100, 124),
        svg.path("M-38 -70Q-42 -14 0 0Q42 -14 38 -70Z", svg.gradient("#F2C078", "#DE9B4A")),
        svg.line("M0 -100Q0 -112 8 -117", "#7A4A22", 8),
        svg.path("M-47 -64Q-46 -104 0 -104Q46 -104 47 -64Q0 -54 -47 -64Z", "#A86A32"),
        svg.ellipse(-20, -40, 5, 12, WHITE, opacity=0.4),
    )


def _spell(root: Clip, size: float, y: float) -> None:
    """The name springs up a letter at a time."""
    letters = [ui.title(letter, size, GO) for letter in looks.APP_NAME]
    widths = [fonts.width(letter.text, size, True) + 6 for letter in letters]
    x = stage.CENTRE[0] - sum(widths) / 2
    for index, (letter, width) in enumerate(zip(letters, widths)):
        first = _LETTERS_COME + 3 * index
        root.add(letter, at=(x + width / 2, y), first=first, motion=motions.pop(first))
        x += width


@scene("swfs/publicResource/LogoAnimation")
def logo(root):
    """An acorn falls, and 小栎 springs out of it."""
    feet = (512, 440)
    root.add(Box(stage.VIEW, PAPER))
    hill = svg.clipped(svg.circle(0, 0, 200, WHITE), svg.ellipse(0, 250, 300, 130, tint(TOOL)))
    root.add(svg.art(400, svg.circle(0, 0, 200, tint(SHINE, 0.55)), hill), at=(512, 280))
    falling = motions.drop(440, 1, 20) + motions.fade_out(_SPROUTS, 3)
    root.add(_acorn(), at=feet, last=_SPROUTS + 3, motion=falling)
    root.effect(effect("boing"), _ACORN_LANDS)
    root.add(cast.waving(), at=feet, scale=0.95, first=_SPROUTS, motion=motions.pop(_SPROUTS))
    root.add(ui.sparkles(200), at=(512, 290), first=_SPROUTS)
    root.effect(effect("pop"), _SPROUTS)
    _spell(root, 120, 552)
    root.effect(notes("marimba", "C5:1/4 D5 E5 G5 A5 C6 D6 E6:2"), _LETTERS_COME)
    root.add(ui.title(looks.MOTTO, 42, INK), at=(512, 678), first=56, motion=motions.appear(56))
    root.stop(_LOGO_FRAMES)


def _start_button() -> Clip:
    """Still on frame 1; from frame 2 it ducks, springs and throws sparks."""
    button = Clip(button=True)
    spring = Motion().key(1, scale=1).key(4, "out", scale=0.84).key(12, "back_out", scale=1.08)
    button.add(ui.disc("play", _START_SIZE), motion=spring)
    button.effect(effect("sparkle"), 3)
    return button.stop(1, _START_FRAMES)


def _beacon() -> Clip:
    """A ring that spreads from the start button, to say that it is the thing to press."""
    ring = svg.art(_START_SIZE, svg.circle(0, 0, _START_SIZE / 2, WHITE))
    spread = Motion().key(1, scale=0.95, alpha=0.8).key(30, "out", scale=1.4, alpha=0)
    return motions.looping(ring, spread, rest=14)


@scene("swfs/MainUI")
def main_menu(root):
    root.add(backdrops.meadow(wide=True))
    decor = Clip()
    decor.add(picture("house-with-garden", 190, (0.5, 1)), at=(880, 548))
    decor.add(looks.app_title(136), at=(512, 138))
    decor.add(ui.title(looks.MOTTO, 48), at=(512, 262))
    decor.add(picture("mushroom", 72, (0.5, 1)), at=(110, 712))
    decor.add(looks.flower("tulip", 84, 64), at=(812, 716))
    decor.add(looks.flower("sunflower", 124, 90), at=(900, 706))
    decor.add(scenery.tuft(), at=(470, 724))
    decor.add(motions.hovering(picture("honeybee", 92)), at=(800, 350))
    greeting = ("你好，我是小栎！点一下圆按钮，开始吧！", "nǐ hǎo wǒ shì xiǎo lì diǎn yí xià yuán àn niǔ kāi shǐ ba")
    decor.add(looks.host("waving", *greeting, _JINGLE_ENDS), at=(300, 700), scale=1.14)
    decor.add(_beacon(), at=_START_AT)
    root.add(decor, decor=True)

    root.add(_start_button(), name="start_mc", at=_START_AT)
    root.add(ui.pill("家长区"), name="ParentsZone_btn", at=(924, 56))
    hand_at = (_START_AT[0] + 52, _START_AT[1] + 56)
    root.add(motions.once(ui.tapping_hand(), motions.fade_in(130)), at=hand_at, decor=True)
