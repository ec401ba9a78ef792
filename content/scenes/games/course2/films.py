"""The head, guide and end movies of the two levels."""

from content.kit import cast, motions, svg, ui
from content.kit.movie import Movie, Shot
from content.kit.palette import REWARD, SHINE, WHITE
from content.kit.storybook import places, props
from content.kit.storybook.fliers import bird
from tools.content.music import effect
from tools.content.scene import Clip, picture

from . import bees, nests
from .pieces import REPLAY_AT, WORDS, painting

_YOUR_TURN = ("你也来试试吧！", "nǐ yě lái shì shi ba")
_HOME = (450, 346)  # the nest on the old tree's bough


def _ask(shot: Shot, spoken) -> None:
    """The speaker button says what is to be found."""
    shot.add(ui.horn(96), at=REPLAY_AT)
    speaking = shot.add(ui.horn(96, sounding=True), at=REPLAY_AT, first=shot.now)
    shot.say(spoken.text, spoken.pinyin)
    speaking.last = shot.now


def _plant_flowers(shot: Shot, rise: float = 0) -> None:
    for slot, (x, y) in enumerate(bees.FLOWERS):
        shot.add(bees.stem(), at=(x, y - rise))
        for part in (bees.blossom(slot), bees.character(WORDS[slot + 2])):
            shot.add(part, at=(x, y - rise), motion=motions.pop(3 + 4 * slot))


def bee_head() -> Clip:
    clip = Clip()
    with Movie(clip).shot(bees.garden()) as shot:
        _plant_flowers(shot, 40)
        for slot, (x, y) in enumerate(bees.BEES):
            flying_in = motions.slide_in((1100 - x, -80), 4 + 6 * slot, 36)
            shot.add(bees.waiting_bee(slot), at=(x, y - 40), motion=flying_in)
        boy = shot.actor(at=(140, 604), doing="waving", scale=0.8)
        boy.hold("right", bees.wand())
        shot.play(effect("buzz"), 4)
        shot.say("小蜜蜂采完蜜，飞累了。", "xiǎo mì fēng cǎi wán mì fēi lèi le", by=boy)
        boy.start("pointing")
        foam = [bees.soap_bubble(size) for size in (60, 96, 48, 76, 56)]
        for delay in (0, 36):
            shot.add(props.rising(foam, 240, 260), at=(240, 450), first=shot.now + delay)
        shot.play(effect("bubble"))
        shot.say("吹泡泡，送它们回家吧！", "chuī pào pao sòng tā men huí jiā ba", by=boy)
    return clip


def bee_guide() -> Clip:
    """A hand picks the flower of the character heard, and its bee rides home."""
    clip, chosen = Clip(), 1
    with Movie(clip, captions=False).shot(bees.garden()) as shot:
        _plant_flowers(shot)
        waiting = [shot.add(bees.waiting_bee(slot), at=at) for slot, at in enumerate(bees.BEES)]
        boy = shot.add(bees.blower(), at=bees.BOY_AT)
        shot.say("先听一听。", "xiān tīng yi tīng")
        _ask(shot, WORDS[chosen + 2])
        asked = shot.now
        shot.say("再点有这个字的花。", "zài diǎn yǒu zhè ge zì de huā")
        hand = ui.Hand(shot, at=(820, 660), first=asked)
        x, y = bees.FLOWERS[chosen]
        hand.leave(hand.tap((x + 40, y + 44), shot.now))
        shot.add(ui.sparkles(), at=(x, y), first=shot.now)
        shot.play(effect("right"))

        boy.last = shot.wait(12) - 1
        blowing, ride = bees.blowing(chosen), bees.ride_home(chosen)
        shot.add(blowing, at=bees.BOY_AT, first=shot.now, last=shot.wait(blowing.frames) - 1)
        waiting[chosen].last = shot.now - 1
        shot.add(bees.blower(), at=bees.BOY_AT, first=shot.now)
        shot.add(ride, at=bees.BEES[chosen], first=shot.now, last=shot.wait(ride.frames) - 1)
        shot.say(*_YOUR_TURN)
    return clip


def bee_end() -> Clip:
    clip = Clip()
    with Movie(clip).shot(bees.garden()) as shot:
        for index, word in enumerate(WORDS):
            first, place = 3 + 3 * index, (380 + index % 4 * 170, 140 + index // 4 * 160)
            floating = Clip()
            floating.add(bees.soap_bubble(144))
            floating.add(bees.character(word))
            afloat = motions.bobbing(floating, 10, 44 + 4 * index)
            shot.add(afloat, at=place, first=first, motion=motions.pop(first))
        for slot, x in enumerate((480, 660, 840)):
            dancer = motions.hovering(bees.small_bee("happy"), 24, 14, 48 + 12 * slot)
            shot.add(dancer, at=(x, 490))
        boy = shot.actor(at=(270, 604), doing="cheering", scale=0.8)
        shot.add(ui.confetti())
        shot.play(effect("fanfare"), 3)
        shot.wait(24)
        shot.say("小蜜蜂都到家了，谢谢你！", "xiǎo mì fēng dōu dào jiā le xiè xie nǐ", by=boy)
        shot.wait(12)
    return clip


def _under_the_tree() -> Clip:
    beds = ((300, REWARD), (380, WHITE), (930, SHINE), (990, WHITE))
    return painting(
        places.sky(clouds=((680, 110, 0.6), (920, 230, 0.55))),
        places.fields(),
        places.old_tree(400),
        [props.flower(x, 606, 0.5, color) for x, color in beds],
        svg.picture("mushroom", 500, 600, 64, standing=True),
    )


def nest_head() -> Clip:
    clip, word = Clip(), WORDS[3]
    with Movie(clip).shot(_under_the_tree()) as shot:
        shot.add(nests.full_nest(word, word.text), at=(_HOME[0], _HOME[1] - 20), scale=1.6)
        searching = motions.hovering(bird("worried", True), 30, 12)
        shot.add(searching, at=(720, 190), flip=True, motion=motions.slide_in((400, -90), 1, 30))
        boy = shot.actor(at=(810, 604), doing="thinking", scale=0.85, flip=True)
        shot.play(effect("chirp"), 3)
        shot.say("哎呀，窝里少了一个蛋！", "āi yā wō lǐ shǎo le yí gè dàn", by=boy)
        shot.show(motions.swaying(nests.egg(word.text, 1.3), 8, 24), (620, 530))
        shot.play(effect("pop"))
        boy.start("pointing")
        shot.say("我们把蛋送回去吧！", "wǒ men bǎ dàn sòng huí qù ba", by=boy)
    return clip


def nest_guide() -> Clip:
    """A hand picks the egg that the phrase heard lacks, and then its nest."""
    clip, word, home, slot = Clip(), WORDS[3], 8, 2
    lying = {home: word, 4: WORDS[0], 12: WORDS[5], 16: WORDS[7]}
    with Movie(clip, captions=False).shot(nests.tree()) as shot:
        shot.add(nests.tray(), at=(512, nests.OPTIONS[0][1]))
        shot.add(nests.perched_bird())
        shot.add(motions.bobbing(nests.friend()), at=nests.BEE_AT)
        boy = shot.actor(at=nests.CHILD_AT, doing="pointing", scale=nests.CHILD_SCALE)
        shown = {}
        for number, (x, y) in enumerate(nests.NESTS):
            if held := lying.get(number):
                shown[number] = shot.add(nests.full_nest(held, held.text), at=(x, y))
            else:
                shot.add(nests.empty_nest(), at=(x, y + 18))
        eggs = [
            shot.add(nests.option_egg(text, index), at=nests.OPTIONS[index])
            for index, text in enumerate(("大", "窝", word.text, "东"))
        ]
        shot.say("先听词语。", "xiān tīng cí yǔ", by=boy)
        _ask(shot, word.phrase)
        hand = ui.Hand(shot, at=(760, 560), first=shot.now)
        shot.say("点一个蛋，补上少的字。", "diǎn yí gè dàn bǔ shàng shǎo de zì", by=boy)
        x, y = nests.OPTIONS[slot]
        hand.tap((x + 24, y + 20), shot.now)
        shot.play(effect("click"))
        eggs[slot].tween(shot.now, shot.wait(6), y=-30, scale=1.18)
        shot.say("再点它的鸟窝。", "zài diǎn tā de niǎo wō", by=boy)
        hand.leave(hand.tap(nests.NESTS[home], shot.now))
        eggs[slot].tween(shot.now, shot.now + 14, scale=0.84)
        eggs[slot].move(shot.now, shot.wait(14), nests.gap_in(home, word, word.text))
        eggs[slot].last = shown[home].last = shot.now - 1
        shot.add(nests.solved_nest(word), at=nests.NESTS[home], first=shot.now)
        shot.add(ui.sparkles(150), at=nests.NESTS[home], first=shot.now)
        shot.play(effect("magic"))
        boy.start("cheering")
        shot.wait(16)
        shot.say(word.phrase.text, word.phrase.pinyin, by=boy)
        shot.say(*_YOUR_TURN, by=boy)
    return clip


def nest_end() -> Clip:
    """The eggs have hatched."""
    clip = Clip()
    with Movie(clip).shot(_under_the_tree()) as shot:
        shot.add(props.nest(1.1), at=_HOME)
        for index, across in enumerate((-66, 66, 0)):
            first, chick = 8 + 8 * index, motions.hopping(bird("happy"), 30, 6 + 5 * index)
            at = (_HOME[0] + across, _HOME[1] - 20)
            shot.add(chick, at=at, scale=0.52, first=first, motion=motions.pop(first))
        shot.add(svg.sized(1.1, (-122, -12, 244, 94), props.nest_front()), at=_HOME)
        shot.add(motions.hovering(bird("happy", True)), at=(700, 200), flip=True)
        shot.add(motions.hovering(nests.friend("happy")), at=(910, 170))
        shot.add(motions.pulsing(picture("sparkling-heart", 70)), at=(560, 200))
        boy = shot.actor(at=(690, 604), doing="cheering", scale=0.8)
        shot.actor(cast.BERRY, at=(860, 604), doing="clapping", scale=0.8)
        shot.add(ui.confetti(loop=True))
        shot.play(effect("birdsong"), 3)
        shot.wait(30)
        shot.say("看，小鸟宝宝出壳了！", "kàn xiǎo niǎo bǎo bao chū ké le", by=boy)
        shot.say("谢谢你，你真棒！", "xiè xie nǐ nǐ zhēn bàng", by=boy)
        shot.wait(12)
    return clip
