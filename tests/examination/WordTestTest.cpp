/*
 * Plays the word test from choosing words through two levels of catching fish to the result, by
 * tapping named nodes and advancing the app tick by tick. The fixture opens the test after a given
 * number of courses, reads counts off digit clips and can put one view on the stage alone. Some
 * tests go through whole games with the player helper, others check a view, the stored history or
 * the library's symbols by themselves. Expected numbers rest on the opening state, where the
 * latest completed course is in view with its eight words chosen, and on 25 ticks to the second.
 */
#include "engine/render/LeafPainter.h"
#include "engine/render/Raster.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "engine/storage/Records.h"
#include "examination/common/Events.h"
#include "examination/common/ExaminationDispather.h"
#include "examination/common/ShareObjectController.h"
#include "examination/play/BackGroundView.h"
#include "examination/play/Fish.h"
#include "examination/play/Levels.h"
#include "examination/play/ResultView.h"
#include "support/AppTest.h"
#include "support/WordTestPlayer.h"

#include <fmt/core.h>

#include <filesystem>
#include <set>
#include <thread>

namespace {

using examination::Fish;
using examination::ShareObjectController;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// Wraps a short name in the library's symbol pattern: "guide_mp3" becomes
// "$_guide_mp3_examinationModule". Clips such as "bird0" follow the same pattern, so it serves
// createClip as well as findSound.
std::string sound(std::string_view name) {
    return fmt::format("$_{}_examinationModule", name);
}

class WordTest : public support::AppTest {
protected:
    // The courses are marked before the test opens, because its opening view depends on them: with
    // 2 completed, course 1 is in view, all chosen.
    void enter(unsigned completedCourses) {
        markCoursesCompleted(completedCourses);
        openWordTest();
    }
    // Taps words 0 to count - 1 of the course in view. A tap toggles, so on a fully chosen course
    // this takes words away, and a second call puts the same ones back.
    void tapWords(int count) {
        for (int index = 0; index < count; ++index) {
            app.tap(fmt::format("wordItem{}_sp", index));
        }
    }
    // Reads a two-digit display. Frame 1 shows the digit 0, so a digit is its frame less one:
    // frames 2 and 6 read as 15. Hidden tens count as 0, which lets one-digit counts be read the
    // same way.
    int number(const std::string& display) {
        const int tens =
            app.shown(display + "/num1_mc") ? app.clip(display + "/num1_mc").frame() - 1 : 0;
        return tens * 10 + app.clip(display + "/num0_mc").frame() - 1;
    }
    // Counts the eight word places that show the given part, whatever page or course is in view;
    // words out of view are not counted.
    int marked(const std::string& mark) {
        int count = 0;
        for (int index = 0; index < 8; ++index) {
            count += app.shown(fmt::format("wordItem{}_sp/{}", index, mark)) ? 1 : 0;
        }
        return count;
    }
    // Hands a choice to the test as the selection screen does, which shows only three courses.
    static void startWith(const examination::Words& words) {
        // Starts from an empty choice, so that flags left by an earlier one do not join this one.
        examination::bus().dataObject = {};
        for (const examination::Word word : words) {
            examination::bus().dataObject.wordDataArr.at(word.course).at(word.index) = true;
        }
        // The event carries no words itself, so the flags must be in place before it is sent.
        examination::bus().send(examination::ExaminationEvent::FINISHED_WORDS_SELECTION_EVENT);
    }
    // Takes the x of each fish in child order. Two equal results therefore mean that no fish moved
    // sideways and that none came or went between them.
    std::vector<double> fishPositions() {
        std::vector<double> positions;
        for (const engine::NodePtr& fish : app.node("fishes").asContainer()->children()) {
            positions.push_back(fish->x());
        }
        return positions;
    }

    // How many of the views of that name the screen holds.
    int windows(const std::string& name, const std::string& screen = "examination") {
        // Counts direct children rather than looking for a first match, so that a window opened
        // twice shows up as 2.
        return static_cast<int>(std::ranges::count_if(
            app.node(screen).asContainer()->children(),
            [&](const engine::NodePtr& child) { return child->name() == name; }));
    }
    // Puts a view of the word test alone on the stage.
    template <typename T, typename... Args>
    std::shared_ptr<T> place(Args&&... args) {
        auto view = std::make_shared<T>(std::forward<Args>(args)...);
        services::accessor().get_mc_inTheMiddleContainer().add(view);
        return view;
    }

    // Bound to the base class's app, which is built before this member.
    support::WordTestPlayer player{app};
};

// A symbol absent from the library would otherwise show up only when play reaches it, so all 15 x
// 8 = 120 words and both levels are looked up here.
TEST_F(WordTest, TheLibraryHoldsEveryCharacterPhraseAndFish) {
    for (const char* name :
         {"notAllow_mp3", "lessWords_mp3", "extraWords_mp3", "guide_mp3", "flying_mp3",
          "showResult_mp3", "answerRightMp3", "answerWrongMp3", "nextQuestion_level1_mp3",
          "nextQuestion_level2_mp3", "stepPassed_mp3", "wordTipsMp3", "wordsTipsMp3"}) {
        EXPECT_NO_THROW(engine::findSound(sound(name))) << name;
    }
    const engine::ClipPtr characters = engine::createClip(sound("wordOnFish"));
    const engine::ClipPtr phrases = engine::createClip(sound("wordsOnFish"));
    for (unsigned course = 0; course < 15; ++course) {
        for (unsigned index = 0; index < 8; ++index) {
            const examination::Word word{course, index};
            EXPECT_NO_THROW(engine::findSound(word.characterSound())) << word.label();
            EXPECT_NO_THROW(engine::findSound(word.phraseSound())) << word.label();
            // A fish picks its character or phrase by the word's label, so both clips need a frame
            // label for every word.
            EXPECT_TRUE(characters->hasLabel(word.label()) && phrases->hasLabel(word.label()));
        }
    }
    for (int kind = 0; kind < 5; ++kind) {
        const engine::ClipPtr fish = engine::createClip(sound(fmt::format("bird{}", kind)));
        std::vector<int> acts;
        // The labels mark the acts of one fish in timeline order: the right catch, its end, the
        // swim out, then the wrong catch ("正确动画" is the right animation, "错误动画" the wrong one).
        for (const char* label : {"正确动画", "rightEnded", "swimingOut", "错误动画"}) {
            acts.push_back(fish->frameOf(label));
        }
        // The first act must start after frame 1, which leaves frames before it for plain
        // swimming; the last label must lie before the last frame, or the wrong act would have no
        // length.
        EXPECT_TRUE(std::ranges::is_sorted(acts) && acts.front() > 1) << kind;
        EXPECT_LT(acts.back(), fish->frameCount()) << kind;
    }
    for (int level = 1; level <= 2; ++level) {
        const auto made = examination::createLevel(
            fmt::format("com.qorbel.examination.modules.Level{}", level), {});
        made->dispose();
    }
    // There are two levels; a name outside them is refused with an exception rather than an empty
    // level.
    EXPECT_THROW(examination::createLevel("com.qorbel.examination.modules.Level3", {}),
                 std::invalid_argument);
}

// A child may start at once, and the game's pictures take long to draw: they are drawn while the
// words are chosen, so that the game's first frame draws little more than its text.
TEST_F(WordTest, TheGamesPicturesAreDrawnWhileTheWordsAreChosen) {
    enter(1);
    app.tick(20);
    engine::Renderer& renderer = app.runtime().renderer();
    renderer.draw();
    // Waits for the painting under way, so that its bytes are counted in the figure before the tap
    // and not in the growth after it.
    engine::finishPainting();
    const std::size_t before = renderer.cachedBytes();
    app.tap("finishChosen_btn");
    renderer.draw();
    // Half of a 340 x 768 picture at four bytes a pixel: 522,240 bytes. If even one picture of
    // that size were still to be drawn after the tap, the cache would grow past this limit.
    const std::size_t sideFrame = 340 * 768 * 4 / 2;
    EXPECT_LT(renderer.cachedBytes(), before + sideFrame);
}

TEST_F(WordTest, WithNoCourseCompletedTheGuideShowsAndSpeaks) {
    enter(0);
    app.tick(6);
    app.tap(engine::Point{58, 56}); // the quit button, under the growing guide
    app.deactivate();
    app.tick(50);
    // The 50 ticks of the pause would be ample for the guide to finish growing, so silence here
    // means that the growing stood still and the speech was not started in the background.
    EXPECT_THAT(app.takeSounds(), Not(Contains(sound("guide_mp3"))));
    app.activate();
    app.tick(7);
    EXPECT_THAT(app.playingSounds(), Contains(sound("guide_mp3")));

    app.tap("guide/content_sp/close_btn");
    EXPECT_THAT(app.playingSounds(), Not(Contains(sound("guide_mp3"))));
    tapWhenReady("classItem0");
    EXPECT_THAT(app.takeSounds(), Contains(sound("notAllow_mp3")));
    // The early tap on the quit button must have opened no window, and with no course completed
    // there is nothing to choose and no way to start.
    EXPECT_FALSE(app.find("quitAll") || app.shown("finishChosen_btn") || app.shown("wordItem0_sp"));
}

TEST_F(WordTest, TheChoiceSpansTheCourses) {
    enter(2);
    // Frames count from 1 and courses from 0, so frame 2 is course 1, the later of the two
    // completed.
    EXPECT_EQ(app.clip("className_mc").frame(), 2);
    // Starts from 8 chosen in course 1. Word 2 is taken out (7); course 2 is locked and changes
    // nothing; course 0 comes into view with none chosen; word 5 is added (8); chooseOther inverts
    // the view, 1 to 7 (7 + 7 = 14); chooseAll fills it (15). After reChoose the last step goes
    // back to course 1, to show that the clearing reached the course out of view.
    const std::vector<std::tuple<std::string, int, int>> steps{
        // what is tapped; then how many are chosen in all, and in view
        {"wordItem2_sp", 7, 7}, {"classItem2", 7, 7},       {"classItem0", 7, 0},
        {"wordItem5_sp", 8, 1}, {"chooseOther_btn", 14, 7}, {"chooseAll_btn", 15, 8},
        {"reChoose_btn", 0, 0}, {"classItem1", 0, 0}};
    for (const auto& [button, all, inView] : steps) {
        app.tap(button);
        EXPECT_EQ(number("alreadyChoseNum_mc"), all) << button;
        EXPECT_EQ(marked("mark_sp"), inView) << button;
    }
}

TEST_F(WordTest, TheInvitationWaitsOutAPauseAndGivesWayToATip) {
    enter(1);
    // Whatever already plays is the baseline, so the invitation is seen as one sound more.
    const std::size_t quiet = app.playingSounds().size();
    app.tick(25);
    EXPECT_THAT(app.playingSounds(), testing::SizeIs(quiet + 1));
    app.deactivate();
    app.tick(200);
    app.activate();
    app.tick(2);
    // The invitation is still playing after 200 ticks in the background: the pause held it instead
    // of letting it run out.
    EXPECT_THAT(app.playingSounds(), testing::SizeIs(quiet + 1));

    app.tap("classItem1");
    app.tick(12); // past the click
    // The match is exact: the tip for a locked course has replaced the invitation, and only the
    // music goes on beside it.
    EXPECT_THAT(app.playingSounds(),
                testing::UnorderedElementsAre("ReadCourseMainBgSound", sound("notAllow_mp3")));
}

TEST_F(WordTest, ATestNeedsSixToThirtyWords) {
    enter(1);
    // Eight less three leaves 5, one short of the minimum, so the start is refused.
    tapWords(3);
    app.tap("finishChosen_btn");
    EXPECT_THAT(app.takeSounds(), Contains(sound("lessWords_mp3")));
    // Taps word 0 again, which puts it back: 6 words, the lower limit, are accepted.
    tapWords(1);
    app.tap("finishChosen_btn");
    EXPECT_EQ(number("totalPercent_mc"), 6);

    app.restart();
    // Course 3 opens with its 8 chosen, and three full courses more make 32. One word off gives
    // 31, still refused; the next gives 30, the upper limit.
    enter(4);
    for (const char* course : {"classItem0", "classItem1", "classItem2"}) {
        app.tap(course);
        app.tap("chooseAll_btn");
    }
    tapWords(1);
    app.tap("finishChosen_btn");
    EXPECT_THAT(app.takeSounds(), Contains(sound("extraWords_mp3")));
    app.tap("wordItem1_sp");
    app.tap("finishChosen_btn");
    EXPECT_EQ(number("totalPercent_mc"), 30);
}

TEST_F(WordTest, BothLevelsLeadToTheResultAndTheMarksSurviveARestart) {
    enter(2);
    // This comes after the test has opened, since the store drops a mark set before its history
    // has been read. One word of course 1 thus counts as tested earlier.
    ShareObjectController::getInstance().setTestingHistoty({1, 0});
    app.tap("classItem0");
    tapWords(1);
    app.tap("finishChosen_btn");
    const std::int64_t start = engine::milliseconds();
    app.tick(3);
    app.deactivate();
    const int introFrame = app.clip("intro_mc").frame();
    // Ten seconds in the background, during which neither the intro nor the game's clock may move.
    app.tick(250);
    EXPECT_EQ(app.clip("intro_mc").frame(), introFrame);
    app.activate();
    player.playToResult();

    // Eleven seconds come off the real time: ten for the 250 paused ticks, and one for the result
    // sliding in after the clock has stopped.
    const auto played = static_cast<int>((engine::milliseconds() - start) / 1000) - 11;
    EXPECT_EQ(number("minutes_sp") * 60 + number("seconds_sp"), played);
    EXPECT_EQ(number("wholeSelectedNum_mc"), 9);
    // Nine words were played and one of them was in the history before, which leaves 8 tested for
    // the first time.
    EXPECT_EQ(number("notTestedNum_mc"), 8);
    EXPECT_EQ(marked("tested_sp"), 8);
    // The filter sets a mark made by this game apart from the older one, which the second word
    // carries.
    EXPECT_THAT(app.node("wordItem0_sp/tested_sp").filters(), Not(IsEmpty()));
    EXPECT_THAT(app.node("wordItem1_sp/tested_sp").filters(), IsEmpty());
    EXPECT_FALSE(app.canTap("prev_btn"));
    app.tap("next_btn");
    // A page holds eight words, so the ninth stands alone on the second page.
    EXPECT_EQ(marked("word_mc"), 1);
    EXPECT_FALSE(app.canTap("next_btn"));

    app.tap("comfirm_btn");
    waitUntil("the selection", [&] { return app.canTap("quit_btn"); });
    EXPECT_EQ(app.clip("className_mc").frame(), 1);
    EXPECT_EQ(number("alreadyChoseNum_mc"), 9);
    // Course 0 is in view and one of its words was played; the eight marks of course 1 are seen
    // after the restart, which reads them back from storage.
    EXPECT_EQ(marked("tested_sp"), 1);
    app.restart();
    enter(2);
    EXPECT_EQ(marked("tested_sp"), 8);
}

TEST_F(WordTest, OnlyThreeRightCatchesPassAQuestion) {
    enter(1);
    app.tap("finishChosen_btn");
    const std::string word = player.hearQuestion();
    // Two right catches among three wrong ones do not pass the question. The third right catch
    // below does, so wrong catches neither count nor reset the count.
    for (const bool right : {false, true, false, true, false}) {
        const engine::NodePtr fish = player.catchFish(word, right);
        EXPECT_THAT(app.takeSounds(), Contains(sound(right ? "answerRightMp3" : "answerWrongMp3")));
        // Waits until the caught fish has left before the next catch.
        EXPECT_TRUE(app.tickUntil([&] { return !fish->onStage(); }, 90));
    }
    app.takeSounds();
    app.tap("reSound_mc");
    app.tap("reSound_mc");
    // The second tap comes while the word is still being spoken and must not start it again.
    EXPECT_THAT(app.takeSounds(), Contains(sound("wordMp3_" + word)).Times(1));
    EXPECT_EQ(number("currentPercent_mc"), 0);
    player.catchFish(word);
    EXPECT_EQ(number("currentPercent_mc"), 1);
}

// A fish over the heard one takes no tap in the empty corners of its picture.
TEST_F(WordTest, ATapOnTheVisiblePartOfAFishUnderAnotherCatchesIt) {
    enter(1);
    app.tap("finishChosen_btn");
    const std::string word = player.hearQuestion();
    std::vector<support::WordTestPlayer::Fish> fish;
    waitUntil("two fish, one of them heard", [&] {
        fish = player.swimming();
        // Brings the fish with the heard word to the front of the list, so that front and back are
        // a right and a wrong one whenever both are swimming.
        std::ranges::partition(fish, [&](const auto& one) { return one.word == word; });
        return fish.size() >= 2 && fish.front().word == word && fish.back().word != word;
    });
    const engine::NodePtr heard = fish.front().node;
    const engine::NodePtr over = fish.back().node;
    heard->setPosition({400, 350});
    const engine::Point point = heard->position();
    // The other's box has its top left corner just over the middle of the heard one.
    over->setPosition(over->position() + (point - over->stageBounds().origin()) -
                      engine::Point{8, 8});
    // Puts the wrong fish on top, so that it is the first to be asked about the tap.
    over->raise();
    // These three checks set up the case: the point lies in the upper fish's box, 8 in from its
    // corner, but on none of its visible parts, while the lower fish does cover it. Without them
    // the tap could succeed for another reason.
    ASSERT_TRUE(over->stageBounds().contains(point));
    ASSERT_FALSE(over->covers(point));
    ASSERT_TRUE(heard->covers(point));

    app.takeSounds();
    app.tap(point);
    EXPECT_THAT(app.takeSounds(), Contains(sound("answerRightMp3")));
    EXPECT_FALSE(dynamic_cast<Fish&>(*heard).alive());
    EXPECT_TRUE(dynamic_cast<Fish&>(*over).alive());
}

TEST_F(WordTest, AWindowHoldsTheLevelThroughAnAppPause) {
    enter(1);
    app.tap("finishChosen_btn");
    const std::string word = player.hearQuestion();
    // Both windows are tried in the same game, the way back and the restart, each with the button
    // that closes it without effect.
    for (const auto& [open, cancel] :
         {std::pair{"back_btn", "no_btn"}, {"fresh_btn", "cancel_btn"}}) {
        // One right catch for each window makes two in all, one short of passing, so the same word
        // stays the question throughout.
        player.catchFish(word);
        app.tick(3);
        app.tap(open);
        const auto held = fishPositions();
        app.deactivate();
        app.tick(30);
        EXPECT_FALSE(app.canTap(cancel));
        app.activate();
        app.tick(30);
        // The app is running again but the window is still open, so coming back from a pause must
        // not release what the window holds.
        EXPECT_EQ(fishPositions(), held);
        app.tap(cancel);
        app.tick(40);
        EXPECT_NE(fishPositions(), held);
    }
}

TEST_F(WordTest, RestartBeginsAgainAndKeepsWhatWasTested) {
    enter(1);
    // Eight less two leaves six words, hence six questions to each level.
    tapWords(2);
    app.tap("finishChosen_btn");
    // Taken before the first game and not again: the time on the result includes the abandoned
    // game, as a restart does not reset the clock.
    const std::int64_t start = engine::milliseconds();
    for (int question = 0; question < 6; ++question) {
        player.passQuestion();
    }
    waitUntil("level 2", [&] { return app.find("level2"); });
    app.tap("fresh_btn");
    tapWhenReady("restart_btn");
    // Both are asked for, because the old level may still be there while the new one comes in.
    waitUntil("level 1", [&] { return app.find("level1") && !app.find("level2"); });
    // The sea of level 2 is still fading out behind that of level 1, so there are two pictures and
    // not a third left over.
    EXPECT_THAT(app.node("background").asContainer()->children(), testing::SizeIs(2));
    player.playToResult();
    // The clock stops as the result starts to come in, a second before it stands.
    const auto played = static_cast<int>((engine::milliseconds() - start) / 1000) - 1;
    EXPECT_EQ(number("minutes_sp") * 60 + number("seconds_sp"), played);
    // The abandoned game had already recorded all six words, so the second finds none that is new,
    // and no mark below carries a filter.
    EXPECT_EQ(number("notTestedNum_mc"), 0);
    EXPECT_EQ(marked("tested_sp"), 6);
    EXPECT_THAT(app.node("wordItem0_sp/tested_sp").filters(), IsEmpty());
    EXPECT_FALSE(app.shown("next_btn"));
}

TEST_F(WordTest, EveryWayOutOfAGameKeepsTheChoiceAndLeavesNoSound) {
    enter(1);
    tapWords(1);
    for (const auto& [open, answer] :
         {std::pair{"back_btn", "yes_btn"}, {"fresh_btn", "reChoose_btn"}}) {
        // The second round starts from the selection that the first has returned to, so it also
        // shows that a new game can follow.
        app.tap("finishChosen_btn");
        player.hearQuestion();
        app.tap(open);
        tapWhenReady(answer);
        waitUntil("the selection", [&] { return app.canTap("finishChosen_btn"); });
        app.tick(10);
        // The seven words chosen at the start, eight less one, are still chosen after leaving by
        // either way.
        EXPECT_EQ(number("alreadyChoseNum_mc"), 7);
        EXPECT_THAT(app.playingSounds(), testing::ElementsAre("ReadCourseMainBgSound"));
    }
}

TEST_F(WordTest, TheTestIsLeftOnceHoweverOftenYesIsPressed) {
    // The second visit shows that leaving once does not spoil the next entry.
    for (int visit = 0; visit < 2; ++visit) {
        enter(1);
        app.tap("quit_btn");
        app.tap("no_btn");
        app.tap("quit_btn");
        // The place is taken before the first tap, since the button may be gone or locked by the
        // second, which must still land on the same spot.
        const engine::Point yes = app.node("yes_btn").stageBounds().centre();
        app.takeSounds();
        app.tap(yes);
        app.tap(yes);
        EXPECT_EQ(app.takeSounds().size(), 1U);
        waitForCourseMenu();
        EXPECT_FALSE(app.find("examination"));
        // The bus outlives the test, so a listener left behind would answer this event by building
        // a selection over the course menu.
        examination::bus().send(examination::ExaminationEvent::CALL_WORDS_SELECTION_EVENT);
        EXPECT_FALSE(app.find("wordsChosen"));
    }
}

TEST_F(WordTest, APauseUnderTheQuitConfirmationHoldsEveryButton) {
    enter(1);
    app.tap("quit_btn");
    // Asks to quit by event while the window is already open; a second window must not be laid
    // over the first.
    examination::bus().send(examination::ExaminationEvent::QUIT_EXAMINATION_EVENT);
    EXPECT_EQ(windows("quitAll"), 1);
    app.deactivate();
    app.tick(10);
    for (const char* button : {"quitAll/yes_btn", "quitAll/no_btn"}) {
        EXPECT_FALSE(app.canTap(button)) << button;
    }
    app.activate();
    EXPECT_EQ(windows("quitAll"), 1);
    app.tap("quitAll/no_btn");
    EXPECT_EQ(windows("quitAll"), 0);
    EXPECT_TRUE(app.canTap("finishChosen_btn"));
}

TEST_F(WordTest, TheRestartWindowGrowsOnlyWhileTheAppRunsAndAnswersOnce) {
    enter(1);
    app.tap("finishChosen_btn");
    player.hearQuestion();
    app.tap("fresh_btn");
    app.tick(2);
    // The reference is good only while the window is on the stage, so its last use comes before
    // the window is answered.
    const engine::Node& panel = app.node("restart/content_sp");
    const double grown = panel.scaleX();
    EXPECT_LT(grown, 0.9);
    EXPECT_FALSE(app.canTap("restart/content_sp/cancel_btn"));
    app.deactivate();
    app.tick(40);
    app.activate();
    // Exact equality: not even one step of growth may slip in during the pause or on coming back.
    EXPECT_EQ(panel.scaleX(), grown);
    // With the two ticks before the pause this makes 11, still growing; two more make 13, past the
    // end, and the panel stands at full size.
    app.tick(9); // of the 12.5 that the growing takes
    EXPECT_FALSE(app.canTap("restart/content_sp/cancel_btn"));
    app.tick(2);
    EXPECT_EQ(panel.scaleX(), 1);

    // Noted in advance, so that the second tap lands where the other answer stood even after the
    // window has begun to close.
    const engine::Point cancel = app.node("restart/content_sp/cancel_btn").stageBounds().centre();
    app.tap("restart/content_sp/restart_btn");
    app.tick(2);
    app.tap(cancel);
    waitUntil(
        "the answer", [&] { return windows("restart", "game") == 0; }, 30);
    // The level's intro is on the stage again, so restart was carried out and the later cancel
    // ignored.
    EXPECT_TRUE(app.find("level1/intro_mc"));
}

TEST_F(WordTest, AFishCrossesTheStageAndActsItsCatch) {
    enter(1);
    // A fish moves 5 a tick, and 205 ticks make 1025: from 0 to 1025 going right, from 1024 to -1
    // going left. It asks to be removed on the first step beyond the edge.
    for (const auto& [direction, from, to] :
         {std::tuple{Fish::Direction::Right, 0.0, 1025.0}, {Fish::Direction::Left, 1024.0, -1.0}}) {
        const auto fish = place<Fish>(examination::Word{0, 0}, std::nullopt, direction);
        fish->setPosition({from, 300});
        int frames = 0;
        bool removed = false;
        const engine::Connection gone =
            fish->on(examination::GameEvent::REMOVE_FISHE_EVENT, [&] { removed = true; });
        // The limit of 300 ends the loop if the event does not come, and the frame count below
        // then fails.
        while (!removed && frames < 300) {
            app.tick();
            ++frames;
        }
        EXPECT_EQ(frames, 205);
        EXPECT_EQ(fish->x(), to);
    }

    // Caught right it stands until its act ends, then swims out up and forwards, held by pauses.
    const auto right = place<Fish>(examination::Word{0, 1}, std::nullopt, Fish::Direction::Left);
    right->setPosition({500, 300});
    right->showRightMovie();
    // A fish takes one catch; this second call must leave the right act running, as the swimingOut
    // label further down shows.
    right->showWrongMovie();
    EXPECT_FALSE(right->alive());
    EXPECT_FALSE(right->children().back()->visible());
    const auto& body = dynamic_cast<engine::Clip&>(*right->children().front());
    app.tick(5);
    app.deactivate();
    const int frame = body.frame();
    app.tick(20);
    EXPECT_EQ(body.frame(), frame);
    app.activate();
    EXPECT_TRUE(app.tickUntil([&] { return right->x() != 500; }, 40));
    EXPECT_EQ(body.frameLabel(), "swimingOut");
    // The first step of the swim out is 10 forwards, which is left for this fish, and 10 up.
    EXPECT_EQ(right->position(), (engine::Point{490, 290}));
    bool removed = false;
    const engine::Connection out =
        right->on(examination::GameEvent::REMOVE_FISHE_EVENT, [&] { removed = true; });
    // From (490, 290) it takes 29 more steps of 10 to reach (200, 0). At the 28th it is still at y
    // 10 and must not yet ask to be removed.
    app.tick(28);
    EXPECT_FALSE(removed);
    app.tick();
    EXPECT_TRUE(removed);
    EXPECT_EQ(right->position(), (engine::Point{200, 0}));

    // Caught wrong it drifts down and forwards while it fades, until its act's last frame.
    const auto wrong = place<Fish>(examination::Word{0, 1}, std::nullopt, Fish::Direction::Right);
    wrong->setPosition({500, 300});
    wrong->showWrongMovie();
    const auto& fading = dynamic_cast<engine::Clip&>(*wrong->children().front());
    app.tick(4);
    // Four ticks at 3 a tick on both axes give 12, and the fade of 0.05 a tick takes alpha from 1
    // to 0.8.
    EXPECT_EQ(wrong->position(), (engine::Point{512, 312}));
    EXPECT_NEAR(fading.alpha(), 0.8, 1e-9);
    removed = false;
    const engine::Connection faded =
        wrong->on(examination::GameEvent::REMOVE_FISHE_EVENT, [&] { removed = true; });
    EXPECT_TRUE(app.tickUntil([&] { return removed; }, 60));
    EXPECT_TRUE(fading.atLastFrame());
    // Compared exactly: the fade must end at 0 and not run below it or stop at a remainder.
    EXPECT_EQ(fading.alpha(), 0);
}

TEST_F(WordTest, TheSeaOfTheNextLevelFadesInOverASecond) {
    enter(1);
    const auto sea = place<examination::BackGroundView>(1);
    // Lists the symbol and alpha of each picture in child order, so the last one is on top.
    const auto pictures = [&] {
        std::vector<std::pair<std::string, double>> shown;
        for (const engine::NodePtr& picture : sea->children()) {
            shown.emplace_back(dynamic_cast<engine::Clip&>(*picture).symbol(), picture->alpha());
        }
        return shown;
    };
    const std::string first = "$_gameBack1_examinationModule";
    const std::string second = "$_gameBack2_examinationModule";
    // Asking for the level already shown adds no picture and starts no fade.
    sea->changeBackGround(1);
    EXPECT_THAT(pictures(), testing::ElementsAre(std::pair{first, 1.0}));
    sea->changeBackGround(2);
    // The new sea starts half opaque over the old one, which stays opaque beneath it at first, so
    // the background does not show through.
    EXPECT_THAT(pictures(), testing::ElementsAre(std::pair{first, 1.0}, std::pair{second, 0.5}));
    app.tick(10);
    app.deactivate();
    const auto halfway = pictures();
    app.tick(30);
    EXPECT_EQ(pictures(), halfway);
    app.activate();
    // 10 ticks before the pause and 15 after make the 25 of one second; the 30 paused ones do not
    // count, and the old picture is removed at the end.
    app.tick(15);
    EXPECT_THAT(pictures(), testing::ElementsAre(std::pair{second, 1.0}));

    sea->changeBackGround(1);
    app.tick(5);
    sea->changeBackGround(2); // the picture that was fading out goes at once
    // Without dropping the outgoing picture there would be three: the old sea 2 still fading, sea
    // 1, and the new sea 2 on top at 0.5.
    EXPECT_THAT(pictures(), testing::SizeIs(2));
    EXPECT_EQ(pictures().back(), (std::pair{second, 0.5}));
}

TEST_F(WordTest, TheResultWritesTheTimeAndCentresItsCounts) {
    enter(1);
    examination::WordFlags choice{};
    choice[0].fill(true);
    // 3,725,000 ms is 3600 + 120 + 5 seconds, so 1, 2 and 5. 59,960 ms shows as 59 seconds: the
    // part of a second is cut off, not rounded up to a minute.
    for (const auto& [milliseconds, time, untested] :
         {std::tuple{3725000, std::array{1, 2, 5}, 0}, {59960, std::array{0, 0, 59}, 12}}) {
        const auto result =
            place<examination::ResultView>(choice, examination::Words{}, milliseconds, untested);
        const engine::Clip& skin = *std::dynamic_pointer_cast<engine::Clip>(result->children()[0]);
        const auto digit = [&](const std::string& display, int place) {
            return skin.clip(fmt::format("{}/num{}_mc", display, place)).frame() - 1;
        };
        int field = 0;
        for (const char* display : {"hours_sp", "minutes_sp", "seconds_sp"}) {
            EXPECT_EQ(digit(display, 1) * 10 + digit(display, 0), time.at(field++)) << display;
            // Time fields keep their leading zero, unlike the counts below, which hide theirs.
            EXPECT_TRUE(skin.child(fmt::format("{}/num1_mc", display)).visible());
        }
        const engine::Node& tens = skin.child("notTestedNum_mc/num1_mc");
        const engine::Node& units = skin.child("notTestedNum_mc/num0_mc");
        EXPECT_EQ(digit("notTestedNum_mc", 0), untested % 10);
        // A count under ten hides its tens and puts the units at x 0; with two digits they stand
        // on either side of 0, so the number stays centred.
        EXPECT_EQ(tens.visible(), untested >= 10);
        if (untested >= 10) {
            EXPECT_EQ(digit("notTestedNum_mc", 1), 1);
            EXPECT_LT(tens.x(), 0);
            EXPECT_GT(units.x(), 0);
        } else {
            EXPECT_EQ(units.x(), 0);
        }
        // Each view is ended and taken off before the next is placed, so that the second round
        // starts with a clean stage.
        result->dispose();
        result->removeFromParent();
    }
}

TEST_F(WordTest, TheResultSlidesInHeldByPauses) {
    enter(1);
    examination::WordFlags choice{};
    choice[0].fill(true);
    const auto result = place<examination::ResultView>(choice, examination::Words{}, 1000, 8);
    app.tick(3);
    EXPECT_FALSE(app.canTap("result/comfirm_btn"));
    // For the first ticks only the panel is there; the picture that slides in for it is added
    // later as a second child.
    EXPECT_THAT(result->children(), testing::SizeIs(1));
    app.tick(8);
    ASSERT_THAT(result->children(), testing::SizeIs(2));
    const engine::Node& picture = *result->children().back();
    EXPECT_LT(picture.y(), 0);
    app.deactivate();
    const double y = picture.y();
    app.tick(40);
    EXPECT_EQ(picture.y(), y);
    // One more paused tick, then the sounds so far are dropped, so the loop below hears only what
    // starts after coming back.
    app.tick();
    app.takeSounds();
    app.activate();
    int remaining = 0;
    // Counts the ticks until the button answers, checking before each that the result sound has
    // not started early; 30 bounds the wait.
    for (; !app.canTap("result/comfirm_btn") && remaining < 30; ++remaining) {
        EXPECT_THAT(app.takeSounds(), Not(Contains(sound("showResult_mp3"))));
        app.tick();
    }
    EXPECT_THAT(app.takeSounds(), Contains(sound("showResult_mp3")));
    // Most of the slide must still be ahead: had it run on during the 41 paused ticks, next to
    // none would remain.
    EXPECT_GE(remaining, 12); // of the 20 that the slide takes
    EXPECT_LE(remaining, 16);
    // The moving picture is gone and the real panel, with its buttons, has taken over.
    EXPECT_THAT(result->children(), testing::SizeIs(1));
}

// The picture that slides in is taken in bands over the ticks before; joined, they are the panel's
// own picture, pixel for pixel, whether the bands end on whole pixels or not.
TEST(WordTestResult, ThePanelSlidingInIsThePanelAsItStands) {
    // The first size is doubled in the second, while 1365 x 601 gives a scale at which edges fall
    // between pixels. Each size needs an app of its own, so this test builds its driver instead of
    // using the fixture.
    for (const auto& [width, height] : {std::pair{1364, 768}, {2728, 1536}, {1365, 601}}) {
        drive::Driver app(drive::Driver::Options{.width = width, .height = height});
        support::ShellPlayer::markCoursesCompleted(1);
        support::ShellPlayer(app).openWordTest();
        examination::WordFlags choice{};
        choice[0].fill(true);
        const auto result = std::make_shared<examination::ResultView>(
            choice, examination::Words{{0, 1}, {0, 5}}, 1000, 8);
        services::accessor().get_mc_inTheMiddleContainer().add(result);
        app.tickUntil([&] { return result->children().size() == 2; }, 20);
        ASSERT_THAT(result->children(), testing::SizeIs(2)) << width << "x" << height;
        const engine::Rect stage = engine::stage().area();
        // The last child is the moving picture and the first is the panel it stands for; both are
        // drawn over the same area, so pixels can be compared one to one.
        const engine::Image sliding = engine::snapshot(*result->children().back(), stage);
        const engine::Image panel = engine::snapshot(*result->children().front(), stage);
        // Equal pixel sequences alone could hide different row lengths, so the widths are compared
        // first.
        ASSERT_EQ(sliding.pixels->width(), panel.pixels->width());
        EXPECT_TRUE(std::ranges::equal(sliding.pixels->pixels(), panel.pixels->pixels()))
            << width << "x" << height;
        result->dispose();
        result->removeFromParent();
        EXPECT_THAT(app.takeErrors(), IsEmpty());
    }
}

TEST_F(WordTest, TheHistoryIsMadeOnlyByReadingIt) {
    ShareObjectController& store = ShareObjectController::getInstance();
    // Nothing has read the history yet, so this mark is dropped and the record does not even get
    // the key.
    store.setTestingHistoty({0, 1});
    EXPECT_FALSE(engine::record(ShareObjectController::recordName).has("__testingHistory"));
    // Reading creates the history, and what it returns is a copy: the flag set on it below does
    // not reach the store.
    examination::WordFlags copy = store.getTestingHistoty();
    EXPECT_THAT(examination::flagged(copy), IsEmpty());
    copy[0][2] = true;
    // The same call as before now takes effect, because the history exists.
    store.setTestingHistoty({0, 1});
    EXPECT_EQ(examination::flagged(store.getTestingHistoty()), (examination::Words{{0, 1}}));
}

TEST_F(WordTest, AHistoryOfTheWrongShapeKeepsTheFlagsThatCanBeRead) {
    using List = engine::Value::List;
    // Written before the test opens and reads it. Course 0 has two usable flags around a text, and
    // course 1 is a number instead of a list, so words 0 and 2 of course 0 survive.
    engine::record(ShareObjectController::recordName)
        .set("__testingHistory", List{List{true, "yes", true}, 7});
    enter(1);
    EXPECT_EQ(marked("tested_sp"), 2);
    EXPECT_THAT(app.takeFaults(), testing::ElementsAre(testing::HasSubstr("wrong shape")));
    ShareObjectController& store = ShareObjectController::getInstance();
    // The last word of the last course lies beyond the short list that was stored; it can be
    // marked because reading has filled the history out to its full shape.
    store.setTestingHistoty({14, 7});
    EXPECT_EQ(examination::flagged(store.getTestingHistoty()),
              (examination::Words{{0, 0}, {0, 2}, {14, 7}}));
}

TEST_F(WordTest, AHistoryThatCannotBeWrittenIsDiagnosedAndStaysMarkedUntilTheAppEnds) {
    enter(1);
    // What entering wrote is on the disk before the folder goes, so that only the history fails.
    app.runtime().settle();
    const std::string data = app.dataFolder();
    std::filesystem::rename(data, data + ".aside");
    // A plain file at the folder's path makes every write beneath it fail, without relying on
    // permissions or a full disk.
    engine::replaceDurably(data, "a file where the folder was");
    std::vector<std::string> tips;
    const engine::Connection hearing =
        examination::MoreProductsDispather::getInstance().tips.connect(
            [&, thread = std::this_thread::get_id()](const std::string& text) {
                EXPECT_EQ(std::this_thread::get_id(), thread);
                tips.push_back(text);
            });

    ShareObjectController& store = ShareObjectController::getInstance();
    store.setTestingHistoty({0, 1});
    EXPECT_TRUE(app.tickUntil([&] { return !tips.empty(); }));
    EXPECT_THAT(tips, testing::ElementsAre(
                          "write shareObject failed! Please make sure have enough disk space."));
    // Every write asked for so far fails, and is reported, before the folder comes back.
    app.runtime().settle();
    app.tick();
    EXPECT_THAT(app.takeFaults(),
                Contains(testing::HasSubstr(std::string(ShareObjectController::recordName) +
                                            ".json: cannot be written")));
    // The failed write does not undo the mark in memory, so it holds for as long as the app runs.
    EXPECT_EQ(examination::flagged(store.getTestingHistoty()), (examination::Words{{0, 1}}));

    std::filesystem::remove(data);
    std::filesystem::rename(data + ".aside", data);
    app.restart();
    // The folder is writable again, yet the mark is gone: it lived in memory alone and was not
    // written later.
    EXPECT_THAT(examination::flagged(ShareObjectController::getInstance().getTestingHistoty()),
                IsEmpty());
}

// 蜜 and 密, 勤 and 琴, 林 and 淋 sound alike; 蜜 and 蜂 share a phrase. Each restart has a new
// seed.
TEST_F(WordTest, NoWrongFishSoundsLikeTheQuestion) {
    // Pairs of word labels, course and index. A pair is held as a set, so it is found whichever of
    // the two is the question.
    const std::set<std::set<std::string>> alike{{"0_3", "12_0"}, {"1_0", "2_6"}, {"11_7", "14_2"}};
    for (int seed = 0; seed < 25; ++seed) {
        app.restart();
        enter(1);
        // Sent as an event because the words come from courses the screen would keep locked. Seven
        // words give 14 questions, 0 to 6 in the first level and 7 to 13 in the second.
        startWith({{0, 3}, {12, 0}, {1, 0}, {2, 6}, {11, 7}, {14, 2}, {0, 4}});
        for (int question = 0; question < 14; ++question) {
            const std::string word = player.hearQuestion();
            // In the second level every fish that shows the phrase heard carries the same word.
            const engine::Connection watch = engine::onEndOfFrame([&] {
                std::set<std::string> carriers;
                for (const auto& fish : player.swimming()) {
                    // When the fish carries the question itself the inner set has one member and
                    // matches no pair, so right fish pass this check.
                    EXPECT_FALSE(question < 7 && alike.contains({word, fish.word})) << word;
                    if (question >= 7 && fish.word == word) {
                        const examination::Word carried =
                            std::dynamic_pointer_cast<Fish>(fish.node)->fishType();
                        carriers.insert(carried.label());
                    }
                }
                // Two different words can share the phrase that is heard. With both swimming, a
                // child would see two right answers, of which one would count as wrong.
                EXPECT_LE(carriers.size(), 1U) << word;
                const std::vector<support::WordTestPlayer::Fish> alive = player.swimming();
                EXPECT_LE(alive.size(), 5U);
                EXPECT_LE(std::ranges::count(alive, word, &support::WordTestPlayer::Fish::word), 1)
                    << word;
            });
            // The button for hearing the word again can be tapped while the question is open, so
            // this catches right fish until the question is passed.
            while (app.canTap("reSound_mc")) {
                player.catchFish(word);
                ASSERT_THAT(app.takeSounds(), Not(Contains(sound("answerWrongMp3"))));
            }
        }
    }
}

} // namespace
