"""The stories of courses 4, 5, 6, 8 and 14."""

from content.kit import cast, motions, scenery, ui
from content.kit.backdrops import bathroom, beach, bedroom, farm, forest, garden, home, kitchen
from content.kit.backdrops import meadow, snow, street, sunset
from tools.content.scene import picture

from . import extras
from .telling import GROUND, story

_TABLE_TOP = GROUND - 108
_BED = (800, 566)


def _searching(p, x: float, doing="idle", face="puzzled"):
    """小栎, with his glasses on his cap for every child to see."""
    boy = p.person(x, doing, face, scale=1.15)
    boy.attach("head", picture("round-glasses", 152), at=(0, -134))
    return boy


@story(4)
def lost_glasses(tale):
    with tale.page(home) as p:
        boy = _searching(p, 430, "thinking", None)
        line = p.tell("小栎想看书，眼镜不见了！", "xiǎo lì xiǎng kàn shū yǎn jìng bú jiàn le")
        p.prop("open-book", 170, 680).hop(line["书"], 1)
        p.thought("round-glasses", 650, 230, line["眼"])
        boy.start("idle", "puzzled", line["不"])
        p.interlude("question", 16)
    with tale.page(bedroom) as p:
        boy = _searching(p, 400, None)
        line = p.tell("手里没有，脚下也没有。", "shǒu lǐ méi yǒu jiǎo xià yě méi yǒu")
        boy.pose(line["手"] + 6, left=70, right=70, left_elbow=50, right_elbow=50, turn=-1)
        boy.pose(line["脚"] - 4, turn=1).pose(line["脚"] + 8, right_leg=56, lean=-8, head=14)
        p.thought("raised-hand-light-skin-tone", 170, 330, line["手"], "right")
        p.thought("foot-light-skin-tone", 630, 400, line["脚"])
    with tale.page(kitchen) as p:
        boy = _searching(p, 480, None)
        line = p.tell("摸摸口袋，只有一颗糖。", "mō mo kǒu dai zhǐ yǒu yì kē táng")
        boy.pose(line["口"], right_hand=(26, -66), head=8).pose(line["只"])
        boy.pose(line["一"], face="surprised", right=96, right_elbow=0, turn=1)
        boy.hold("right", picture("candy", 96), at=(26, -34), motion=motions.pop(line["一"]))
    with tale.page(garden) as p:
        _searching(p, 512, "thinking", None)
        line = p.tell("小兔用耳朵听，小狗用鼻子闻。", "xiǎo tù yòng ěr duo tīng xiǎo gǒu yòng bí zi wén")
        p.animal("rabbit", 220, 230).wiggle(line["耳"], 3)
        p.animal("dog", 210, 800).hop(line["鼻"], 3, 14)
        p.thought("ear-light-skin-tone", 240, 260, line["耳"], "middle")
        p.thought("nose-light-skin-tone", 800, 270, line["鼻"], "middle")
        p.tell("还是找不到。", "hái shi zhǎo bu dào")
    with tale.page(bathroom) as p:
        boy = _searching(p, 380)
        p.prop("mirror", 420, 680)
        line = p.tell("照照镜子，哈哈！", "zhào zhao jìng zi hā hā")
        for name, size, y in (("kid-head-laughing", 190, 470), ("round-glasses", 130, 420)):
            p.prop(name, size, 680, y).come(line["镜"])
        boy.start("cheering", frame=line["哈"])
        line = p.tell("眼镜就在头上呀！", "yǎn jìng jiù zài tóu shàng ya")
        p.sparkle(380, 280, line["头"])
    with tale.page(home) as p:
        boy = p.person(512, None, "glad", scale=1.15)
        line = p.tell("戴上眼镜，大家一起看书啦！", "dài shàng yǎn jìng dà jiā yì qǐ kàn shū la")
        lowered = motions.slide_in((0, -76), line["戴"], 16)
        boy.attach("head", picture("round-glasses", 152), at=(0, -57), motion=lowered)
        boy.pose(12, left_hand=(-56, -90), right_hand=(56, -90))
        p.prop("open-book", 150, 512, 560)
        p.animal("rabbit", 180, 300, right=True).hop(line["大"])
        p.animal("dog", 180, 720).hop(line["一"])


_BREAKFAST = (("cooked-rice", "米"), ("egg", "鸡"), ("glass-of-milk", "牛"))


def _chase(p, line) -> None:
    """The bun rolls across the page with 小栎 after it."""
    p.ball("round-bun", 110, 300).roll((900, GROUND - 55), 1, line.last + 30, 2.5)
    p.person(60, "walking", "surprised", scale=0.9).track.move(
        1, line.last + 30, (620, GROUND), "linear"
    )


@story(5)
def runaway_bun(tale):
    with tale.page(extras.dining_room) as p:
        p.person(200, "clapping")
        p.prop(extras.table(), 0, 590)
        line = p.tell("早饭有米饭、鸡蛋和牛奶。", "zǎo fàn yǒu mǐ fàn jī dàn hé niú nǎi")
        for index, (name, word) in enumerate(_BREAKFAST):
            p.prop(name, 110, 410 + 115 * index, _TABLE_TOP).come(line[word])
        line = p.tell("还有一个圆圆的面包。", "hái yǒu yí gè yuán yuán de miàn bāo")
        p.prop("round-bun", 110, 770, _TABLE_TOP).come(line["圆"]).wiggle(line["包"])
    with tale.page(extras.dining_room) as p:
        boy = p.person(150, face="surprised")
        p.prop(extras.table(300), 0, 400)
        line = p.tell("哎呀，面包滚到门外去了！", "āi yā miàn bāo gǔn dào mén wài qù le")
        bun = p.ball("round-bun", 110, 400, _TABLE_TOP).roll(
            (560, _TABLE_TOP - 55), 6, line["滚"], 0.5
        )
        bun.roll((640, GROUND - 55), line["滚"], line["滚"] + 8, 0.8)
        bun.roll((930, 496), line["滚"] + 8, line.last + 10, 2.5).leave(line.last + 6)
        p.sound("boing", line["滚"] + 8)
        boy.start("pointing", "surprised", line["滚"])
    with tale.page(farm) as p:
        line = p.tell("滚过青菜地，小栎追呀追。", "gǔn guò qīng cài dì xiǎo lì zhuī ya zhuī")
        for x in range(140, 1000, 125):
            p.prop("leafy-green", 110, x, 560).wiggle(max(2, x // 8 - 20))
        _chase(p, line)
    with tale.page(meadow) as p:
        line = p.tell("滚到苹果树下，小栎追呀追。", "gǔn dào píng guǒ shù xià xiǎo lì zhuī ya zhuī")
        for x, size in ((330, 340), (740, 400)):
            p.prop("apple-tree", size, x, 560).wiggle(line["果"], 2, 2)
        _chase(p, line)
    with tale.page(forest) as p:
        boy = p.person(220)
        line = p.tell("面包停在小刺猬面前。", "miàn bāo tíng zài xiǎo cì wei miàn qián")
        p.ball("round-bun", 110, 360).roll((580, GROUND - 55), 1, line["停"], 1)
        hedgehog = p.animal("hedgehog", 220, 770)
        line = p.tell("小刺猬说：“我好饿呀！”", "xiǎo cì wei shuō wǒ hǎo è ya")
        hedgehog.wiggle(line["我"])
        p.thought("cooked-rice", 760, 270, line["饿"], "middle")
        boy.start("thinking", frame=line["我"])
    with tale.page(garden) as p:
        boy = p.person(190, "waving")
        p.prop(extras.table(440), 0, 540)
        for index, name in enumerate(("cooked-rice", "egg", "glass-of-milk", "red-apple")):
            p.prop(name, 96, 390 + 100 * index, _TABLE_TOP).come(10 + 6 * index)
        p.tell("来我家，一起吃早饭吧！", "lái wǒ jiā yì qǐ chī zǎo fàn ba", boy)
        p.interlude("munch", 20)
        line = p.tell("和朋友一起吃，真香！", "hé péng you yì qǐ chī zhēn xiāng")
        p.animal("hedgehog", 190, 870).hop(line["真"])
        p.hearts(540, 320, line["真"])


@story(6)
def thirsty_bird(tale):
    with tale.page(meadow) as p:
        line = p.tell("天好热，小鸟想喝水。", "tiān hǎo rè xiǎo niǎo xiǎng hē shuǐ")
        p.prop(motions.pulsing(picture("sun", 260)), 0, 780, 230)
        p.animal("bird", 230, 380, right=True).wiggle(line["鸟"])
        p.flyer("sweat-droplets", 80, 340, 390).come(line["热"])
        p.thought("droplet", 560, 280, line["喝"])
    with tale.page(extras.dining_room) as p:
        line = p.tell("茶太烫了，汤也太烫了。", "chá tài tàng le tāng yě tài tàng le")
        p.prop(extras.table(560), 0, 560)
        for name, x, word in (("teapot", 440, "茶"), ("pot-of-food", 700, "汤")):
            p.prop(name, 190, x, _TABLE_TOP + 10).wiggle(line[word])
            p.flyer(extras.steam(), 0, x, 330)
        bird = p.flyer("bird", 160, 130, 400, right=True).glide((260, 420), 1, line["太"])
        bird.glide((570, 330), line["了"], line["也"]).hop(line["也"] + 10, 1, 70)
    with tale.page(garden) as p:
        first = p.tell("瓶子里有凉凉的水。", "píng zi lǐ yǒu liáng liáng de shuǐ")
        p.prop("tall-bottle", 330, 560).wiggle(first.first, 1, 3)
        line = p.tell("可是，小鸟够不着。", "kě shì xiǎo niǎo gòu bu zháo")
        bird = p.flyer("bird", 170, 180, 420, right=True).glide((470, 350), 8, first.last)
        bird.wiggle(line.first, 5, 18)
        p.thought("crying-face", 300, 170, line["够"], "right")
    with tale.page(garden) as p:
        boy = p.person(800, "thinking", flip=True)
        line = p.tell("小栎拿来一根吸管。", "xiǎo lì ná lái yì gēn xī guǎn")
        boy.start("pointing", frame=line["拿"])
        p.prop("long-straw", 380, 700, 500).come(line["拿"]).glide((555, 584), line["吸"], line.last)
        p.prop("tall-bottle", 330, 560)
        line = p.tell("吸呀吸，喝到水啦！", "xī ya xī hē dào shuǐ la")
        p.flyer("bird", 170, 220, 420, right=True).glide((410, 350), 20, line.first).wiggle(
            line["喝"]
        )
        boy.start("clapping", frame=line["喝"])
        p.interlude("gulp")
    with tale.page(beach) as p:
        p.person(280, "talking", "glad")
        line = p.tell("再倒一杯，加上冰块，真凉快！", "zài dào yì bēi jiā shàng bīng kuài zhēn liáng kuai")
        p.prop("glass-of-water", 230, 540).come(line["杯"])
        for index, x in enumerate((525, 556)):
            first = line["加"] + 10 * index
            ice = p.prop("ice", 70, x, 260).come(first)
            ice.glide((x, 480 + 40 * index), first + 8, first + 18, "in")
            p.sound("drip", first + 18)
        p.animal("bird", 180, 770).hop(line["真"], 3)
    with tale.page(sunset) as p:
        line = p.tell("朋友们都来喝水，干杯！", "péng you men dōu lái hē shuǐ gān bēi")
        p.person(512, "cheering")
        guests = (("elephant", 240, 130), ("rabbit", 150, 720), ("bird", 130, 920))
        for (name, size, x), cup in zip(guests, (320, 630, 830)):
            p.animal(name, size, x, right=x < 512).hop(line["干"])
            p.prop("cup-with-straw", 96, cup).come(line["喝"]).hop(line["干"], 1, 90)
        p.interlude("chime")


@story(8)
def piglets_bath(tale):
    with tale.page(farm) as p:
        line = p.tell("小猪玩泥巴，玩成了大花脸。", "xiǎo zhū wán ní ba wán chéng le dà huā liǎn")
        p.prop(extras.mud(), 0, 450, 580)
        p.animal("pig", 270, 450, 580).hop(10, 5, 70)
        p.animal("mud-spots", 270, 450, 580).hop(10, 5, 70).come(line["成"])
        p.sound("splash", 22)
    with tale.page(bedroom) as p:
        boy = p.person(230, face="surprised")
        line = p.tell("它困了，想上床睡觉。", "tā kùn le xiǎng shàng chuáng shuì jiào")
        pig = p.animal("muddy-pig", 220, 420, right=True).walk((540, GROUND), 8, line.last)
        p.thought("zzz", 620, 290, line["睡"])
        boy.start("talking")
        line = p.tell("等一等，先去洗一洗吧！", "děng yi děng xiān qù xǐ yi xǐ ba", boy)
        pig.turn(line["先"], right=False).wiggle(line["洗"])
    with tale.page(bathroom) as p:
        boy = p.person(400, "pointing")
        line = p.tell("小猪怕水，躲得远远的。", "xiǎo zhū pà shuǐ duǒ de yuǎn yuǎn de")
        p.animal("muddy-pig", 200, 560).walk((150, GROUND), line["躲"], line.last).wiggle(
            line.last, 6, 3
        )
        line = p.tell("看，好多泡泡呀！", "kàn hǎo duō pào pao ya", boy)
        for index, (x, y) in enumerate(((660, 380), (790, 280), (900, 370), (600, 220))):
            p.flyer("bubbles", 130, x, y).come(line["好"] + 6 * index)
            p.sound("bubble", line["好"] + 6 * index)
    with tale.page(bathroom) as p:
        p.person(380, "clapping")
        line = p.tell("扑通！洗澡真好玩！", "pū tōng xǐ zǎo zhēn hǎo wán")
        p.animal("pig", 220, 790, 250).glide((790, 500), 4, line["通"], "in").hop(line["洗"], 5, 20)
        for x in (690, 790, 890):
            p.prop("foam", 170, x, 560).hop(line["通"], 1, 16)
        p.prop(scenery.bubbles(), 0, 0, 0)
        p.sound("splash", line["通"])
    with tale.page(bathroom) as p:
        line = p.tell("用毛巾擦擦脸，再刷刷牙。", "yòng máo jīn cā ca liǎn zài shuā shua yá")
        p.animal("pig", 320, 540).hop(line.last, 2)
        p.prop("towel", 170, 400, 540).come(line["毛"]).wiggle(line["擦"], 2, 12).leave(line["再"] - 6)
        p.prop("toothbrush", 150, 370, 600).come(line["再"]).wiggle(line["刷"], 4, 12)
        line = p.tell("小猪真干净！", "xiǎo zhū zhēn gān jìng")
        p.sparkle(540, 400, line["干"])
    with tale.page(bedroom) as p:
        p.prop(extras.sleeper("pig", 190), 0, *_BED)
        p.person(440, face="content")
        p.darken(20, 0.15)
        p.tell("躺在小床上，睡得真香。", "tǎng zài xiǎo chuáng shàng shuì de zhēn xiāng")
        p.interlude("snore", 40)


@story(14)
def penguin_is_ill(tale):
    with tale.page(snow) as p:
        line = p.tell("天好冷，小企鹅玩了一整天。", "tiān hǎo lěng xiǎo qǐ é wán le yì zhěng tiān")
        penguin = p.animal("penguin", 230, 180, right=True).hop(8, 2)
        penguin.glide((640, GROUND), line["小"], line["整"]).wiggle(line["整"], 3, 4)
        p.flyer("gust", 190, 100, 330).glide((520, 300), 1, line.last)
        p.sound("wind", 2)
    with tale.page(bedroom) as p:
        line = p.tell("晚上，它的头好热，生病了。", "wǎn shang tā de tóu hǎo rè shēng bìng le")
        p.animal("penguin", 330, 300, right=True)
        p.animal("penguin", 200, 540).wiggle(line["生"], 4, 3)
        p.thought("face-with-thermometer", 640, 290, line["热"])
    with tale.page(street) as p:
        line = p.tell("妈妈带它去医院看病。", "mā ma dài tā qù yī yuàn kàn bìng")
        p.prop("hospital", 440, 770, 570)
        for size, x in ((290, 260), (180, 90)):
            p.animal("penguin", size, x, right=True).walk((x + 300, GROUND), 1, line.last + 20, 8)
    with tale.page(extras.clinic) as p:
        doctor = p.person(760, "idle", who=extras.DOCTOR, flip=True)
        p.animal("penguin", 300, 250, right=True)
        line = p.tell("要打针，小企鹅有点怕。", "yào dǎ zhēn xiǎo qǐ é yǒu diǎn pà")
        penguin = p.animal("penguin", 200, 460, right=True).wiggle(line["有"], 4, 3)
        needle = p.thought("syringe", 570, 290, line["针"], "right")
        doctor.start("talking")
        line = p.tell("数到三就好，一，二，三！", "shǔ dào sān jiù hǎo yī èr sān", doctor)
        needle.leave(line.last - 8)
        doctor.start("clapping")
        line = p.tell("你真勇敢！", "nǐ zhēn yǒng gǎn", doctor)
        penguin.hop(line.first)
        p.flyer(ui.medal(100), 0, 470, 290).come(line.first)
    with tale.page(bedroom) as p:
        line = p.tell("吃了药，喝了水，好好睡一觉。", "chī le yào hē le shuǐ hǎo hǎo shuì yí jiào")
        p.prop(extras.table(280), 0, 440)
        p.prop("medicine-bottle", 130, 385, _TABLE_TOP).come(line["药"])
        p.prop("glass-of-water", 110, 510, _TABLE_TOP).come(line["水"])
        p.prop(extras.sleeper("penguin", 190), 0, *_BED)
        p.animal("penguin", 300, 180, right=True)
    with tale.page(snow) as p:
        p.person(270, "cheering", who=cast.BERRY)
        line = p.tell("病好了！围上围巾，不冷了。", "bìng hǎo le wéi shàng wéi jīn bù lěng le")
        penguin = p.animal("penguin", 240, 540).hop(line.first)
        scarf = p.prop("scarf", 120, 536, GROUND - 64).come(line["围"])
        line = p.tell("小企鹅开心地笑了。", "xiǎo qǐ é kāi xīn de xiào le")
        penguin.hop(line["开"], 3)
        scarf.hop(line["开"], 3)
        p.thought("grinning-squinting-face", 680, 270, line["笑"])
        p.interlude("giggle")
