"""The stories of courses 1, 2, 3 and 12."""

from content.kit import motions, ui
from content.kit.backdrops import concert, forest, garden, meadow, night, riverside, sunset
from tools.content.scene import Clip, picture

from . import extras
from .telling import GROUND, story


def _bee_with_honey() -> Clip:
    clip = Clip()
    clip.add(picture("honey-pot", 90), at=(0, -30))
    clip.add(picture("honeybee", 160), at=(0, -140))
    return clip


@story(1)
def sweet_gift(tale):
    with tale.page(garden) as p:
        line = p.tell("小蜜蜂采花蜜，做了一罐蜂蜜。", "xiǎo mì fēng cǎi huā mì zuò le yí guàn fēng mì")
        for name, size, x in (("tulip", 170, 250), ("sunflower", 250, 430), ("hibiscus", 150, 800)):
            p.prop(name, size, x).wiggle(line["采"])
        bee = p.flyer("honeybee", 160, 180, 330, right=True).glide((430, 370), 6, line["采"])
        p.prop("honey-pot", 150, 620).come(line["罐"])
        p.sound("buzz", 4)
        line = p.tell("它要送给好朋友小熊。", "tā yào sòng gěi hǎo péng you xiǎo xióng")
        bee.glide((580, 430), line.first, line["好"])
        p.thought("teddy-bear", 700, 190, line["好"])
    with tale.page(meadow) as p:
        line = p.tell("它飞过草地，飞过大树。", "tā fēi guò cǎo dì fēi guò dà shù")
        p.prop("deciduous-tree", 330, 680).wiggle(line["树"], 1, 3)
        for x in (190, 290, 390):
            p.prop("grass-tuft", 110, x).wiggle(line["草"])
        bee = p.flyer(_bee_with_honey(), 0, 90, 470, right=True)
        bee.glide((380, 440), 1, line["地"], "linear").glide((760, 260), line["地"], line.last)
    with tale.page(riverside) as p:
        line = p.tell("飞到小河上，哎呀！", "fēi dào xiǎo hé shàng āi yā")
        pot = p.flyer("honey-pot", 96, 160, 370).glide((520, 340), 1, line["哎"])
        bee = p.flyer("honeybee", 160, 160, 290, right=True).glide((520, 260), 1, line["哎"])
        pot.glide((540, 550), line["哎"], line.last, "in").wiggle(line.last, 6)
        p.shot.add(ui.ripple(260), at=(540, 540), scale=(1, 0.4), first=line.last)
        p.interlude("splash", 16)
        line = p.tell("蜂蜜掉进河里了！", "fēng mì diào jìn hé lǐ le")
        bee.wiggle(line.first, 4)
        pot.glide((700, 550), line.first, line.last + 20)
    with tale.page(riverside) as p:
        p.interlude("quack", 16)
        line = p.tell("小鸭游过来，把蜂蜜推上岸。", "xiǎo yā yóu guò lái bǎ fēng mì tuī shàng àn")
        duck = p.flyer("duck", 180, 1000, 556).glide((740, 556), 4, line["把"])
        duck.glide((520, 566), line["把"], line.last)
        p.prop("honey-pot", 100, 620, 550).glide((380, GROUND + 6), line["把"], line.last)
        bee = p.flyer("honeybee", 160, 260, 380, right=True)
        line = p.tell("谢谢你，小鸭！", "xiè xie nǐ xiǎo yā")
        bee.hop(line.first)
        p.hearts(420, 330, line.first)
    with tale.page(forest) as p:
        line = p.tell("小熊尝了一口，真甜呀！", "xiǎo xióng cháng le yì kǒu zhēn tián ya")
        p.animal("teddy-bear", 300, 640).wiggle(line["尝"], 1).hop(line["真"])
        p.prop("honey-pot", 130, 400).glide((520, 500), line.first, line["尝"])
        p.flyer("honeybee", 150, 280, 380, right=True)
        p.hearts(800, 330, line["甜"])
    with tale.page(sunset) as p:
        line = p.tell("大家一起吃，心里也甜甜的。", "dà jiā yì qǐ chī xīn li yě tián tián de")
        p.animal("teddy-bear", 270, 740).wiggle(line["吃"])
        p.animal("duck", 190, 280, right=True).hop(line["心"])
        p.prop("honey-pot", 150, 500)
        p.flyer("honeybee", 150, 500, 400, right=True)
        p.hearts(500, 240, line["心"])


@story(2)
def caterpillars_nest(tale):
    with tale.page(forest) as p:
        line = p.tell("小鸟有一个暖暖的窝。", "xiǎo niǎo yǒu yí gè nuǎn nuǎn de wō")
        p.prop("wood", 200, 720)
        p.animal("bird", 170, 720, 380).hop(line["鸟"], 2, 20)
        p.prop("empty-nest", 220, 720, 480)
        p.sound("chirp", 3)
        line = p.tell("毛毛虫也想要一个窝。", "máo mao chóng yě xiǎng yào yí gè wō")
        p.animal("bug", 170, 140, right=True).walk((340, GROUND), 10, line.first, 5)
        p.thought("empty-nest", 430, 310, line["想"])
    with tale.page(meadow) as p:
        line = p.tell("它爬到东边，狗窝太大了。", "tā pá dào dōng bian gǒu wō tài dà le")
        p.prop("sun", 170, 850, 380).glide((850, 280), 1, line.last)
        p.prop("kennel", 360, 680).wiggle(line["大"], 1, 3)
        bug = p.animal("bug", 140, 120, right=True).walk((400, GROUND), 1, line["狗"], 5)
        bug.wiggle(line["太"])
    with tale.page(sunset) as p:
        line = p.tell("它爬到西边，蜂窝太吵了。", "tā pá dào xī bian fēng wō tài chǎo le")
        p.prop("deciduous-tree", 440, 290)
        p.prop(motions.swaying(picture("beehive", 150, (0.5, 0))), 0, 400, 340)
        for x, y in ((520, 340), (540, 450), (300, 480)):
            p.prop(motions.hovering(picture("honeybee", 70), 30, 14, 36 + x // 20), 0, x, y)
        p.animal("bug", 150, 930).walk((680, GROUND), 1, line["蜂"], 5).wiggle(line["吵"], 3)
        p.interlude("buzz")
    with tale.page(forest) as p:
        line = p.tell("勤劳的毛毛虫找来了树叶。", "qín láo de máo mao chóng zhǎo lái le shù yè")
        bug = p.animal("bug", 170, 200, right=True).walk((400, GROUND), 1, line["找"], 5)
        leaves = [
            p.prop("maple-leaf", 120, x).come(line["找"] + x // 30 - 18) for x in (560, 680, 800)
        ]
        line = p.tell("卷呀卷，做了一个小窝。", "juǎn ya juǎn zuò le yí gè xiǎo wō")
        for leaf in leaves:
            leaf.glide((660, 480), line.first, line["做"]).leave(line["做"])
        p.prop("leaf-bed", 280, 660, 570).come(line["做"]).wiggle(line["窝"])
        bug.hop(line["窝"])
        p.sound("rustle", line.first)
    with tale.page(night) as p:
        line = p.tell("它在窝里睡了一天又一天。", "tā zài wō lǐ shuì le yì tiān yòu yì tiān")
        p.prop("deciduous-tree", 520, 380)
        p.prop(motions.swaying(picture("leaf-bed", 210, (0.5, 0)), 6), 0, 520, 350)
        p.thought("zzz", 690, 360, line["睡"])
        p.interlude("cricket")
    with tale.page(garden) as p:
        line = p.tell("哇！毛毛虫变成了蝴蝶！", "wā máo mao chóng biàn chéng le hú dié")
        p.prop("leaf-bed", 240, 420).wiggle(6, 3).leave(line["变"])
        butterfly = p.flyer("butterfly", 230, 420, 540).come(line["变"] + 4)
        p.sparkle(420, 450, line["变"])
        line = p.tell("它和小鸟一起飞上了天。", "tā hé xiǎo niǎo yì qǐ fēi shàng le tiān")
        butterfly.glide((420, 300), line["一"], line.last)
        bird = p.flyer("bird", 170, 1140, 480).glide((680, 520), line.first, line["一"])
        bird.glide((660, 290), line["一"], line.last)


def _drummer(p, x: float, frame: int, beats: int, size: float = 240) -> None:
    p.animal("monkey", size, x + size / 4).wiggle(frame, beats)
    p.prop("drum", size * 0.7, x - size / 4).hop(frame, beats, 8)


@story(3)
def monkeys_drum(tale):
    with tale.page(forest) as p:
        p.tell("小猴有一面小鼓。", "xiǎo hóu yǒu yí miàn xiǎo gǔ")
        line = p.tell("左敲敲，右敲敲，咚咚咚！", "zuǒ qiāo qiao yòu qiāo qiao dōng dōng dōng")
        _drummer(p, 512, line.first, 10, 300)
        p.notes(240, 340, line["左"])
        p.notes(800, 340, line["右"])
        p.interlude("drum")
    with tale.page(night) as p:
        p.interlude("drum", 20)
        line = p.tell("晚上还在敲，大家都睡不着。", "wǎn shang hái zài qiāo dà jiā dōu shuì bu zháo")
        _drummer(p, 790, 4, 12)
        p.notes(620, 330, 8)
        p.animal("elephant", 270, 180, right=True).wiggle(line["大"])
        p.animal("cat", 160, 420, right=True).hop(line["睡"], 1, 60)
        p.thought("tired-face", 330, 230, line["睡"])
    with tale.page(meadow) as p:
        line = p.tell("朋友走开了，小猴好难过。", "péng you zǒu kāi le xiǎo hóu hǎo nán guò")
        p.animal("elephant", 260, 330).walk((-160, GROUND), line["走"], line.last + 10)
        p.animal("cat", 160, 500).walk((-100, GROUND), line["走"], line.last + 20)
        _drummer(p, 730, 4, 1)
        p.thought("crying-face", 640, 250, line["好"], "right")
    with tale.page(garden) as p:
        boy = p.person(300, "talking")
        p.tell("小栎说：“晚上要安静。”", "xiǎo lì shuō wǎn shang yào ān jìng", boy)
        night_time = p.thought("crescent-moon", 480, 200, 30)
        boy.start("cheering")
        line = p.tell("白天，我们一起开音乐会！", "bái tiān wǒ men yì qǐ kāi yīn yuè huì", boy)
        night_time.leave(line.first - 8)
        p.thought("sun", 480, 200, line.first)
        p.animal("monkey", 250, 700).hop(line["开"], 3)
    with tale.page(concert) as p:
        line = p.tell("小猫弹琴，叮叮叮。", "xiǎo māo tán qín dīng dīng dīng")
        p.prop("upright-piano", 230, 230)
        p.animal("cat", 160, 380).wiggle(line["弹"], 6)
        p.notes(240, 310, line["弹"])
        p.interlude("piano")
        line = p.tell("小象吹喇叭，嘀嘀嘀。", "xiǎo xiàng chuī lǎ ba dī dī dī")
        p.animal("elephant", 270, 790).come(line.first).hop(line["吹"], 4, 10)
        p.prop("shiny-horn", 150, 610, 570, right=True).come(line.first).hop(line["吹"], 4, 10)
        p.notes(600, 380, line["吹"])
        p.interlude("trumpet")
    with tale.page(concert) as p:
        p.person(500, "dancing")
        line = p.tell("小鸟唱歌，小栎跳舞。", "xiǎo niǎo chàng gē xiǎo lì tiào wǔ")
        p.flyer("bird", 170, 250, 470, right=True).wiggle(line["唱"], 4)
        p.notes(260, 250, line["唱"])
        line = p.tell("小猴的鼓声真好听！", "xiǎo hóu de gǔ shēng zhēn hǎo tīng")
        _drummer(p, 780, 6, 18, 220)
        p.shot.add(ui.confetti(), at=(512, 384), first=line["真"])
        p.interlude("applause", 40)


_PUSHERS = (
    ("rabbit", 150, 560),
    ("monkey", 180, 430),
    ("teddy-bear", 200, 290),
    ("tiger", 220, 130),
)


def _pushing(p, count: int, frame: int) -> list:
    """So many of the friends lean on the rock from the left."""
    return [
        p.animal(name, size, x, right=True).wiggle(frame, 3) for name, size, x in _PUSHERS[:count]
    ]


def _track(p) -> None:
    p.prop(extras.track(), 0, 512, GROUND - 6)


def _mountain(p) -> None:
    p.prop("mountain", 440, 780, 500)
    _track(p)


@story(12)
def moving_the_rock(tale):
    with tale.page(meadow) as p:
        line = p.tell("山下的树林里，住着好多朋友。", "shān xià de shù lín lǐ zhù zhe hǎo duō péng you")
        _mountain(p)
        for x, size in ((150, 230), (290, 280), (440, 220), (570, 180)):
            p.prop("evergreen-tree", size, x, 510)
        for index, (name, size, _) in enumerate(_PUSHERS):
            p.animal(name, size, 200 + 210 * index).come(line["住"] + 7 * index)
        p.sound("birdsong", 2)
    with tale.page(meadow) as p:
        _mountain(p)
        p.interlude("thunder", 16)
        line = p.tell("大石头滚下山，挡住了路！", "dà shí tou gǔn xià shān dǎng zhù le lù")
        p.ball("rock", 280, 880, 330).come(4).roll((620, GROUND - 136), line.first, line["挡"], -1)
        p.sound("thud", line["挡"])
        for name, size, x in (("rabbit", 150, 340), ("monkey", 180, 180)):
            p.animal(name, size, x, right=True).hop(line["挡"], 1, 80)
    with tale.page(forest) as p:
        _track(p)
        line = p.tell("小兔和小猴推呀推，推不动。", "xiǎo tù hé xiǎo hóu tuī ya tuī tuī bu dòng")
        p.prop("rock", 300, 760)
        _pushing(p, 2, line["推"])
        p.flyer("sweat-droplets", 80, 480, 400).come(line["不"])
    with tale.page(forest) as p:
        _track(p)
        line = p.tell("小熊和老虎也来推。", "xiǎo xióng hé lǎo hǔ yě lái tuī")
        rock = p.prop("rock", 300, 760)
        friends = _pushing(p, 4, line["推"])
        friends[2].come(line["熊"])
        friends[3].come(line["虎"])
        line = p.tell("就差一点点了！", "jiù chà yì diǎn diǎn le")
        rock.wiggle(line.first, 3, 2)
    with tale.page(forest) as p:
        _track(p)
        rock = p.ball("rock", 300, 760, GROUND + 8)
        first = p.tell("小虫说：“我也来！”", "xiǎo chóng shuō wǒ yě lái")
        line = p.tell("一，二，三！石头滚走啦！", "yī èr sān shí tou gǔn zǒu la")
        for friend in _pushing(p, 4, line.first):
            friend.hop(line["走"], 3)
        bug = p.animal("bug", 96, 100, GROUND + 10, right=True)
        bug.walk((630, GROUND + 10), 1, first.last).wiggle(line.first, 3)
        rock.roll((1220, GROUND - 142), line["石"], line.last + 10, 1)
        p.interlude("cheer")
    with tale.page(sunset) as p:
        line = p.tell("小小的虫子，也能帮大忙！", "xiǎo xiǎo de chóng zi yě néng bāng dà máng")
        for (name, size, _), x in zip(_PUSHERS, (330, 700, 170, 880)):
            p.animal(name, size, x, right=x < 512).hop(line["也"] + x // 100, 3)
        p.prop("wood", 140, 512)
        p.animal("bug", 130, 512, 480).wiggle(line["虫"])
        p.flyer(ui.medal(110), 0, 512, 240).come(line["帮"])
        p.sparkle(512, 250, line["帮"])
