"""The pages of the parents' zone. Each has its origin in the middle of the panel."""

from content.kit import cast, svg, ui
from content.kit.palette import ACCENT, CHEERFUL, FAINT, GREY, INK, PINYIN, TOOL, WHITE, tint
from tools.content.scene import Clip, Text, picture

from . import looks

_LEFT, _TOP = -420, -236
_BODY = 26

_STORY_NOTES = (
    "小蜜蜂飞过大树和小河去采蜜，\n半路遇上了雨，天晴以后，\n把甜甜的蜂蜜分给朋友们。\n认识身边的花草，体会分享的快乐。",
    "小鸟飞东飞西搭好的窝，\n被一阵大风吹掉了。\n朋友们来帮忙，它又有了新家。\n懂得勤劳、坚持和互相帮助。",
    "森林里开音乐会，\n害羞的小兔不敢上台，\n小栎牵着它，一起走了上去。\n分清左右，认识乐器，学着勇敢。",
)
_STEPS = (
    ("一、读绘本", looks.book_face, "听故事，点画面，\n在句子里遇见生字。"),
    ("二、学汉字", looks.classroom_face, "听字音，看笔顺，\n借图画认识词语。"),
    ("三、玩游戏", looks.game_face, "把字一个个认出来，\n玩着玩着就记住了。"),
)
_MODULE_NOTES = (
    "翻看学过的字卡，\n随时复习字和词。",
    "听声音，找汉字，\n看看记住了多少。",
    "学完一课得玩具，\n还有小故事可以看。",
)
# What was taken, whose it is, and its licence, after the program's own.
_NOTICES = (
    ("程序", "Glyphora，Glyphora 开发者", "GPL 3.0 或更新版本"),
    ("图画", "Noto Emoji，Google", "Apache 2.0"),
    ("笔顺", "Hanzi Writer Data，源自文鼎科技的字体", "Arphic Public License"),
    ("汉字字体", "AR PL KaitiM GB，文鼎科技", "Arphic Public License"),
    ("拼音字体", "Andika，SIL International", "SIL OFL 1.1"),
    ("语音", "gcin-voice，罗竺与徵音梅林开发委员会录音组", "CC BY 3.0"),
    ("乐器音色", "FluidR3 GM，Frank Wen", "MIT"),
)
_ADVICE = (
    ("alarm-clock", "每天一小会儿", "一次十到十五分钟就够了，\n学完带孩子看看远处。"),
    ("open-book", "先故事，后认字", "听完故事，再指着字读。\n孩子想重听，就再听一遍。"),
    ("speech-balloon", "边读边聊", "问问孩子后来会怎样，\n等他说完，再接着聊。"),
    ("magnifying-glass-tilted-left", "到生活里找字", "在路牌和包装上找一找，\n见得多了，自然就记住了。"),
    ("red-heart", "多鼓励，不比较", "认错了，轻轻再读一遍。\n夸他认真，不比快慢。"),
    ("crayon", "不急着写字", "小手还在长，先用手指比画，\n握笔写字可以等一等。"),
)


def _words(text: str, width: float, size: float = _BODY, color: str = INK, **more) -> Text:
    """A paragraph that hangs from its top left corner."""
    return Text(
        text, size, color, width, align="left", anchor=(0, 0), wrap=True, leading=1.4, **more
    )


def _page(heading: str) -> Clip:
    page = Clip()
    page.add(Text(heading, 38, ACCENT, bold=True), at=(0, _TOP))
    return page


def _switch_face(on: bool) -> Clip:
    side, face = 1 if on else -1, Clip()
    track = svg.rect(-100, -46, 200, 92, TOOL if on else GREY, 46)
    face.add(svg.art((-100, -46, 200, 92), track, svg.circle(54 * side, 0, 38, WHITE)))
    face.add(Text("开" if on else "关", 46, WHITE, bold=True), at=(-38 * side, 0))
    face.add(ui.icon("music", 46, TOOL if on else GREY), at=(54 * side, 0))
    return face


def music_switch() -> Clip:
    return Clip(button=True).add_frames(_switch_face(on) for on in (True, False))


def settings() -> Clip:
    page = _page("声音设置")
    page.add(ui.plate(840, 170, FAINT, WHITE, 4), at=(0, -96))
    page.add(picture("musical-notes", 96), at=(-340, -96))
    page.add(_words("背景音乐", 400, 40, bold=True), at=(-266, -146))
    page.add(_words("关掉以后，朗读和提示音照常播放。", 430, color=PINYIN), at=(-266, -80))
    page.add(cast.dancing(), at=(-250, 272), scale=0.72)
    tip = _words("孩子跟读，或者周围比较吵时，\n关掉音乐，字音会听得更清楚。", 450, 31)
    page.add(ui.bubble(width=520, height=150), at=(120, 120))
    page.add(tip, at=(-94, 120 - tip.bounds[3] / 2))
    return page


def _columns(heading: str, columns) -> Clip:
    """Three pictures side by side, each over its name and a note."""
    page = _page(heading)
    for index, (name, face, note) in enumerate(columns):
        x = 290 * (index - 1)
        page.add(face, at=(x, -92))
        page.add(Text(name, 32, bold=True), at=(x, 44))
        page.add(Text(note, 28, leading=1.45), at=(x + 10, 124))
    return page


def _course_page(course, note: str) -> Clip:
    page = _page(f"第{'一二三'[course.number - 1]}课  {course.title.text}")
    page.add(looks.cover(course, 280, 220), at=(_LEFT + 140, -80))
    page.add(_words(note, 530, 31), at=(-100, -162))
    for index, word in enumerate(course.words):
        tile = ui.word_tile(word.text, 92, looks.course_color(course), pinyin=word.pinyin)
        page.add(tile, at=(_LEFT + 46 + index * 107, 112))
    return page


def introductions() -> Clip:
    """One page a frame, with dots that say which."""
    steps = [(name, face(looks.OFFERED[0]), note) for name, face, note in _STEPS]
    modules = [
        (module.caption, ui.disc(module.face, 160, module.color), note)
        for module, note in zip(looks.MODULES, _MODULE_NOTES)
    ]
    pages = [
        _columns("一个故事，八个汉字，分三步学", steps),
        *map(_course_page, looks.OFFERED, _STORY_NOTES),
        _columns("学完以后", modules),
    ]
    for shown, page in enumerate(pages):
        for index in range(len(pages)):
            dot = svg.art(20, svg.circle(0, 0, 9, ACCENT if index == shown else FAINT))
            page.add(dot, at=(34 * (index - (len(pages) - 1) / 2), 236))
    return Clip().add_frames(pages)


def about() -> Clip:
    page = Clip()
    page.add(cast.waving(), at=(-356, -92), scale=0.5)
    page.add(looks.app_title(56), at=(-150, _TOP))
    summary = "陪学龄前的孩子在故事里认识汉字。没有广告，不用注册，学习进度保存在这台设备上。"
    page.add(_words(summary, 690), at=(-268, -180))
    page.add(_words("许可与致谢", 840, 28, ACCENT, bold=True), at=(_LEFT, -78))
    for row, notice in enumerate(_NOTICES):
        y = -32 + 38 * row
        if row % 2 == 0:
            page.add(svg.art((0, 0, 860, 38), svg.rect(0, 0, 860, 38, WHITE, 10)), at=(-430, y - 8))
        for text, x, width in zip(notice, (_LEFT, -312, 198), (100, 500, 232)):
            page.add(_words(text, width, 22), at=(x, y))
    note = "语音的音高和时长经过调整。各项许可随程序安装在 notices 文件夹里。"
    page.add(_words(note, 840, 22, PINYIN), at=(_LEFT, 242))
    return page


def advice() -> Clip:
    page = _page("怎样陪孩子读")
    for index, (face, heading, text) in enumerate(_ADVICE):
        card = Clip()
        card.add(ui.plate(424, 144, tint(CHEERFUL[index], 0.4), WHITE, 4, 22))
        card.add(picture(face, 68), at=(-164, 0))
        card.add(_words(heading, 320, 30, bold=True), at=(-118, -54))
        card.add(_words(text, 324, 24), at=(-118, -8))
        page.add(card, at=(220 * (-1, 1)[index % 2], -120 + 158 * (index // 2)))
    return page
