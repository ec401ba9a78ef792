"""The kit on show, for those who write scenes. No screen of the app leads here."""

from content.kit import backdrops, cast, motions, stage, strokes, ui
from content.kit.movie import Movie
from content.kit.palette import CHEERFUL, FAINT, GO, INK, LEAVE, PAPER, REWARD, SHINE, TOOL, WHITE
from content.kit.ui import icons
from tools.content import curriculum
from tools.content.scene import Box, Clip, Motion, Text, picture, scene

FIGURES = (cast.XIAOLI, cast.SUPER, cast.BERRY, cast.CHESTNUT, cast.TEACHER)


@scene("gallery/backdrops")
def places(root):
    """One a frame."""
    root.add_frames(place(wide=True) for place in backdrops.ALL.values())


@scene("gallery/controls")
def controls(root):
    root.add(backdrops.meadow(wide=True))
    for index, name in enumerate(icons.drawings(WHITE)):
        root.add(ui.round_button(name), at=(-100 + 102 * (index % 13), 60 + 100 * (index // 13)))
    root.add(ui.horn(sounding=True), at=(1022, 160))
    root.add(ui.captioned("wrapped-gift", "奖励", color=REWARD), at=(-80, 300))
    root.add(ui.pill("家长区"), at=(110, 265))
    root.add(ui.pill("再玩一次", GO, face="replay"), at=(130, 350))
    root.add(ui.bubble("你好！"), at=(380, 290))
    prizes = (ui.star(), ui.star(earned=False), ui.medal(90), ui.lock(), ui.badge(12), ui.digits())
    for index, prize in enumerate(prizes):
        root.add(prize, at=(550 + 92 * index, 290))
    root.add(ui.tapping_hand(), at=(1090, 250))
    root.add(ui.card("honeybee", "蜜蜂"), at=(-40, 570))
    root.add(ui.card(backdrops.forest.thumbnail(184, 170), "森林音乐会", color=TOOL), at=(200, 570))
    root.add(ui.panel(480, 290, heading="选一课"), at=(580, 580))
    root.add(ui.word_tile("花"), at=(440, 590))
    root.add(ui.word_tile("蜜蜂", color=LEAVE, pinyin="mì fēng"), at=(650, 590))
    root.add(ui.halo(), at=(1010, 570))
    root.add(ui.title("真棒！", 72, GO), at=(1020, 570))
    root.add(ui.sparkles(loop=True), at=(1010, 570))


@scene("gallery/cast")
def figures(root):
    root.add(Box(stage.VIEW, PAPER))
    for index, gesture in enumerate(cast.GESTURES):
        at = (-60 + 228 * (index % 6), 370 + 370 * (index // 6))
        root.add(cast.loop(gesture, FIGURES[index % len(FIGURES)]), at=at, scale=0.85)


@scene("gallery/faces")
def faces(root):
    root.add(Box(stage.VIEW, PAPER))
    for index, face in enumerate(cast.FACES):
        at = (-85 + 170 * (index % 8), 330 + 370 * (index // 8))
        root.add(cast.idle(face=face), at=at, scale=0.85)
        root.add(Text(face, 24), at=(at[0], at[1] + 34))


@scene("gallery/acting")
def acting(root):
    root.add(backdrops.home())
    boy = cast.Actor().hold("right", picture("red-apple", 64, (0.6, 0.9)), last=40)
    boy.pose(12, right=80, face="glad").pose(26, right_hand=(30, -136), head=4, face="surprised")
    boy.pose(40, face="content").rest(52, "happy").do("cheering", 52, 90).rest(100)
    root.add(boy.clip(), at=(380, 680), scale=1.3)
    girl = cast.Actor(cast.BERRY).wear(picture("top-hat", 170, (0.5, 0.85))).do("dancing", 1, 97)
    root.add(girl.clip(96), at=(700, 680))


@scene("gallery/lesson")
def lesson(root):
    root.add(backdrops.classroom())
    root.add(ui.blackboard(780, 460), at=(600, 340))
    root.add(strokes.stroke_order("蜜", 340, loop=True), at=(420, 360))
    root.add(Text("mì", 56, WHITE), at=(420, 156))
    root.add(strokes.character("蜂", 300, SHINE), at=(800, 350))
    root.add(cast.pointing(), at=(110, 640), scale=0.9)
    for index, word in enumerate("花草飞蜜蜂"):
        root.add(ui.word_tile(word, color=CHEERFUL[index]), at=(300 + 120 * index, 690))


@scene("gallery/page")
def page(root):
    root.add(backdrops.garden())
    root.add(cast.waving(), at=(250, stage.GROUND), scale=0.9)
    root.add(motions.hovering(picture("honeybee", 150)), at=(560, 300))
    pinyin = "xiǎo mì fēng fēi jìn le huā yuán"
    bar = ui.SentenceBar("小蜜蜂飞进了花园。", pinyin, 780, ("蜜蜂", "花园"), horn=True)
    bar.add(ui.horn(76), at=bar.horn_at)
    root.add(bar, at=(512, 676))
    root.add(ui.round_button("previous"), at=(60, 676))
    root.add(ui.round_button("next"), at=(964, 676))


@scene("gallery/dialog")
def dialog(root):
    root.add(backdrops.playground(wide=True))
    root.add(ui.dialog(heading="要离开吗？"))
    root.add(cast.thinking(), at=(512, 470), scale=0.7)
    root.add(ui.round_button("tick", 110), at=(340, 500))
    root.add(ui.round_button("close", 110), at=(684, 500))
    root.add(ui.confetti(loop=True), at=stage.CENTRE)


@scene("gallery/movie")
def movie(root):
    film = Movie(root)
    with film.shot(backdrops.pond()) as shot:
        boy = shot.actor(at=(260, stage.GROUND), doing="waving")
        shot.say("你好，我是小栎！", "nǐ hǎo wǒ shì xiǎo lì", by=boy)
        shot.show(motions.bobbing(picture("duck", 130), 4), at=(700, 550))
        boy.start("pointing")
        text = "小鸭子在池塘里游来游去，我们一起去看看它吧！"
        pinyin = "xiǎo yā zi zài chí táng lǐ yóu lái yóu qù wǒ men yì qǐ qù kàn kan tā ba"
        shot.say(text, pinyin, by=boy)
    with film.shot(backdrops.sunset()) as shot:
        shot.actor(cast.BERRY, at=(100, 640)).walk((330, 640), 50)
        apple = shot.add(picture("red-apple", 110), at=(600, 300))
        shot.add(picture("basket", 170), at=(820, 560))
        hand = ui.Hand(shot)
        hand.tap((600, 300), 20)
        shot.now = hand.leave(hand.drag([(600, 300), (760, 360), (820, 520)], 40, 70, apple))
    root.stop(film.end)


def _contact_sheet(heading: str, entries) -> Clip:
    """Up to 24 pictures with their words, to check that each shows its word."""
    sheet = Clip()
    sheet.add(Box(stage.VIEW, PAPER))
    sheet.add(Text(heading, 26, bold=True), at=(512, 22))
    for index, (name, caption) in enumerate(entries):
        at = (92 + 168 * (index % 6), 128 + 180 * (index // 6))
        sheet.add(ui.card(name, caption, width=160, height=170), at=at)
    return sheet


@scene("gallery/terms")
def terms(root):
    """A course a frame."""
    root.add_frames(
        _contact_sheet(
            f"{course.number}  {course.title.text}",
            [(term.picture, term.text) for word in course.words for term in word.terms],
        )
        for course in curriculum.courses()
    )


@scene("gallery/words")
def words(root):
    """The characters' pictures, which show their phrases, three courses a frame; then the books' words
    and covers."""
    courses = curriculum.courses()
    for first in range(0, len(courses), 3):
        shown = courses[first : first + 3]
        entries = [(word.picture, word.phrase.text) for course in shown for word in course.words]
        root.add(
            _contact_sheet(f"{first + 1}–{first + len(shown)}", entries),
            first=1 + first // 3,
            last=1 + first // 3,
        )
    books = [(word.picture, word.text) for course in courses for word in course.book_words]
    covers = [(course.cover, course.title.text) for course in courses]
    for index, entries in enumerate((books, covers), 6):
        root.add(_contact_sheet("", entries), first=index, last=index)
    root.stop(1)


def _brushed(text: str, size: float) -> Clip:
    """Each stroke's brush drawn to its end inside its outline: a stroke that does not come out
    wholly orange is one whose centre line leaves its outline or stops short."""
    clip = Clip()
    clip.add(ui.grid(size))
    clip.add(strokes.character(text, size, FAINT))
    for stroke in strokes.strokes_of(text, size):
        inside = clip.add(stroke.art(INK))
        clip.add(stroke.brush(GO), mask=inside, motion=Motion().key(1, drawn=1))
    return clip


@scene("gallery/strokes")
def brushes(root):
    """Eight characters a frame, in a course's order."""
    for course in curriculum.courses():
        sheet = Clip()
        sheet.add(Box(stage.VIEW, PAPER))
        for index, word in enumerate(course.words):
            sheet.add(
                _brushed(word.text, 230), at=(140 + 248 * (index % 4), 200 + 360 * (index // 4))
            )
        root.add(sheet, first=course.number, last=course.number)
    root.stop(1)
