"""The listen-and-pick board: a girl dressed as a bee asks, and two boys fetch the honey."""

from dataclasses import replace

from content.kit import backdrops, cast, motions, shapes, svg, ui
from content.kit.movie import Movie
from content.kit.palette import INK, REWARD, SHINE, WHITE, WOOD, shade, tint
from tools.content.music import effect
from tools.content.scene import Art, Clip, picture

from . import pieces

PRIZE = "honey-pot"

_CARD_PLACES = ((452, 212), (772, 212), (452, 430), (772, 430))
_ASKER_AT, _ASKER_SCALE = (122, 590), 0.85
_REPLAY = ((122, 680), 112)
_BOY_SCALE, _BESIDE, _SHELF_DROP = 0.6, 160, 86

# Each boy, where his feet are at home, the side of the card that he goes to, and where the game
# then puts his origin, counted from that card.
_BOYS = (
    (cast.XIAOLI, (500, 748), -1, (-240, -160)),
    (cast.CHESTNUT, (724, 748), 1, (50, -120)),
)
_RIGHT, _RIGHT_STOP, _WRONG, _WRONG_STOP = 2, 52, 61, 88

_FEELERS = svg.mirrored(
    svg.line("M26 -156Q30 -186 50 -194", INK, 5), svg.circle(54, -195, 10, SHINE)
)
_HOOD = svg.path("M-84 -84Q-88 -160 0 -164Q88 -160 84 -84Q0 -108 -84 -84Z", SHINE)
BEE_GIRL = replace(
    cast.BERRY,
    shirt=SHINE,
    cap=svg.group(
        _FEELERS,
        _HOOD,
        svg.line("M-68 -124Q0 -146 68 -124", INK, 12),
        svg.line("M-80 -86Q0 -110 80 -86", shade(SHINE, 0.14), 15),
    ),
    emblem=svg.line("M-31 -46Q0 -39 31 -46M-39 -18Q0 -8 39 -18", INK, 11),
)


def wings() -> Clip:
    """They belong behind the girl, at her place."""
    rim = {"stroke": "#9FD4F2", "stroke_width": 4}
    pair = svg.mirrored(
        svg.group(svg.ellipse(62, 0, 56, 27, "#F2FBFF", **rim), rotation=-14),
        svg.group(svg.ellipse(54, 0, 44, 20, "#F2FBFF", **rim), rotation=30),
    )
    flutter = motions.looping(svg.art(250, pair), motions.cycle(1, 20, scale_x=(1, 0.88, 1)))
    clip = Clip()
    clip.add(flutter, at=(0, -112))
    return clip


def _stand() -> Art:
    """Two shelves on a trellis, with flowers climbing its posts."""
    left, right, top, foot = 232, 992, 104, 610
    posts = (left + 16, right - 16)
    lattice = "".join(f"M{x} {top}l420 420M{x + 420} {top}l-420 420" for x in range(-180, 990, 70))
    back = (left + 16, top, right - left - 32, 420)
    shelves = [
        [
            svg.rect(left - 8, y + _SHELF_DROP + 4, right - left + 16, 20, shade(WOOD), 9),
            svg.rect(left - 8, y + _SHELF_DROP - 4, right - left + 16, 20, tint(WOOD, 0.15), 9),
        ]
        for _, y in _CARD_PLACES[::2]
    ]
    vines = [
        [
            svg.group(svg.ellipse(14, 0, 17, 9, shapes.LEAF), at=(x, y + 18), rotation=y * 2.3),
            shapes.blossom(x + (-7, 7)[row % 2], y, 1.15, (WHITE, REWARD, SHINE)[row % 3]),
        ]
        for x in posts
        for row, y in enumerate(range(top + 22, foot - 20, 66))
    ]
    return svg.art(
        (left - 24, top - 16, right - left + 48, foot - top + 24),
        [shapes.bush(x, 596, 0.8, flowers=REWARD) for x in range(left + 70, right - 40, 89)],
        svg.rect(*back, svg.gradient("#CDEFE0", "#B3E3C4")),
        svg.clipped(svg.rect(*back, "#000"), svg.line(lattice, "#E9F8EE", 5)),
        svg.rect(left, top - 8, right - left, 16, WOOD, 8),
        [svg.rect(x - 11, top - 12, 22, foot - top + 12, WOOD, 9) for x in posts],
        shelves,
        vines,
    )


def _setting() -> Clip:
    clip = Clip()
    clip.add(backdrops.garden(still=True))
    clip.add(_stand())
    clip.add(motions.hovering(picture("honeybee", 64)), at=(130, 190), flip=True)
    clip.add(wings(), at=_ASKER_AT, scale=_ASKER_SCALE)
    return clip


def _asker() -> Clip:
    poses = (
        (None, cast.idle(BEE_GIRL)),
        ("talk", cast.talking(BEE_GIRL)),
        ("right", cast.clapping(BEE_GIRL)),
        ("wrong", cast.thinking(BEE_GIRL)),
    )
    clip = Clip()
    for frame, (label, pose) in enumerate(poses, 1):
        clip.add(pose, "mc", scale=_ASKER_SCALE, first=frame, last=frame)
        if label:
            clip.label(label, frame)
    return clip.stop(1)


def head_shake(actor: cast.Actor, frames: int) -> Clip:
    """A puzzled, friendly "not that one"."""
    for step, turn in enumerate((-1, 1, -1, 1)):
        actor.pose(5 + 5 * step, face="puzzled", turn=turn, head=5 * turn, left=45, right=45)
    return actor.rest(frames - 1).clip(frames).stop(frames)


def _boy(who: cast.Figure, feet, side: int) -> Clip:
    """When he cheers, a pot of honey stands where the card was."""
    clip = Clip()
    placing = {"at": feet, "scale": _BOY_SCALE, "flip": side > 0}
    clip.add(cast.idle(who), last=1, **placing)

    cheer = {"first": _RIGHT, "last": _RIGHT_STOP, "sync": True}
    card_at = (feet[0] - side * _BESIDE, feet[1] - _SHELF_DROP)
    coming_and_going = motions.pop(_RIGHT) + motions.vanish(_RIGHT_STOP - 9)
    clip.add(ui.halo(230), at=card_at, motion=coming_and_going, **cheer)
    clip.add(picture(PRIZE, 140), at=card_at, motion=coming_and_going, **cheer)
    clip.add(ui.sparkles(), at=card_at, **cheer)
    clip.add(cast.cheering(who), **cheer, **placing)
    clip.effect(effect("star"), _RIGHT + 1)

    puzzled = head_shake(cast.Actor(who), _WRONG_STOP - _WRONG + 1)
    clip.add(puzzled, first=_WRONG, sync=True, **placing)
    clip.effect(effect("wrong"), _WRONG + 1)
    clip.label("right", _RIGHT).label("rightStop", _RIGHT_STOP)
    return clip.label("wrong", _WRONG).label("wrongStop", _WRONG_STOP).stop(1)


def board() -> Clip:
    clip = Clip()
    clip.add(_setting(), decor=True)
    clip.add(_asker(), "npc_mc", _ASKER_AT, decor=True)
    for number, at in enumerate(_CARD_PLACES, 1):
        clip.add(pieces.card(), f"click_mc{number}", at)
    pieces.add_controls(clip, PRIZE, *_REPLAY)
    for number, (who, home, side, origin) in enumerate(_BOYS, 1):
        feet = (side * _BESIDE - origin[0], _SHELF_DROP - origin[1])
        at = (home[0] - feet[0], home[1] - feet[1])
        clip.add(_boy(who, feet, side), f"boy_mc{number}", at, decor=True)
    return clip


def help_film() -> Clip:
    """A hand picks the character that the girl says, and then shows the horn."""
    clip, shown, chosen = Clip(), (5, 0, 2, 6), 1
    word, place = pieces.WORDS[shown[chosen]], _CARD_PLACES[chosen]
    with Movie(clip, captions=False).shot(_setting()) as shot:
        pieces.add_still_controls(shot, PRIZE, *_REPLAY)
        cards = [
            shot.add(pieces.still_card(pieces.WORDS[index]), at=at)
            for index, at in zip(shown, _CARD_PLACES)
        ]
        girl = shot.actor(BEE_GIRL, _ASKER_AT, "talking", scale=_ASKER_SCALE)
        boys = [
            shot.actor(who, home, scale=_BOY_SCALE, flip=side > 0) for who, home, side, _ in _BOYS
        ]
        shot.say("我说一个字，你来找一找。", "wǒ shuō yí gè zì nǐ lái zhǎo yi zhǎo", by=girl)
        shot.say(word.text, word.pinyin, by=girl)
        girl.start("idle")
        touched = shot.wait(12)
        cards[chosen].include(motions.vanish(touched + 6))
        shot.wait(14)
        shot.play(effect("right"))
        shot.show(picture(PRIZE, 140), place)
        shot.show(ui.sparkles(), place)
        for boy in boys:
            boy.start("cheering")
        shot.wait(30)
        for boy in boys:
            boy.start("idle")
        girl.start("talking")
        shot.say("点小喇叭，可以再听一遍。", "diǎn xiǎo lǎ ba kě yǐ zài tīng yí biàn", by=girl)
        hand = ui.Hand(shot, at=(880, 600), first=touched - 26)
        hand.tap(place, touched)
        hand.tap(_REPLAY[0], shot.now - 55)
        hand.leave(shot.now - 10)
    return clip
