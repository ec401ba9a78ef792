"""The library sounds that several screens share."""

from tools.content.curriculum import courses
from tools.content.music import effect, tune
from tools.content.scene import speech, symbol

PRAISES = (
    ("真棒！", "zhēn bàng"),
    ("答对了！", "dá duì le"),
    ("你真聪明！", "nǐ zhēn cōng ming"),
    ("太好了！", "tài hǎo le"),
    ("好极了！", "hǎo jí le"),
    ("真厉害！", "zhēn lì hai"),
    ("就是这个！", "jiù shì zhè ge"),
    ("做得真好！", "zuò de zhēn hǎo"),
    ("你找到了！", "nǐ zhǎo dào le"),
    ("真了不起！", "zhēn liǎo bu qǐ"),
    ("完全正确！", "wán quán zhèng què"),
    ("学得很认真！", "xué de hěn rèn zhēn"),
    ("为你鼓掌！", "wèi nǐ gǔ zhǎng"),
    ("你学会了！", "nǐ xué huì le"),
    ("非常好！", "fēi cháng hǎo"),
)
ENCOURAGEMENTS = (
    ("再试一次吧。", "zài shì yí cì ba"),
    ("再想一想。", "zài xiǎng yi xiǎng"),
    ("没关系，再来。", "méi guān xi zài lái"),
    ("别着急，慢慢来。", "bié zháo jí màn màn lái"),
    ("再找一找。", "zài zhǎo yi zhǎo"),
    ("加油，你能行！", "jiā yóu nǐ néng xíng"),
    ("再看一看。", "zài kàn yi kàn"),
    ("换一个试试。", "huàn yí gè shì shi"),
    ("仔细听一听。", "zǐ xì tīng yi tīng"),
    ("不要紧，再试试。", "bú yào jǐn zài shì shi"),
    ("我们再来一次。", "wǒ men zài lái yí cì"),
    ("你一定能找到。", "nǐ yí dìng néng zhǎo dào"),
    ("看看别的吧。", "kàn kan bié de ba"),
    ("继续加油！", "jì xù jiā yóu"),
    ("相信自己，再来！", "xiāng xìn zì jǐ zài lái"),
)

symbol("$_click_1_sound", "click")(effect)
symbol("$_titleMp3", "title")(tune)
symbol("ReadCourseMainBgSound", "main")(tune)

for prefix, replies in (("r", PRAISES), ("w", ENCOURAGEMENTS)):
    for number, (text, pinyin) in enumerate(replies, 1):
        speech(f"{prefix}{number}.wav", text, pinyin)

for course in courses():
    terms = [term for word in course.words for term in word.terms]
    for line in (*course.words, *terms, *course.book_words, *course.pages):
        speech(line.sound, line.text, line.pinyin)
    # The word test counts courses and words from 0.
    for word in course.words:
        place = f"{course.number - 1}_{word.number - 1}_examinationModule"
        speech(f"$_wordMp3_{place}", word.text, word.pinyin)
        speech(f"$_wordsMp3_{place}", word.phrase.text, word.phrase.pinyin)
