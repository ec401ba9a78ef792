/*
 * Drives the parents' screen by taps and keys and checks what a user would notice: clip frames,
 * which buttons can be tapped, where the focus mark sits and which sounds play. Each test opens
 * the zone first, and the music test also restarts the app to see what was kept. On the tab clips
 * frame 2 means selected and frame 1 not selected.
 */
#include "menus/MenusTest.h"

namespace menus {
namespace {

using ParentsZoneTest = MenusTest;

TEST_F(ParentsZoneTest, TheMusicSwitchActsAtOnceAndSurvivesARestart) {
    openParentsZone();
    app.tap("bgSound_mc");
    EXPECT_THAT(app.playingSounds(), Not(Contains(music)));

    app.restart();
    waitForMainMenu();
    EXPECT_THAT(app.playingSounds(), testing::AllOf(Contains("$_titleMp3"), Not(Contains(music))));
    openParentsZone();
    // Frame 2 is the switch turned off, so the tap made before the restart was stored.
    EXPECT_EQ(app.clip("bgSound_mc").frame(), 2);
    // Enter needs no move beforehand, because the focus is already on the switch when the zone
    // opens.
    app.key(Key::Enter);
    EXPECT_EQ(app.clip("bgSound_mc").frame(), 1);
    EXPECT_THAT(app.playingSounds(), Contains(music));

    app.restart();
    waitForMainMenu();
    EXPECT_THAT(app.playingSounds(), Contains(music));
}

TEST_F(ParentsZoneTest, EachTabShowsItsPageAndHasItsOwnFocus) {
    const std::pair<std::string, std::string> tabs[] = {{"introduction", "next_btn"},
                                                        {"about", "more_mc"},
                                                        {"more", "enactment_mc"},
                                                        {"enactment", "bgSound_mc"}};
    openParentsZone();
    // The second round repeats the tabs by keys, so that both ways in must end in the same state.
    for (const bool byKeys : {false, true}) {
        for (const auto& [tab, focus] : tabs) {
            SCOPED_TRACE(tab);
            byKeys ? activateByKeys(tab + "_mc") : app.tap(tab + "_mc");
            for (const auto& [other, unused] : tabs) {
                EXPECT_EQ(app.clip(other + "_mc").frame(), other == tab ? 2 : 1);
            }
            EXPECT_EQ(app.canTap("bgSound_mc"), tab == "enactment");
            EXPECT_EQ(app.canTap("next_btn"), tab == "introduction");
            EXPECT_TRUE(marked(focus));
        }
    }
}

// The mark that the keys have moved onto a tab goes when another tab is tapped.
TEST_F(ParentsZoneTest, OnlyOneGlowShowsAfterATabIsTapped) {
    openParentsZone();
    for (const char* tab : {"introduction_mc", "about_mc", "more_mc", "enactment_mc"}) {
        SCOPED_TRACE(tab);
        app.key(Key::Up);
        app.tap(tab);
        EXPECT_EQ(glows(app.node("app")), 1);
    }
}

TEST_F(ParentsZoneTest, TheIntroductionPagesTurnByTapAndKeyAndStopAtTheirEnds) {
    openParentsZone();
    app.tap("introduction_mc");
    const auto page = [&] { return app.clip("course_pic").frame(); };
    EXPECT_FALSE(app.shown("prev_btn"));
    // There are five pages: four taps lead from 1 to 2, 3, 4 and 5, and then the button goes.
    for (int expected = 2; expected <= 5; ++expected) {
        app.tap("next_btn");
        EXPECT_EQ(page(), expected);
    }
    EXPECT_FALSE(app.shown("next_btn"));
    EXPECT_TRUE(marked("prev_btn"));
    // Keys must not turn past the end either: the page stays 5 and the mark stays on the way back.
    activateByKeys("next_btn");
    EXPECT_EQ(page(), 5);
    EXPECT_TRUE(marked("prev_btn"));

    app.tap("prev_btn");
    activateByKeys("prev_btn");
    EXPECT_EQ(page(), 3);
    EXPECT_TRUE(app.shown("next_btn"));

    // A tap on the tab that is already open starts its pages again at 1.
    app.tap("introduction_mc");
    EXPECT_EQ(page(), 1);
    EXPECT_FALSE(app.shown("prev_btn"));
}

} // namespace
} // namespace menus
