/*
 * Plays the classroom from the first character through self-study and the review to the game, and
 * checks badges, statistics, voices, key lists and ink on the way. A test can enter with some
 * characters already badged, so that the part it is after comes soon, and then acts through the
 * ClassroomPlayer or the driver. The pause tests compare a snapshot of the timelines before and
 * after idle ticks, and some move on by one tick or tap at a time so that a pause falls at each
 * step. Sounds are read by draining a record, so an unused call to spoken or takeSounds clears it
 * for the next check.
 */
#include "engine/display/Shape.h"
#include "engine/render/Renderer.h"
#include "services/Services.h"
#include "support/AppTest.h"
#include "support/BookPlayer.h"
#include "support/ClassroomPlayer.h"

#include <fmt/core.h>

namespace {

using namespace services;
using namespace testing;
using engine::Key;
using engine::Point;
using Names = std::vector<std::string>;

class ClassroomTest : public support::AppTest {
protected:
    void enter(unsigned course = 1, unsigned alreadyRead = 0) {
        markCoursesCompleted(course);
        // Badges go to the first characters in order, with course and word counted from 0:
        // enter(3, 7) marks words 0 to 6 at course index 2 and leaves only the last to be learnt.
        for (unsigned word = 0; word < alreadyRead; ++word) {
            progress().renewBadgeType(badgeKey(course - 1, word, "read"));
        }
        startCourseAt(course, support::CoursePart::Classroom);
    }

    void enterLesson(unsigned alreadyRead = 0) {
        enter(1, alreadyRead);
        // The first character can be tapped once the lesson has loaded and its entry is over.
        waitUntil("the lesson", [&] { return app.canTap("word_0_mc"); });
        app.takeSounds();
    }

    // The characters and terms that have been started since the last call.
    Names spoken() {
        Names names = app.takeSounds();
        // The prefix keeps the voices of the course. Clicks and the spoken guide fall away.
        std::erase_if(names, [](auto& name) { return !name.starts_with("$_mp3_course_"); });
        return names;
    }

    // The character itself and then its three terms, in the order they are taught. Both numbers
    // count from 1 here, as in the sound names, while isRead counts both from 0.
    static Names teachingOf(unsigned course, unsigned word) {
        return {wordSound(course, word), termSound(course, word, 1), termSound(course, word, 2),
                termSound(course, word, 3)};
    }

    static bool isRead(unsigned word, unsigned course = 0) {
        // at() throws on an index out of range, so a wrong number fails the test instead of
        // reading stray memory.
        return progress().get_wordStockArray().at(course).at(word).read;
    }

    static unsigned statistic(unsigned column) {
        // Row 1 is the classroom's, as row 0 is the book's.
        return mainClass().get_arr_statistics()[1].at(column);
    }

    static Names listedKeys() {
        Names names;
        for (const KeyData& item : keys().frontList()->list) {
            names.push_back(item.btn->name());
        }
        return names;
    }

    const std::vector<engine::Shape::Figure>& ink() {
        // Each stroke is a figure of its own. The cast is to a reference, so a node that is not a
        // Shape throws.
        return dynamic_cast<engine::Shape&>(app.node("ink")).figures();
    }

    // Where everything stands that a pause must hold.
    std::string standing() {
        std::string text;
        for (const engine::NodePtr& file : accessor().get_mc_theUnderlyingContainer().children()) {
            // Each clip gives its symbol and frame, so the text changes when a clip moves on and
            // also when a file is added or taken away.
            if (const auto* clip = dynamic_cast<engine::Clip*>(file.get())) {
                text += fmt::format("{}@{} ", clip->symbol(), clip->frame());
            }
        }
        // The parts of the lesson are read only when it is there, so that a snapshot can be taken
        // during loading as well.
        if (app.find("describe_mc")) {
            text += fmt::format("{} {} {}", app.clip("describe_mc/_mc").frame(),
                                app.clip("pic_mc").frame(), app.node("pic_mc").y());
        }
        return text;
    }

    // Chooses the last character, continues and hands over, one tick or tap a step.
    void step() {
        // The control that leads furthest comes first. The last character may still answer when
        // continue_btn is there, and choosing it again would keep the lesson from moving on.
        for (const char* path : {"skip_btn", "continue_btn", "word_7_mc"}) {
            if (app.canTap(path)) {
                // A tap uses up the step without a tick, so that the caller can pause between a
                // tap and what follows from it.
                return app.tap(path);
            }
        }
        app.tick();
    }

    support::ClassroomPlayer child{app};
};

class WholeClassroomTest : public ClassroomTest,
                           public WithParamInterface<std::tuple<unsigned, bool>> {};

TEST_P(WholeClassroomTest, IsPlayedFromTheCourseTileIntoTheGameByTouchAndByKeys) {
    const auto [course, byKeys] = GetParam();
    using Input = support::BookPlayer::Input;
    markCoursesCompleted(course - 1);
    progress().openCourseLockHandler(course - 1);
    const std::string tile = fmt::format("course_{}_mcs", course - 1);
    // The run by keys sets out from the start screen, so that the way into the course menu is made
    // by keys too.
    if (byKeys) {
        activateByKeys("start_mc");
        waitForCourseMenu();
        activateByKeys(tile);
    } else {
        goToCourseMenu();
        tapWhenReady(tile);
    }
    waitForState(ModuleEvent::CURRENT_PICBOOKS_MODULE);
    const auto bookEntered = engine::milliseconds();
    support::BookPlayer(app, byKeys ? Input::Keys : Input::Touch).readToEnd();
    // One reading of the clock ends the book's time and begins the classroom's.
    const auto classroomEntered = engine::milliseconds();
    // Drops what the book said, so that spoken() below holds the lesson alone.
    app.takeSounds();
    support::ClassroomPlayer(app, byKeys).playToGame();
    const auto handedOver = engine::milliseconds();

    Names expected;
    for (unsigned word = 0; word < 8; ++word) {
        // Eight characters with four sounds each make 32, compared in order, so a voice left out
        // or repeated fails.
        std::ranges::copy(teachingOf(course, word + 1), std::back_inserter(expected));
    }
    EXPECT_EQ(spoken(), expected);
    const auto statistics = mainClass().get_arr_statistics();
    EXPECT_THAT(statistics[0], ElementsAre((classroomEntered - bookEntered) / 1000, 100));
    EXPECT_THAT(statistics[1], ElementsAre((handedOver - classroomEntered) / 1000, 100));

    app.restart();
    const auto& badges = progress().get_wordStockArray();
    for (unsigned word = 0; word < 8; ++word) {
        EXPECT_TRUE(badges[course - 1][word].book && badges[course - 1][word].read) << word;
        // Neither the game badge of this course nor a badge of the next one may have been given
        // along the way.
        EXPECT_FALSE(badges[course - 1][word].game || badges[course][word].book ||
                     badges[course][word].read)
            << word;
    }
    const PartFlags& entered = progress().get_moduleLockArr()[course - 1];
    // The game is open now, although none of its badges has been earned: reaching it is enough.
    EXPECT_TRUE(entered.book && entered.read && entered.game);
}

// Three courses, each by touch and by keys, make six runs.
INSTANTIATE_TEST_SUITE_P(Courses, WholeClassroomTest, Combine(Values(1U, 2U, 3U), Bool()));

TEST_F(ClassroomTest, HandsOverToTheGameWithStatisticsThatLast) {
    enter(3);
    const auto began = engine::milliseconds();
    support::ClassroomPlayer(app, true).playToGame();
    const auto seconds = (engine::milliseconds() - began) / 1000;
    // The time spent in the game and a pause there must not change the classroom's figures.
    app.tick(100);
    app.deactivate();
    EXPECT_EQ(statistic(secondsColumn), seconds);
    EXPECT_EQ(statistic(percentColumn), 100);
    EXPECT_FALSE(app.find("select_0_mc"));
}

TEST_F(ClassroomTest, CharactersUnlockInOrder) {
    startCourseAt(1, support::CoursePart::Classroom);
    // Entering the classroom is what opens it in the stored progress.
    EXPECT_TRUE(progress().get_moduleLockArr()[0].read);
    waitUntil("the lesson", [&] { return app.canTap("word_0_mc"); });
    EXPECT_THAT(app.playingSounds(), Contains("$_classroomGuideMp3"));
    // Only the first character is offered. The others join the key list as they unlock.
    EXPECT_THAT(listedKeys(), ElementsAre("return_btn", "menu_btn", "word_0_mc"));
    EXPECT_TRUE(hasFocus("word_0_mc"));
    EXPECT_THAT(app.node("word_0_mc/_word").filters(), SizeIs(1));

    child.choose(0);
    // The character being taught cannot be chosen again until it is done.
    EXPECT_FALSE(app.canTap("word_0_mc"));
    // The badge comes first and the next character a little later, within 14 ticks, so both
    // moments are checked.
    waitUntil("the badge", [] { return isRead(0); });
    EXPECT_FALSE(app.shown("word_1_mc"));
    waitUntil(
        "the next character", [&] { return app.canTap("word_1_mc"); }, 14);
    EXPECT_FALSE(app.shown("word_2_mc"));
    EXPECT_FALSE(app.shown("continue_btn"));
    EXPECT_TRUE(hasFocus("word_1_mc"));
    EXPECT_THAT(app.node("word_0_mc").filters(), IsEmpty());
}

TEST_F(ClassroomTest, OnlyCharactersTaughtToTheirEndInThisVisitCount) {
    // All eight are badged from earlier visits, which opens the whole lesson but must not count
    // towards this visit.
    enterLesson(8);
    // Character 1 is learnt twice and counts once.
    for (const unsigned word : {0U, 1U, 1U, 2U}) {
        child.learn(word);
    }
    child.choose(3);
    // The panel rests at y -660, above the stage. Past -400 it is on its way in, so the next
    // choice interrupts it in mid-movement.
    waitUntil("the panel", [&] { return app.node("pic_mc").y() > -400; });
    spoken();
    child.choose(4);
    app.deactivate();
    app.activate();
    app.tick(5);
    // The pause must not bring back the panel of the character that was dropped.
    EXPECT_EQ(app.node("pic_mc").y(), -660);
    app.tap("continue_btn");
    waitUntil("the review", [&] { return app.canTap("skip_btn"); });
    app.deactivate();
    app.activate();
    // Character index 4 is number 5 among the sounds. Its voice was cut by going on to the review,
    // and resuming must not revive it.
    EXPECT_THAT(app.playingSounds(), Not(Contains(wordSound(1, 5))));
    EXPECT_THAT(spoken(), Each(wordSound(1, 5)));
    // Characters 0, 1 and 2 were taught to their end, 3 and 4 were broken off: 3 of 8 is 37
    // percent, rounded down.
    EXPECT_EQ(statistic(percentColumn), 37);

    // A new visit starts its count and its clock from nothing.
    openCoursePart(support::CoursePart::Classroom);
    app.deactivate();
    EXPECT_EQ(statistic(secondsColumn), 0);
    EXPECT_EQ(statistic(percentColumn), 0);
}

TEST_F(ClassroomTest, ADoublePauseAtEveryTickLosesNothingAndDoublesNothing) {
    // With seven characters badged, only the last is left to teach, which keeps the run short
    // enough to pause at every step.
    enter(3, 7);
    int steps = 0;
    for (; app.state() == ModuleEvent::CURRENT_LEARN_MODULE; ++steps) {
        // A limit, so that a pause which loses the next step fails instead of looping for ever.
        ASSERT_LT(steps, 2000);
        app.deactivate();
        app.deactivate();
        app.tick(2); // a file that was loading arrives
        const std::string before = standing();
        app.tick(3);
        ASSERT_EQ(standing(), before);
        ASSERT_THAT(app.playingSounds(),
                    Not(Contains(AnyOf(StartsWith("$_mp3_course_"), "$_classroomGuideMp3"))));
        app.activate();
        app.activate();
        step();
    }
    // A voice that goes on is started anew each time.
    Names heard = spoken();
    // Folds neighbours only: word, word, term 1, term 1 becomes word, term 1. A voice that came
    // back after another one would stay in the list and fail.
    heard.erase(std::unique(heard.begin(), heard.end()), heard.end());
    EXPECT_EQ(heard, teachingOf(3, 8));
    // One character of 8 is 12 percent, rounded down.
    EXPECT_EQ(statistic(percentColumn), 12);
    // A step lets at most one tick pass outside the pauses, so counting any of the paused ticks
    // would soon exceed this bound.
    EXPECT_LE(statistic(secondsColumn), steps / engine::frameRate);
}

TEST_F(ClassroomTest, ADoublePauseAtEveryTickOfTheChildsOwnPanelLosesNothing) {
    enterLesson();
    // Learning a character to its end leads to self-study, where the term buttons are the child's
    // to use.
    child.learn(0);
    spoken();
    // Ticks until `done`, pausing twice before each tick.
    const auto pausingUntil = [&](const std::function<bool()>& done) {
        for (int steps = 0; !done(); ++steps) {
            // A failed assertion leaves only this lambda, not the test that called it.
            ASSERT_LT(steps, 200);
            // The keys may be off while the panel moves, and the pause has to leave them as they
            // were, on or off.
            const bool keysOn = keys().keyboardEnabled();
            app.deactivate();
            app.deactivate();
            const std::string before = standing();
            app.tick(3);
            ASSERT_EQ(standing(), before);
            ASSERT_EQ(keys().keyboardEnabled(), keysOn);
            ASSERT_FALSE(app.canTap("pic_mc/close_btn") || app.canTap("control_mc/horn_mc"));
            app.activate();
            app.activate();
            // The only tick outside a pause, so the panel's movement is interrupted at each of its
            // frames.
            app.tick();
        }
    };
    app.tap("speech_1_mc");
    pausingUntil([&] { return app.canTap("pic_mc/next_btn"); });
    EXPECT_TRUE(keys().keyboardEnabled());
    app.tap("pic_mc/next_btn");
    // The panel opened on term 1 and was stepped on once, so the horn says term 2.
    app.tap("pic_mc/horn_mc");
    pausingUntil([&] { return app.clip("pic_mc/horn_mc").frame() == 1; });
    // A voice that goes on is started anew at each resume.
    Names heard = spoken();
    heard.erase(std::unique(heard.begin(), heard.end()), heard.end());
    EXPECT_THAT(heard, ElementsAre(termSound(1, 1, 2)));
    app.tap("pic_mc/close_btn");
    pausingUntil([&] { return app.canTap("control_mc/horn_mc"); });
    EXPECT_EQ(app.node("pic_mc").y(), -660);
    EXPECT_THAT(keys().listNames(), ElementsAre("oneselfLearn"));
    EXPECT_TRUE(keys().keyboardEnabled());
    // Closing the panel speaks nothing, however often it is paused.
    EXPECT_THAT(spoken(), IsEmpty());
}

TEST_F(ClassroomTest, APauseKeepsWhatHasPassedOfTheGapAfterATerm) {
    enterLesson();
    child.choose(0);
    const auto saying = [&](unsigned term) {
        return std::ranges::count(app.playingSounds(), termSound(1, 1, term)) > 0;
    };
    waitUntil("the first term", [&] { return saying(1); });
    waitUntil("its end", [&] { return !saying(1); });
    // The gap lasts 30 ticks here: 20 before the pause and 9 after it are one too few, and the
    // tenth starts the next term. The 50 ticks of the pause count for nothing, and the first 20
    // are not waited for again.
    app.tick(20);
    app.deactivate();
    app.tick(50);
    app.activate();
    app.tick(9);
    EXPECT_FALSE(saying(2));
    app.tick();
    EXPECT_TRUE(saying(2));
}

TEST_F(ClassroomTest, LeavingAtAnyMomentLeavesNothingBehind) {
    const auto whenTrue = [&](const std::function<bool()>& moment) {
        // The condition is copied, because the function returned here is called long after the
        // argument has gone.
        return [this, moment] {
            for (int steps = 0; !moment(); ++steps) {
                ASSERT_LT(steps, 2000);
                step();
            }
        };
    };
    const auto loadingOver = [&](const char* path) {
        // The loading sign together with a control of the old part means that the next file is
        // loading while the old one is still on the stage.
        return whenTrue([this, path] { return app.find("loading_mc") && app.find(path); });
    };
    const std::vector<engine::Callback> moments{
        [] {},
        [&] { app.tick(40); },
        [&] {
            app.tick(10);
            loadingOver("menu_btn")();
        },
        whenTrue([&] { return app.shown("control_mc"); }),
        whenTrue([&] { return app.shown("pic_mc"); }),
        [&] {
            child.learn(7);
            app.tap("speech_1_mc");
        },
        loadingOver("continue_btn"),
        whenTrue([&] { return app.find("select_0_mc") != nullptr; }),
    };
    for (std::size_t moment = 0; moment < moments.size(); ++moment) {
        // A failure names its moment by number: 0 is straight after the entry, 7 is the review.
        SCOPED_TRACE(moment);
        enter(1, 7);
        moments[moment]();
        // At once, where the dialog would let a load finish first.
        mainClass().stopFun();
        mainClass().MainSelectTypeFun(MenuType::courseMenu);
        mainClass().get_removeFrameBtnHandler();
        waitForCourseMenu();
        app.takeSounds();
        // A load, timer or voice that was left running has time to show itself before the checks.
        app.tick(300);

        // The course menu is the only file left, so a lesson that arrived late would make two.
        EXPECT_THAT(accessor().get_mc_theUnderlyingContainer().children(), SizeIs(1));
        EXPECT_THAT(app.takeSounds(), Each(AllOf(Not(StartsWith("$_mp3_course")), Ne("brush"))));
        EXPECT_THAT(keys().listNames(), SizeIs(1));
        EXPECT_TRUE(keys().keyboardEnabled());
        EXPECT_FALSE(app.find("loading_mc"));
    }
}

TEST_F(ClassroomTest, TheHornAndTheReplay) {
    enterLesson();
    child.learn(0);
    spoken();
    app.tap("control_mc/horn_mc");
    // Frame 2 shows the horn sounding. It has to fall back to frame 1 by itself.
    EXPECT_EQ(app.clip("control_mc/horn_mc").frame(), 2);
    waitUntil(
        "the horn to rest", [&] { return app.clip("control_mc/horn_mc").frame() == 1; }, 50);
    EXPECT_THAT(spoken(), ElementsAre(wordSound(1, 1)));

    app.tap("order_mc");
    app.tick(10);
    app.deactivate();
    app.tick(10);
    // The replay starts on frame 1 and 10 ticks bring it to 11. The 10 ticks of the pause add
    // nothing.
    EXPECT_EQ(app.clip("describe_mc/_mc").frame(), 11);
    app.activate();
    EXPECT_FALSE(app.shown("order_mc"));
    waitUntil("the end of the replay", [&] { return app.canTap("order_mc"); });
    EXPECT_EQ(app.clip("describe_mc/_mc").frame(), 1);
    EXPECT_THAT(listedKeys(), Not(Contains("order_mc")));

    // With writing on, the board makes way for the strokes, and is back once they are written.
    app.tap("write_mc");
    app.tap("order_mc");
    app.tick(10);
    EXPECT_EQ(app.node("blackboard_mc").alpha(), 0);
    const engine::Rect board = app.node("blackboard_mc").stageBounds();
    // The board cannot be seen during the replay but still takes the finger, so a child can write
    // along with the strokes.
    app.drag(board.centre(), board.centre() + Point{40, 20});
    EXPECT_THAT(ink(), SizeIs(1));
    waitUntil("the end of the replay", [&] { return app.canTap("order_mc"); });
    EXPECT_EQ(app.node("blackboard_mc").alpha(), 1);
    EXPECT_TRUE(app.shown("blackboard_mc"));
}

TEST_F(ClassroomTest, KeysOnHiddenButtonsNeverStrandTheChild) {
    enterLesson();
    child.learn(0);
    child.choose(1);
    // The character is still being taught, so its replay button is hidden, yet a key can reach it.
    // The teaching must go on to its badge all the same.
    activateByKeys("order_mc");
    waitUntil(
        "the badge", [] { return isRead(1); }, 600);

    child.choose(2);
    // Opening a term by key breaks off the teaching. The character gets no badge, but it must be
    // possible to choose it again.
    activateByKeys("speech_2_mc");
    activateByKeys("pic_mc/close_btn");
    waitUntil(
        "the buttons", [&] { return app.canTap("control_mc/horn_mc"); }, 20);
    EXPECT_FALSE(isRead(2));
    EXPECT_TRUE(app.canTap("word_2_mc"));
}

TEST_F(ClassroomTest, TheTermPanelStepsThroughTheTermsAndSpeaksOnlyWhenAsked) {
    enterLesson(1);
    child.learn(1);
    spoken();
    app.tap("speech_1_mc");
    // Enter while the panel is still coming in must not reach a button, or the panel would not
    // open on its first term.
    app.key(Key::Enter);
    waitUntil(
        "the panel", [&] { return app.canTap("pic_mc/close_btn"); }, 14);
    // Each character has three frames, one a term: character 2 starts at 3 + 1 = 4, and its second
    // term is 5.
    EXPECT_EQ(app.clip("pic_mc").frame(), 4);
    // The first term has nothing before it, so prev_btn is not offered.
    EXPECT_THAT(listedKeys(), ElementsAre("horn_mc", "close_btn", "next_btn"));
    EXPECT_FALSE(app.canTap("word_0_mc"));

    app.deactivate();
    EXPECT_FALSE(app.canTap("pic_mc/next_btn"));
    app.activate();
    // A second resume for one pause must change nothing.
    app.activate();
    app.tap("pic_mc/next_btn");
    EXPECT_EQ(app.clip("pic_mc").frame(), 5);
    // The focus is still on next_btn, so Enter steps to the last term. That hides the button, and
    // the focus has to move to one that is left.
    app.key(Key::Enter);
    EXPECT_FALSE(app.shown("pic_mc/next_btn"));
    EXPECT_TRUE(hasFocus("pic_mc/prev_btn"));
    app.tap("pic_mc/horn_mc");
    // The one voice since the panel opened is the horn's. Neither opening nor stepping says a
    // term.
    EXPECT_THAT(spoken(), ElementsAre(termSound(1, 2, 3)));

    app.tap("pic_mc/close_btn");
    // The keys stay off until the panel has gone, so that none reaches a button on its way out.
    EXPECT_FALSE(keys().keyboardEnabled());
    waitUntil(
        "self-study", [&] { return app.canTap("word_0_mc"); }, 14);
    EXPECT_THAT(keys().listNames(), ElementsAre("oneselfLearn"));
    EXPECT_TRUE(keys().keyboardEnabled());
}

TEST_F(ClassroomTest, InkFollowsTheFingerInsideTheBoardWhileWritingIsOn) {
    enterLesson();
    child.learn(0);
    const engine::Rect board = app.node("blackboard_mc").stageBounds();
    // Five units to the right of the board, at the height of its centre.
    const Point a = board.centre(), b = a + Point{90, 40}, outside{board.right() + 5, a.y};
    // Writing is still off, so a drag across the board leaves nothing.
    app.drag(a, b);
    EXPECT_THAT(ink(), IsEmpty());

    app.tap("write_mc");
    // A stroke that begins on the very edge of the board's bounds draws nothing, even though it
    // ends in the middle.
    app.drag({board.x, a.y}, a);
    EXPECT_THAT(ink(), IsEmpty());
    app.down(a);
    // The point outside is left out, but the stroke goes on when the finger returns. Once it is
    // lifted, moving adds nothing, so the first stroke is just a and b.
    app.move(outside);
    app.move(b);
    app.up(outside);
    app.move(a);
    app.drag(b, a); // starts on the ink
    // Stops the test if there is no stroke, since front() needs one.
    ASSERT_THAT(ink(), SizeIs(2));
    EXPECT_THAT(ink().front().points, ElementsAre(a, b));

    // The eraser clears the strokes but leaves writing on, as the next drag shows.
    app.tap("eliminate_btn");
    EXPECT_THAT(ink(), IsEmpty());
    app.drag(a, b);
    EXPECT_THAT(ink(), SizeIs(1));
    // Another character takes away both the ink and the board.
    child.choose(1);
    EXPECT_THAT(ink(), IsEmpty());
    EXPECT_FALSE(app.shown("blackboard_mc"));
}

TEST_F(ClassroomTest, InkIsDrawnWithoutGapsAndWithRoundEnds) {
    enterLesson();
    child.learn(0);
    app.tap("write_mc");
    const engine::Rect board = app.node("blackboard_mc").stageBounds();
    const Point start = board.centre() - Point{80, 60};
    // A quick finger, which the pointer reports only every 40 units.
    const std::vector<Point> path{start, start + Point{40, 0}, start + Point{80, 0},
                                  start + Point{80, 40}, start + Point{80, 80}};
    app.down(path.front());
    // The first move goes to where the finger already is, so a step of no length must do no harm
    // either.
    for (const Point& point : path) {
        app.move(point);
    }
    app.up(path.back());
    const Point dot = start + Point{0, 80};
    // Down and up without a move is a touch that has to leave a dot.
    app.down(dot);
    app.up(dot);

    engine::Renderer& renderer = app.runtime().renderer();
    renderer.draw();
    const auto isInk = [&](Point point) {
        // Stage points go through the renderer's view to pixels, which are stored row by row.
        const Point pixel = renderer.view().apply(point);
        const std::uint32_t colour =
            renderer
                .pixels()[static_cast<int>(pixel.y) * renderer.width() + static_cast<int>(pixel.x)];
        // The top byte is masked off and the other three must be pure red.
        return (colour & 0xFFFFFF) == 0xFF0000;
    };
    // Samples every 4 units, ten times as close as the reported points, along the horizontal and
    // then the vertical stretch.
    for (int along = 0; along <= 80; along += 4) {
        EXPECT_TRUE(isInk(start + Point{static_cast<double>(along), 0})) << along;
        EXPECT_TRUE(isInk(start + Point{80, static_cast<double>(along)})) << along;
    }
    // The pen is 22 wide: its ends and a lone touch are round, neither cut off nor square.
    for (const Point& end : {start, dot}) {
        // The radius is 11. The point 9 to the side and the diagonal one at about 8.5 lie inside.
        // The one at (-10, -10) is about 14.1 away, which a square end would cover and a round one
        // does not.
        EXPECT_TRUE(isInk(end + Point{-9, 0}));
        EXPECT_TRUE(isInk(end + Point{-6, -6}));
        EXPECT_FALSE(isInk(end + Point{-10, -10}));
        EXPECT_FALSE(isInk(end + Point{-13, 0}));
    }
    EXPECT_TRUE(isInk(path.back() + Point{0, 9}));
    EXPECT_FALSE(isInk(path.back() + Point{10, 10}));
}

TEST_F(ClassroomTest, TheReviewSpeaksItsCharactersOnceItHasPlayed) {
    // With all eight characters badged, continue_btn is there without any teaching.
    enter(3, 8);
    tapWhenReady("continue_btn");
    // The review is still playing at this point, so its characters must not answer yet.
    app.tick(150);
    EXPECT_FALSE(app.canTap("select_0_mc"));
    waitUntil("the review's end", [&] { return app.canTap("skip_btn"); });
    for (const char* next : {"return_btn", "select_0_mc", "select_1_mc", "select_5_mc"}) {
        app.key(Key::Down);
        EXPECT_TRUE(hasFocus(next)) << next;
    }
    app.key(Key::Enter);
    app.tap("select_2_mc");
    // Indices 5 and 2 are characters 6 and 3 among the sounds, one chosen by key and one by touch.
    EXPECT_THAT(spoken(), ElementsAre(wordSound(3, 6), wordSound(3, 3)));
    app.tap("skip_btn");
    EXPECT_THAT(app.playingSounds(), Contains(wordSound(3, 3)));
    // Hearing characters in the review is not learning them, and the badges from before do not
    // count.
    EXPECT_EQ(statistic(percentColumn), 0);
    // Said to its end on the way to the game, and held by a pause meanwhile.
    app.deactivate();
    EXPECT_THAT(app.playingSounds(), Not(Contains(wordSound(3, 3))));
    app.activate();
    EXPECT_THAT(app.playingSounds(), Contains(wordSound(3, 3)));
}

} // namespace
