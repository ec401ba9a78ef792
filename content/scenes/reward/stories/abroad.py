"""The stories of courses 7, 9, 10, 11, 13 and 15."""

from content.kit import cast, motions, ui
from content.kit.backdrops import beach, classroom, deep_sea, farm, garden, home, meadow, night
from content.kit.backdrops import playground, pond, rain, riverside, snowfield, street, sunset
from content.kit.backdrops import underwater
from tools.content.scene import picture

from . import extras
from .telling import GROUND, story


def _dog_with_egg(p, x: float = 130) -> None:
    p.animal("dog", 190, x, right=True)
    p.prop("big-egg", 100, x + 130)


@story(7)
def whose_egg(tale):
    with tale.page(farm) as p:
        line = p.tell("小狗捡到一个蛋。", "xiǎo gǒu jiǎn dào yí gè dàn")
        p.animal("dog", 240, 100, right=True).walk((360, GROUND), 1, line["到"])
        p.prop("big-egg", 140, 560).wiggle(line["蛋"])
        p.prop("grass-tuft", 110, 650)
        line = p.tell("这是谁的蛋呀？", "zhè shì shéi de dàn ya")
        p.thought("red-question-mark", 470, 250, line["谁"])
    with tale.page(meadow) as p:
        _dog_with_egg(p, 110)
        line = p.tell("它问牛，问羊，又问马。", "tā wèn niú wèn yáng yòu wèn mǎ")
        asked = (("cow", 260, 450, "牛"), ("ewe", 170, 660, "羊"), ("horse", 260, 880, "马"))
        animals = [p.animal(name, size, x).come(line[word] - 6) for name, size, x, word in asked]
        line = p.tell("大家都摇摇头。", "dà jiā dōu yáo yao tóu")
        for animal in animals:
            animal.wiggle(line["都"], 3, 5)
    with tale.page(farm) as p:
        _dog_with_egg(p)
        line = p.tell("小猪和小猫说：“我们不会下蛋。”", "xiǎo zhū hé xiǎo māo shuō wǒ men bú huì xià dàn")
        p.animal("pig", 240, 530).hop(line["猪"], 1).wiggle(line["不"], 3)
        p.animal("cat", 200, 780).hop(line["猫"], 1).wiggle(line["不"], 3)
    with tale.page(garden) as p:
        _dog_with_egg(p)
        line = p.tell("鸡说：“我家的蛋没有这么大。”", "jī shuō wǒ jiā de dàn méi yǒu zhè me dà")
        p.animal("rooster", 270, 740).wiggle(line["没"], 3)
        p.prop("empty-nest", 190, 500, GROUND + 20)
        for x in (460, 540, 500):
            p.prop("egg", 58, x, 536).hop(line["蛋"], 1, 20)
    with tale.page(farm) as p:
        line = p.tell("咔嚓！蛋壳裂开了！", "kā chā dàn ké liè kāi le")
        p.prop("big-egg", 190, 512).wiggle(2, 4, 10).leave(line["开"] - 4)
        duckling = p.animal("duckling", 190, 512).come(line["开"])
        p.sparkle(512, 480, line["开"])
        p.animal("dog", 210, 230, right=True).hop(line["开"], 1, 70)
        p.animal("cat", 190, 790).hop(line["开"], 1, 70)
        duckling.hop(p.interlude("quack"), 3)
        p.tell("原来是一只小鸭！", "yuán lái shì yì zhī xiǎo yā")
    with tale.page(pond) as p:
        line = p.tell("小狗送它回家，找到了鸭爸爸。", "xiǎo gǒu sòng tā huí jiā zhǎo dào le yā bà ba")
        p.animal("dog", 200, 90, right=True).walk((280, GROUND), 1, line["找"]).hop(line["爸"])
        p.flyer("duck", 250, 800, 610)
        p.animal("duckling", 120, 260, right=True).walk((610, 604), 1, line["鸭"])
        p.hearts(690, 380, line["鸭"])
        p.interlude("quack")


def _travellers(p, x: float, doing="idle", face=None) -> list:
    """Mother and 小栎."""
    return [
        p.person(x, doing, face, cast.TEACHER, scale=0.85),
        p.person(x + 160, doing, face, scale=0.8),
    ]


@story(9)
def visiting_grandma(tale):
    with tale.page(garden) as p:
        line = p.tell("小栎骑上车，跟妈妈去看奶奶。", "xiǎo lì qí shàng chē gēn mā ma qù kàn nǎi nai")
        mother = p.person(90, "walking", who=cast.TEACHER, scale=0.9)
        mother.track.move(1, line.last + 30, (380, GROUND), "linear")
        p.prop(extras.cyclist(), 0, 320).glide((640, GROUND), 1, line.last + 30, "linear")
        p.thought("old-woman-light-skin-tone", 700, 150, line["去"])
        p.sound("bell", 3)
    with tale.page(street) as p:
        line = p.tell("过马路，红灯停，绿灯行。", "guò mǎ lù hóng dēng tíng lǜ dēng xíng")
        p.prop(extras.crossing(), 0, 590, 640)
        p.prop(extras.traffic_light(green=False), 0, 860)
        p.shot.add(extras.traffic_light(green=True), at=(860, GROUND), first=line["绿"])
        for index, traveller in enumerate(_travellers(p, 170)):
            traveller.start("walking", frame=line["绿"])
            traveller.track.move(line["绿"], line.last + 50, (520 + 160 * index, GROUND), "linear")
        p.interlude("footsteps")
    with tale.page(riverside) as p:
        p.interlude("train", 24)
        line = p.tell("坐上火车，开过大桥。", "zuò shàng huǒ chē kāi guò dà qiáo")
        p.prop(extras.bridge(), 0, 512, 580)
        p.prop(extras.train(), 0, 160, 432).glide((1000, 432), 1, line.last + 34, "linear")
    with tale.page(beach) as p:
        _travellers(p, 260, face="surprised")
        line = p.tell("前面是大海，没有路了！", "qián miàn shì dà hǎi méi yǒu lù le")
        p.animal("crab", 110, 880).walk((720, GROUND), 1, line.last, 4)
        p.sound("wave", 2)
        line = p.tell("怎么办呢？", "zěn me bàn ne")
        p.thought("red-question-mark", 570, 250, line.first)
    with tale.page(beach) as p:
        p.interlude("ship_horn", 34)
        line = p.tell("大轮船来了！快上船吧！", "dà lún chuán lái le kuài shàng chuán ba")
        p.flyer("ship", 380, 1160, 500).glide((700, 520), 1, line["了"], "out")
        _travellers(p, 200, "waving")
    with tale.page(sunset) as p:
        p.prop("house-with-garden", 330, 840, 560)
        p.person(660, "waving", who=extras.GRANDMA, scale=0.9, flip=True)
        mother, boy = _travellers(p, 150)
        boy.walk((490, GROUND), 40, "cheering")
        p.tell("奶奶，我们来啦！", "nǎi nai wǒ men lái la", boy)
        mother.start("clapping")
        line = p.tell("路再远，也要来看您！", "lù zài yuǎn yě yào lái kàn nín", boy)
        p.hearts(570, 270, line.first)


@story(10)
def rabbits_first_day(tale):
    with tale.page(garden) as p:
        line = p.tell("今天，小兔第一次上幼儿园。", "jīn tiān xiǎo tù dì yī cì shàng yòu ér yuán")
        for size, x in ((290, 130), (180, 340)):
            p.animal("rabbit", size, x, right=True).walk((x + 260, GROUND), 1, line.last + 20, 26)
        p.thought("kindergarten", 720, 250, line["幼"])
    with tale.page(meadow) as p:
        line = p.tell("它站在门口，不敢进去。", "tā zhàn zài mén kǒu bù gǎn jìn qù")
        p.prop("kindergarten", 500, 690)
        rabbit = p.animal("rabbit", 190, 380, right=True).wiggle(line["门"], 2, 3)
        rabbit.glide((260, GROUND), line["不"], line.last)
        p.thought("pleading-face", 250, 290, line["不"], "middle")
    with tale.page(playground) as p:
        boy = p.person(740, flip=True)
        line = p.tell("一个皮球滚了过来。", "yí gè pí qiú gǔn le guò lái")
        ball = p.ball("soccer-ball", 90, 640).roll((420, GROUND - 45), line["球"], line.last, -1)
        boy.start("waving")
        line = p.tell("小兔，我们一起玩吧！", "xiǎo tù wǒ men yì qǐ wán ba", boy)
        p.animal("rabbit", 190, 280, right=True).hop(line["玩"], 3)
        kick = p.interlude("bounce")
        ball.roll((640, GROUND - 45), kick, kick + 20, 0)
        boy.start("cheering", frame=kick)
    with tale.page(classroom) as p:
        teacher = p.person(230, "talking", who=cast.TEACHER)
        line = p.tell("老师打开书，给大家讲故事。", "lǎo shī dǎ kāi shū gěi dà jiā jiǎng gù shi")
        teacher.hold(
            "right", picture("open-book", 130), at=(40, -20), motion=motions.pop(line["打"])
        )
        p.thought("castle", 470, 210, line["讲"])
        p.person(520, face="glad", scale=0.75)
        p.animal("rabbit", 170, 680).hop(line["故"])
        p.person(850, face="glad", who=cast.BERRY, scale=0.75)
    with tale.page(classroom) as p:
        line = p.tell("小兔拿起笔，画了新朋友。", "xiǎo tù ná qǐ bǐ huà le xīn péng you")
        p.prop(ui.plate(320, 280), 0, 560, 350)
        p.prop("kid-cheering", 220, 500, 465).come(line["画"])
        p.prop("rabbit", 120, 640, 465).come(line["朋"])
        p.prop("crayon", 100, 380, 540).come(line["拿"]).wiggle(line["笔"], 5, 16)
        p.animal("rabbit", 210, 270, right=True).wiggle(line["画"], 3, 4)
        p.person(860, "clapping", scale=0.85)
        p.interlude("brush", 16)
    with tale.page(sunset) as p:
        p.prop("kindergarten", 330, 850, 560)
        p.person(630, "waving", who=cast.TEACHER, scale=0.85, flip=True)
        p.animal("rabbit", 290, 180, right=True)
        line = p.tell("幼儿园真好玩，明天我还要来！", "yòu ér yuán zhēn hǎo wán míng tiān wǒ hái yào lái")
        p.animal("rabbit", 180, 410, right=True).hop(line["真"]).hop(line["还"], 3)
        p.hearts(440, 360, line["明"])


@story(11)
def power_cut(tale):
    with tale.page(home) as p:
        p.tell("放学了，小栎回到家。", "fàng xué le xiǎo lì huí dào jiā")
        line = p.tell("一家人正在看电视。", "yì jiā rén zhèng zài kàn diàn shì")
        p.person(200, face="happy", who=cast.TEACHER, scale=0.9)
        p.person(380, "clapping", scale=0.85)
        p.prop(extras.table(300), 0, 700)
        p.prop("television", 260, 700, 492)
        p.flyer("tropical-fish", 100, 680, 440).wiggle(line["电"], 3)
    with tale.page(home) as p:
        line = p.tell("哎呀，停电了，好黑呀！", "āi yā tíng diàn le hǎo hēi ya")
        p.prop(extras.table(300), 0, 700)
        p.prop("television", 260, 700, 492)
        p.person(200, face="surprised", who=cast.TEACHER, scale=0.9)
        p.person(380, face="surprised", scale=0.85)
        p.darken(line.first)
        p.sound("slide_down", 2)
        p.thought("red-question-mark", 500, 200, line["停"])
    with tale.page(night) as p:
        p.prop(extras.power_line(whole=False), 0, 640)
        line = p.tell("警察发现，大树压断了电线。", "jǐng chá fā xiàn dà shù yā duàn le diàn xiàn")
        p.prop(extras.fallen_tree(), 0, 640).wiggle(line["树"], 1, 3)
        officer = p.person(170, "pointing", who=extras.POLICEMAN, scale=0.9)
        officer.start("talking")
        p.tell("危险，大家别靠近！", "wēi xiǎn dà jiā bié kào jìn", officer)
    with tale.page(night) as p:
        p.prop(extras.power_line(whole=False), 0, 640)
        p.interlude("engine", 20)
        line = p.tell("工人关了电，农民把大树拉走了。", "gōng rén guān le diàn nóng mín bǎ dà shù lā zǒu le")
        away = (line["把"], line.last + 20)
        p.prop(extras.fallen_tree(), 0, 700).glide((480, GROUND), *away)
        farmer = p.person(460, "waving", who=extras.FARMER, scale=0.62, flip=True)
        farmer.track.key(1, y=-70).tween(*away, x=-220)
        p.prop("tractor", 260, 420).hop(4, 10, 3).glide((200, GROUND), *away)
        p.person(860, "pointing", "determined", extras.WORKER, scale=0.7, flip=True)
    with tale.page(night) as p:
        line = p.tell("工人师傅接好了电线。", "gōng rén shī fu jiē hǎo le diàn xiàn")
        p.prop(extras.power_line(whole=False), 0, 512).leave(line["好"] - 8)
        p.prop(extras.power_line(whole=True), 0, 512).come(line["好"] - 4)
        p.prop("ladder", 250, 330)
        worker = p.person(480, "talking", "determined", extras.WORKER, scale=0.9)
        worker.hold("right", picture("wrench", 90, (0.3, 0.8))).start("cheering", frame=line["线"])
        p.sparkle(640, 320, line["好"])
    with tale.page(home) as p:
        line = p.tell("灯亮了！谢谢你们！", "dēng liàng le xiè xie nǐ men")
        p.person(170, "cheering", scale=0.9)
        for index, who in enumerate((extras.POLICEMAN, extras.FARMER, extras.WORKER)):
            p.person(430 + 210 * index, "waving", who=who, scale=0.85)
        p.prop(ui.halo(260), 0, 300, 130).come(line["亮"])
        p.prop("light-bulb", 130, 300, 195)
        p.hearts(290, 380, line["谢"])
        p.interlude("cheer")


def _divers(p, start: float, end: float, last: int) -> list:
    """The turtle, the fish and the starfish swim to the right."""
    places = (
        ("turtle", 230, 0, 480),
        ("tropical-fish", 150, 170, 330),
        ("starfish", 120, -170, 400),
    )
    return [
        p.flyer(name, size, start + x, y, right=True).glide((end + x, y), 1, last)
        for name, size, x, y in places
    ]


@story(13)
def treasure_under_the_sea(tale):
    with tale.page(beach) as p:
        line = p.tell("沙滩上，海龟捡到一张藏宝图。", "shā tān shàng hǎi guī jiǎn dào yì zhāng cáng bǎo tú")
        p.animal("turtle", 250, 200, right=True).walk((400, GROUND), 1, line["到"], 5).hop(line["图"])
        p.prop("treasure-map", 200, 660).glide((660, 440), line["到"], line["藏"])
        p.sound("wave", 2)
    with tale.page(underwater) as p:
        line = p.tell("它问小鱼：“宝贝在哪里？”", "tā wèn xiǎo yú bǎo bèi zài nǎ lǐ")
        p.flyer("turtle", 250, 140, 330, right=True).glide((330, 500), 1, line["宝"])
        p.thought("treasure-chest", 450, 220, line["宝"])
        line = p.tell("小鱼说：“我陪你去找！”", "xiǎo yú shuō wǒ péi nǐ qù zhǎo")
        p.flyer("tropical-fish", 200, 720, 470).wiggle(line["我"], 3)
    with tale.page(underwater) as p:
        line = p.tell("海星悄悄说：“秘密在深海里。”", "hǎi xīng qiāo qiāo shuō mì mì zài shēn hǎi lǐ")
        p.prop("rock", 200, 740, 606)
        p.animal("starfish", 190, 730, 470).wiggle(line["悄"], 3)
        p.flyer("turtle", 240, 260, 540, right=True).glide((440, 540), 1, line["说"])
        p.flyer("tropical-fish", 160, 240, 330, right=True).glide((480, 330), 1, line["说"])
        p.thought("shushing-face", 820, 180, line["秘"])
    with tale.page(deep_sea) as p:
        p.darken(depth=0.45)
        p.tell("深海黑黑的，海龟有点怕。", "shēn hǎi hēi hēi de hǎi guī yǒu diǎn pà")
        line = p.tell("别怕，我们陪着你！", "bié pà wǒ men péi zhe nǐ")
        turtle, *friends = _divers(p, 250, 540, line.last)
        turtle.wiggle(50, 4, 3)
        for friend in friends:
            friend.hop(line.first)
        p.hearts(500, 250, line["陪"])
    with tale.page(deep_sea) as p:
        line = p.tell("大贝壳打开了，珍珠亮晶晶！", "dà bèi ké dǎ kāi le zhēn zhū liàng jīng jīng")
        p.prop(ui.halo(560), 0, 740, 440).come(line["开"])
        p.prop("scallop", 260, 740).wiggle(line.first, 2, 4).leave(line["开"] - 6)
        p.prop("pearl-shell", 320, 740).come(line["开"])
        p.sparkle(740, 480, line["珍"])
        for diver in _divers(p, 200, 300, line["开"]):
            diver.hop(line["亮"])
    with tale.page(underwater) as p:
        p.tell("海龟说：“珍珠真美。”", "hǎi guī shuō zhēn zhū zhēn měi")
        line = p.tell("好朋友才是最好的宝贝！", "hǎo péng you cái shì zuì hǎo de bǎo bèi")
        p.prop("pearl-shell", 170, 790)
        for diver in _divers(p, 420, 470, line.first):
            diver.hop(line["最"], 3)
        p.hearts(450, 250, line.first)


def _under_umbrella(p, x: float, opens: int = 0, face: str = "glad"):
    boy = p.person(x, None, face, extras.IN_BOOTS, scale=0.85)
    umbrella = extras.big_umbrella()
    boy.pose(1, right=76).hold("right", umbrella, motion=motions.pop(opens) if opens else None)
    return boy


@story(15)
def the_umbrella(tale):
    with tale.page(meadow) as p:
        boy = p.person(400, face="happy")
        line = p.tell("天上飘来乌云，要下雨了。", "tiān shàng piāo lái wū yún yào xià yǔ le")
        for x, y, size in ((300, 250, 300), (580, 220, 260), (800, 320, 320)):
            p.flyer("dark-puff", size, x + 800, y).glide((x, y), 1, line["要"], "out")
        boy.start("pointing", "surprised", line["乌"])
        p.interlude("thunder")
    with tale.page(rain) as p:
        line = p.tell("小栎穿上雨鞋，打开大伞。", "xiǎo lì chuān shàng yǔ xié dǎ kāi dà sǎn")
        boy = _under_umbrella(p, 460, line["打"])
        boy.pose(line["雨"], left_leg=40).pose(line["鞋"] + 8, left_leg=0)
        p.thought("rain-boots", 240, 420, line["雨"], "right")
        p.interlude("rain")
    with tale.page(rain) as p:
        _under_umbrella(p, 230, face="surprised")
        line = p.tell("小猫和小鸡都淋湿了！", "xiǎo māo hé xiǎo jī dōu lín shī le")
        for name, size, x in (("cat", 200, 660), ("baby-chick", 130, 860)):
            p.animal(name, size, x).wiggle(line["都"], 5, 4)
            p.flyer("sweat-droplets", 80, x, GROUND - size).come(line["淋"])
    with tale.page(rain) as p:
        boy = _under_umbrella(p, 380)
        line = p.tell("快来我的伞下躲雨！", "kuài lái wǒ de sǎn xià duǒ yǔ", boy)
        for name, size, x, to in (("cat", 150, 780, 510), ("baby-chick", 90, 930, 606)):
            p.animal(name, size, x).walk((to, GROUND), line["伞"], line.last + 20)
        line = p.tell("挤一挤，谁也淋不着。", "jǐ yi jǐ shéi yě lín bu zháo")
        p.hearts(580, 440, line["谁"])
    with tale.page(snowfield) as p:
        line = p.tell("天变冷了，雨变成了雪。", "tiān biàn lěng le yǔ biàn chéng le xuě")
        _under_umbrella(p, 330, face="laughing")
        p.animal("cat", 160, 520, right=True).hop(line["雪"], 3)
        p.animal("baby-chick", 100, 660).hop(line["雪"], 3)
        for index, (x, y) in enumerate(((740, 220), (860, 330), (130, 300))):
            first = line["雨"] + 6 * index
            p.flyer("snowflake", 90, x, y).come(first).glide((x, y + 90), first, line.last + 30)
    with tale.page(snowfield) as p:
        p.person(220, "clapping", who=extras.IN_BOOTS, scale=0.85)
        line = p.tell("大家堆了一个雪人。", "dà jiā duī le yí gè xuě rén")
        p.prop("snowman-without-snow", 280, 540).come(line["一"])
        line = p.tell("把伞送给它，别淋湿啦！", "bǎ sǎn sòng gěi tā bié lín shī la")
        p.prop(extras.big_umbrella(), 0, 625, 490).come(line["伞"])
        p.animal("cat", 150, 790).hop(line["别"], 3)
        p.animal("baby-chick", 96, 370, right=True).hop(line["别"], 3)
