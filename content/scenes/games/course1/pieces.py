"""What both boards are made of: the answer cards, the score and the two buttons."""

from content.kit import motions, svg, ui
from content.kit.palette import GO, INK, PAPER, SHINE, TOOL, WHITE, shade, tint
from tools.content.curriculum import course
from tools.content.music import effect
from tools.content.scene import Art, Clip, Motion, Text, picture

WORDS = course(1).words

TIP_AT, SCORE_AT = (960, 54), (560, 46)
CARD_RADIUS, STEM_LENGTH = 92, 130

# Frames 1 to 10 of a card are still, and its reactions follow.
_CLICK, _RIGHT, _WRONG, _END = 5, 11, 41, 66
_PRIZE_SIZE, _PRIZE_PITCH = 46, 54


def _cell(color: str, fill: str = PAPER) -> Art:
    """A cell of a honeycomb."""

    def hexagon(radius: float, paint) -> str:
        corners = [svg.polar(radius - 8, 30 + 60 * corner) for corner in range(6)]
        return svg.polygon(corners, paint, rounding=16)

    return svg.art(
        2 * CARD_RADIUS + 2,
        svg.group(hexagon(CARD_RADIUS, shade(color, 0.28)), at=(0, 6)),
        hexagon(CARD_RADIUS, svg.gradient(tint(color, 0.3), color)),
        hexagon(CARD_RADIUS - 13, fill),
    )


def _stem() -> Art:
    foot = STEM_LENGTH
    leaf = svg.path(f"M0 {foot}Q14 {foot - 40} 62 {foot - 34}Q48 {foot + 2} 0 {foot}Z", "#4FA548")
    stalk = svg.line(f"M0 0V{foot - 2}", "#3F8F3C", 13)
    return svg.art((-64, -8, 128, foot + 14), stalk, svg.mirrored(leaf))


def _character(word) -> Text:
    return Text(word.text, 104, INK, bold=True)


def still_card(word, on_stem: bool = False) -> Clip:
    """A card for films."""
    clip = Clip()
    for part in (*([_stem()] if on_stem else []), _cell(SHINE), _character(word)):
        clip.add(part)
    return clip


def card(on_stem: bool = False) -> Clip:
    clip = Clip(button=True)
    if on_stem:
        clip.add(_stem())
    acting = Motion().key(1, scale=1).key(_CLICK, "hold", scale=1.08).key(_WRONG, "hold", scale=1)
    acting += motions.hop(22, _RIGHT, 12, times=2) + motions.shake(10, _WRONG, 11)
    if not on_stem:
        # It moves as one by whole units, so that the glow of the focused card is made once.
        acting = motions.on_whole_units(acting, "x", "y")
    clip.add(_cell(SHINE), motion=acting)
    clip.add(_cell(GO, WHITE), first=_CLICK, last=_RIGHT - 1, motion=acting)
    clip.add(_cell(TOOL, WHITE), first=_RIGHT, last=_WRONG - 1, motion=acting)
    clip.add(Clip().add_frames(map(_character, WORDS)), "word_mc", motion=acting)
    clip.label("click", _CLICK).label("right", _RIGHT).label("wrong", _WRONG)
    return clip.effect(effect("ding"), _RIGHT + 1).stop(1, _WRONG - 1, _END)


def score(prize: str) -> Clip:
    """Shows n prizes on frame n + 1."""
    clip = Clip()
    clip.add(ui.plate(len(WORDS) * _PRIZE_PITCH + 36, 68, GO, PAPER, 5, 34))
    art = picture(prize, _PRIZE_SIZE)
    for index in range(len(WORDS)):
        at = ((index - (len(WORDS) - 1) / 2) * _PRIZE_PITCH, 0)
        clip.add(art, at=at, alpha=0.25, last=index + 1)
        clip.add(motions.once(art, motions.pop()), at=at, first=index + 2)
    return clip.stop(1)


def add_controls(board: Clip, prize: str, replay_at, replay_size: float) -> None:
    board.add(score(prize), "score_mc", SCORE_AT, decor=True)
    board.add(ui.round_button("help"), "tip_mc", TIP_AT)
    board.add(ui.horn(replay_size, sounding=True), "replaySound_mc", replay_at)


def add_still_controls(shot: Clip, prize: str, replay_at, replay_size: float) -> None:
    """The same for a help film, in which the skip button has the tip's place."""
    shot.add(score(prize), at=SCORE_AT)
    shot.add(ui.horn(replay_size), at=replay_at)
