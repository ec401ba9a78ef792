/*
 * Checks the course menu: entering courses and modules, the announcement before a module opens,
 * the reward tip and the opening of courses by date. Tests reach the menu through the fixture's
 * helpers, then compare the application state, the sounds and the stored progress. Several check
 * what happens in between, when a choice is made but not yet carried out, by pausing, pressing
 * keys or opening the quit confirmation. Tile names and the course array count from zero, while
 * frames and the current course count from one.
 */
#include "menus/MenusTest.h"

#include "engine/render/Renderer.h"
#include "services/progress/CourseSchedule.h"

namespace menus {
namespace {

using services::mainClass;
using services::progress;
using CourseMenuTest = MenusTest;

TEST_F(CourseMenuTest, EachTileStartsItsCourseByTapAndByKeyThoughItIsNotOpenYet) {
    goToCourseMenu();
    for (const bool byKeys : {false, true}) {
        // Each round must end back on the menu, or the next tile would not be found. Course 3 is
        // the tile named course_2_mcs, showing frame 3.
        for (const int course : {3, 2, 1}) {
            const std::string tile = "course_" + std::to_string(course - 1) + "_mcs";
            EXPECT_EQ(app.clip(tile).frame(), course);
            byKeys ? activateByKeys(tile) : app.tap(tile);
            EXPECT_EQ(app.state(), ModuleEvent::CURRENT_PICBOOKS_MODULE);
            EXPECT_EQ(mainClass().get_uint_currentCourse(), course);
            for (const char* name : {"picbook_mc", "word_mc", "game_mc", "course_name"}) {
                EXPECT_EQ(app.clip(std::string("menuWindow_mc/") + name).frame(), course);
            }
            leaveCourse();
        }
    }
}

TEST_F(CourseMenuTest, AModuleIsAnnouncedAloneAndEnteredWhenThatIsSaid) {
    for (const std::string module : {"word", "examination", "reward"}) {
        SCOPED_TRACE(module);
        app.restart();
        // Set in each round so that the last check can tell the modules apart: entering the reward
        // module clears the mark, and the other two leave it.
        progress().new_newReward(true);
        goToCourseMenu();
        app.tick(20); // the menu is speaking
        app.tap(module + "_btn");
        app.tick(20);
        // The match is exact, so the menu's own speech must have stopped and left the music and
        // the announcement.
        EXPECT_THAT(app.playingSounds(),
                    testing::UnorderedElementsAre(music, "$_load_" + module + "_module_mp3"));
        EXPECT_THAT(app.targets(), IsEmpty());
        EXPECT_TRUE(app.clip(module + "_btn").pressed());

        waitForState("current_" + module + "_module");
        EXPECT_THAT(services::keys().listNames(), Not(Contains("SecondaryUIClass")));
        EXPECT_EQ(progress().get_newReward(), module != "reward");
    }
}

// Its backdrops take long to draw, so they are drawn while the word test is announced.
TEST_F(CourseMenuTest, TheWordTestsBackdropsAreDrawnWhileItIsAnnounced) {
    goToCourseMenu();
    app.tick(20);
    engine::Renderer& renderer = app.runtime().renderer();
    // Drawing first puts the menu's own bitmaps into the count, so the growth measured below comes
    // from the choice.
    renderer.draw();
    const std::size_t before = renderer.cachedBytes();
    app.tap("examination_btn");
    // One backdrop is 3,145,728 bytes, so the cache must grow by at least 6,291,456 for the two.
    const std::size_t backdrop = 1024 * 768 * 4; // at the least
    EXPECT_GE(renderer.cachedBytes(), before + 2 * backdrop);
}

TEST_F(CourseMenuTest, OneThatArrivesBehindTheQuitConfirmationInvitesOnlyAfterNo) {
    const auto heard = heardWithAndWithoutTheQuitConfirmation(
        "选一个故事吧！",
        [&] {
            tapWhenReady("start_mc");
            waitForState(ModuleEvent::CURRENT_SECONDARYUI_MODULE);
            // Ends the first step between the change of state and the arrival of the tiles, so
            // that Back opens the confirmation before the menu is there. A failed assertion leaves
            // just this lambda, not the test.
            ASSERT_FALSE(app.find("course_0_mcs"));
        },
        [&] { waitUntil("the menu", [&] { return app.find("course_0_mcs") != nullptr; }); },
        [&] { EXPECT_FALSE(app.canTap("course_0_mcs")); });
    // Heard whole. Held on its first frame, the menu has one frame more to go than the one that
    // arrived unpaused and moved at once.
    EXPECT_EQ(heard[1].second, heard[0].second);
    EXPECT_EQ(heard[1].first, heard[0].first + 1);
}

// What the choice halted goes on: the button comes up and the reward tip plays again.
TEST_F(CourseMenuTest, APauseOrAKeyCancelsTheModuleThatIsBeingAnnounced) {
    progress().new_newReward(true);
    goToCourseMenu();
    app.tick(20);
    app.tap("word_btn");
    app.tick(5);
    EXPECT_FALSE(app.clip("newTips_mc").playing());
    app.deactivate();
    app.activate();
    EXPECT_FALSE(app.clip("word_btn").pressed());
    EXPECT_TRUE(app.clip("newTips_mc").playing());
    // Long enough for a choice that survived the pause to enter its module, which would change the
    // state.
    app.tick(200);
    EXPECT_EQ(app.state(), ModuleEvent::CURRENT_SECONDARYUI_MODULE);

    app.tap("reward_btn");
    // A key press on another button replaces the pending choice, so the reward module must not
    // open afterwards.
    activateByKeys("main_btn");
    app.tick(200);
    EXPECT_EQ(app.state(), ModuleEvent::CURRENT_MAINUI_MODULE);
}

TEST_F(CourseMenuTest, EachEndingCompletesItsCourseAtOnceAndComesBackToTheRewardTip) {
    goToCourseMenu();
    EXPECT_FALSE(app.shown("newTips_mc"));
    for (unsigned course = 1; course <= 3; ++course) {
        startCourse(course);
        // Goes straight to the ending without playing the lesson. The completion is checked as
        // soon as that scene stands, before anything is tapped in it.
        mainClass().get_removeFrameBtnHandler();
        mainClass().SecondarySelectTypeFun(ModuleEvent::CURRENT_EXPAND_MODULE);
        waitForScene(ModuleEvent::CURRENT_EXPAND_MODULE);
        EXPECT_TRUE(progress().get_openCourseArr()[course - 1].completed);
        EXPECT_EQ(progress().get_recordOpenArr().course, course);

        app.key(Key::Back);
        // The ending must not run on to the menu behind the question, however long it stays open.
        app.tick(600);
        EXPECT_EQ(app.state(), ModuleEvent::CURRENT_EXPAND_MODULE);
        app.tap("no_btn");
        waitForCourseMenu();
        app.takeSounds();
        app.tick(150);
        EXPECT_TRUE(app.shown("newTips_mc"));
        EXPECT_THAT(app.takeSounds(), Contains("你有新的奖励啦！"));
        EXPECT_TRUE(app.canTap("reward_btn"));
    }
}

TEST_F(CourseMenuTest, ComingToItAfterMidnightOpensTheNextCourse) {
    goToCourseMenu();
    // The argument counts from zero, so this completes course 1, and the check below looks at
    // course 2.
    services::completeCourse(0);
    for (const bool nextDay : {false, true}) {
        // Two skips of 13 hours make 26, so midnight is crossed at the latest by the second. For
        // the first to stay within the day, the clock must start before 11:00: from 08:00 it goes
        // to 21:00, then to 10:00 the next day.
        app.host().skipSeconds(std::int64_t{13} * 3600);
        app.restart();
        goToCourseMenu();
        EXPECT_EQ(progress().get_openCourseArr()[1].opened, nextDay);
    }
}

} // namespace
} // namespace menus
