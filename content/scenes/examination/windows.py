"""The word test's windows: three confirmations, the guide and the result."""

from content.kit import cast, motions, stage, svg, ui
from content.kit.palette import GO, INK, LEAVE, REWARD, TOOL, tint
from tools.content.curriculum import course
from tools.content.scene import Box, Clip, Text, picture

from . import SEA, fish, part, pieces


def _word_tiles(size: float = 34) -> Clip:
    """A picture of the selection screen."""
    clip = Clip()
    for index, character in enumerate("花草飞蜜"):
        at = ((index % 2 - 0.5) * size * 1.08, (index // 2 - 0.5) * size * 1.08)
        clip.add(ui.word_tile(character, size), at=at)
    return clip


def _go_on() -> Clip:
    """The picture of the button that goes on with the fish."""
    return ui.captioned("tropical-fish", "接着玩", 128, TOOL)


def _quit_window(question: str, leave: Clip) -> Clip:
    skin = Clip()
    skin.add(ui.dimmer(), "alphaQuit_sp")
    skin.add(ui.panel(660, 420, SEA, heading=question), at=stage.CENTRE)
    skin.add(cast.thinking(), at=(512, 540), scale=0.85, decor=True)
    skin.add(leave, "yes_btn", (304, 400))
    skin.add(_go_on(), "no_btn", (720, 400))
    skin.add(ui.round_button("close", 72), "close_btn", (826, 190))
    return skin


@part("quitAllConfirmSkin")
def quit_all():
    return _quit_window("要离开吗？", ui.captioned("home", "离开", 128, LEAVE))


@part("quitGameConfirmSkin")
def quit_game():
    return _quit_window("回去选字吗？", ui.captioned(_word_tiles(), "去选字", 128, LEAVE))


def _popping(panel: Clip, width: float, height: float) -> Clip:
    """A skin whose panel, which is drawn about its middle, the code scales."""
    panel.add(ui.round_button("close", 72), "close_btn", (width / 2 - 16, 16 - height / 2))
    skin = Clip()
    skin.add(ui.dimmer(), "alphaQuit_sp")
    skin.add(panel, "content_sp", stage.CENTRE)
    return skin


@part("restartComfirmView")
def restart():
    panel = ui.panel(700, 360, SEA, heading="想怎么玩？")
    panel.add(ui.captioned("replay", "从头玩", 128, GO), "restart_btn", (-210, 0))
    panel.add(ui.captioned(_word_tiles(), "去选字", 128, LEAVE), "reChoose_btn", (0, 0))
    panel.add(_go_on(), "cancel_btn", (210, 0))
    return _popping(panel, 700, 360)


@part("guideSkin")
def guide():
    panel = ui.panel(820, 500, SEA, heading="先去学一课吧")
    panel.add(cast.talking(), at=(-300, 190), scale=0.85)
    panel.add(ui.card(course(1).cover, "学完一课", 190, 220, GO), at=(-80, -40))
    panel.add(motions.pulsing(ui.icon("next", 64, GO)), at=(66, -40))
    swimming = Clip()
    swimming.add(motions.bobbing(fish.carrying(fish.KINDS[0], "花")), scale=0.6)
    panel.add(ui.card(swimming, "来找小鱼", 230, 220, SEA), at=(232, -40))
    line = ui.Sentence("学完一课，再来测一测。", "xué wán yí kè zài lái cè yi cè", size=44)
    panel.add(line, at=(90, 156))
    return _popping(panel, 820, 500)


def _figure(skin: Clip, caption: str, x: float, width: float, color: str) -> None:
    """The ground under one of the result's numbers."""
    skin.add(
        svg.art(
            (-width / 2, -56, width, 112),
            svg.rect(-width / 2, -56, width, 112, tint(color, 0.78), 24),
        ),
        at=(x, 208),
    )
    skin.add(Text(caption, 28, INK, bold=True), at=(x, 178))


@part("resultView")
def result():
    """It slides as a still picture, so nothing in it moves."""
    skin = Clip()
    skin.add(Box(stage.STAGE), "alphaQuit_sp")
    skin.add(ui.panel(860, 590, GO, heading="你真棒！"), at=(512, 385))

    _figure(skin, "用时", 290, 310, LEAVE)
    for name, x in (("hours_sp", 200), ("minutes_sp", 290), ("seconds_sp", 380)):
        skin.add(pieces.number(48, color=SEA), name, (x, 228))
    for x in (245, 335):
        skin.add(Text(":", 44, SEA, bold=True), at=(x, 224))
    _figure(skin, "一共测了", 570, 200, TOOL)
    skin.add(pieces.number(52, color=TOOL), "wholeSelectedNum_mc", (570, 228))
    _figure(skin, "新测的字", 790, 190, REWARD)
    skin.add(pieces.number(52, color=REWARD), "notTestedNum_mc", (790, 228))

    for index in range(8):
        at = (290 + index % 4 * 148, 366 + index // 4 * 152)
        skin.add(pieces.word_item(122, choosable=False), f"wordItem{index}_sp", at)
    skin.add(ui.round_button("previous", 80), "prev_btn", (156, 442))
    skin.add(ui.round_button("next", 80), "next_btn", (868, 442))
    skin.add(ui.medal(120), at=(112, 112), rotation=-14, decor=True)
    skin.add(picture("tropical-fish", 110), at=(170, 672), flip=True, decor=True)
    skin.add(picture("spiral-shell", 84), at=(866, 676), decor=True)
    skin.add(ui.round_button("tick", 120), "comfirm_btn", (512, 676))
    skin.add(ui.round_button("close", 72), "close_btn", (926, 106))
    return skin
