/*
 * Follows the application from its logo to the title, and from there to the course menu, the
 * parents' zone or the exit. The tests watch what survives an interruption: pauses, the quit
 * confirmation and a choice already made must neither lose nor repeat a step. Sounds are collected
 * between steps, so a test can tell a sound that starts again from one that merely plays on.
 */
#include "menus/MenusTest.h"

namespace menus {
namespace {

using MainMenuTest = MenusTest;

TEST_F(MainMenuTest, TheLogoWaitsOutAPauseAndLeadsToTheTitleWithItsMusic) {
    app.tick(20);
    app.deactivate();
    // Far more ticks than the logo is given before the pause, so a timer that kept running would
    // show as a change of state.
    app.tick(300);
    EXPECT_EQ(app.state(), ModuleEvent::CURRENT_LOGO_MODULE);
    EXPECT_TRUE(muted());

    app.activate();
    waitForMainMenu();
    EXPECT_FALSE(muted());
    EXPECT_THAT(app.playingSounds(), testing::IsSupersetOf({music, "$_titleMp3"}));
    EXPECT_TRUE(marked("start_mc"));
}

TEST_F(MainMenuTest, OnceStartIsTakenNothingElseAnswersEvenAfterAPause) {
    tapWhenReady("start_mc");
    app.tick(3);
    app.deactivate();
    app.tick(100);
    app.activate();
    EXPECT_EQ(app.state(), ModuleEvent::CURRENT_MAINUI_MODULE);
    // Once the choice is made, neither taps nor keys may find a target, and the resume must not
    // restore them.
    EXPECT_THAT(app.targets(), IsEmpty());
    EXPECT_THAT(services::keys().listNames(), IsEmpty());

    waitForCourseMenu();
    EXPECT_FALSE(app.find("start_mc"));
    EXPECT_FALSE(app.find("stillPicture"));
    EXPECT_THAT(app.playingSounds(), Not(Contains("$_titleMp3")));
}

TEST_F(MainMenuTest, TheRoundStartButtonTakesNoTapInTheCornersOfItsBox) {
    waitForMainMenu();
    const engine::Point corner{518, 410};
    // Stops the test if the button has moved, since a tap outside its box would prove nothing
    // about its round shape.
    ASSERT_TRUE(app.node("start_mc").stageBounds().contains(corner));
    app.tap(corner);
    app.tick(50);
    EXPECT_EQ(app.state(), ModuleEvent::CURRENT_MAINUI_MODULE);

    app.tap(app.node("start_mc").stageBounds().centre());
    waitForCourseMenu();
}

TEST_F(MainMenuTest, TheTitleSoundComesAfterTheParentsZoneButNotAfterTheCourseMenu) {
    goToCourseMenu();
    app.takeSounds();
    app.tap("main_btn");
    waitForMainMenu();
    openParentsZone();
    EXPECT_THAT(app.takeSounds(), Not(Contains("$_titleMp3")));

    app.tap("close_btn");
    waitForMainMenu();
    // The title sound starts again on the way back, while the music is absent because it has not
    // been restarted.
    EXPECT_THAT(app.takeSounds(), testing::AllOf(Contains("$_titleMp3"), Not(Contains(music))));
    EXPECT_FALSE(app.find("enactment_mc"));
}

TEST_F(MainMenuTest, BehindTheQuitConfirmationTheTitleHoldsAndGreetsAfterNoAsIfNoTimeHadPassed) {
    const std::string greeting = "你好，我是小栎！点一下圆按钮，开始吧！";
    const auto heard = heardWithAndWithoutTheQuitConfirmation(
        greeting,
        [&] {
            waitForMainMenu();
            app.tick(10);
        },
        [] {}, [&] { EXPECT_THAT(app.playingSounds(), Not(Contains(greeting))); });
    // Compares both numbers, the ticks before the greeting and its length, so a shortened greeting
    // fails too.
    EXPECT_EQ(heard[1], heard[0]);
}

TEST_F(MainMenuTest, KeysAloneReachBothMenusAndQuit) {
    activateByKeys("ParentsZone_btn");
    waitForScene(ModuleEvent::CURRENT_PARENTS_MODULE);
    EXPECT_EQ(sideFrame(), app.state());
    activateByKeys("close_btn");
    activateByKeys("start_mc");
    waitForCourseMenu();
    EXPECT_EQ(sideFrame(), app.state());
    activateByKeys("main_btn");
    waitForMainMenu();
    EXPECT_EQ(sideFrame(), app.state());

    app.key(Key::Back);
    // The focus starts on "yes", so Back followed by Enter is enough to quit.
    EXPECT_TRUE(marked("yes_btn"));
    app.key(Key::Enter);
    EXPECT_TRUE(app.exited());
}

} // namespace
} // namespace menus
