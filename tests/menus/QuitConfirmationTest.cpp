/*
 * Checks the question that Back or Menu raises before the app exits, and how it gets on with
 * pauses, with the focus and with a scene that loads beneath it. While it is open the sound is
 * off; answering no gives sound, focus and taps back to the scene below.
 */
#include "menus/MenusTest.h"

namespace menus {
namespace {

using QuitConfirmationTest = MenusTest;

TEST_F(QuitConfirmationTest, ItOpensOnceAndHoldsThePauseUntilItIsAnswered) {
    goToCourseMenu();
    app.key(Key::Back);
    app.key(Key::Menu);
    // The two targets are the answers yes and no; a second question would add more.
    EXPECT_THAT(app.targets(), testing::SizeIs(2));
    app.deactivate();
    app.activate();
    EXPECT_TRUE(muted());

    app.tap("no_btn");
    EXPECT_FALSE(app.find("confirmation"));
    EXPECT_FALSE(muted());
    EXPECT_TRUE(marked("course_0_mcs"));
    EXPECT_TRUE(app.canTap("word_btn"));
    EXPECT_FALSE(app.exited());

    app.key(Key::Menu);
    app.tap("yes_btn");
    EXPECT_TRUE(app.exited());
}

TEST_F(QuitConfirmationTest, ASceneThatArrivesUnderItTakesNeitherTapsNorKeys) {
    tapWhenReady("ParentsZone_btn");
    // The scene must still be on its way here, or the test would not cover a late arrival.
    ASSERT_FALSE(app.find("bgSound_mc"));
    app.key(Key::Back);
    waitForScene(ModuleEvent::CURRENT_PARENTS_MODULE);
    EXPECT_TRUE(marked("yes_btn"));
    EXPECT_TRUE(app.canTap("no_btn"));
    EXPECT_FALSE(app.canTap("close_btn"));

    activateByKeys("no_btn");
    EXPECT_TRUE(marked("bgSound_mc"));
    EXPECT_TRUE(app.canTap("close_btn"));
}

TEST_F(QuitConfirmationTest, AResumeGivesBackTheVolumeThatTheFirstPauseFound) {
    waitForMainMenu();
    engine::setGlobalVolume(0.5);
    app.deactivate();
    // The second pause finds volume 0; if it saved that, the resume would give 0 and not 0.5.
    app.deactivate();
    app.activate();
    EXPECT_EQ(engine::globalVolume(), 0.5);

    // A pause that finds the sound already off keeps nothing; the resume sets the start-up volume.
    app.restart();
    waitForMainMenu();
    engine::setGlobalVolume(0);
    app.deactivate();
    app.activate();
    EXPECT_EQ(engine::globalVolume(), 1);
}

} // namespace
} // namespace menus
