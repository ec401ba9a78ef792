#include "games/CourseSummary.h"
#include "support/AppTest.h"
#include "support/GamePlayer.h"

namespace {

using support::CoursePart;
using testing::Contains;
using testing::Not;
using GameModuleTest = support::AppTest;

TEST(TimeText, CountsSecondsThenMinutes) {
    for (const auto& [seconds, text] :
         {std::pair{59U, "59秒"}, {60U, "1分0秒"}, {3599U, "59分59秒"}, {3600U, "大于1小时"}}) {
        EXPECT_EQ(games::timeText(seconds), text);
    }
}

TEST_F(GameModuleTest, TheGamesMusicReplacesTheMainMusicIfMusicIsOn) {
    startCourseAt(3, CoursePart::Game);
    EXPECT_TRUE(services::progress().get_moduleLockArr()[2].game);
    waitUntil("the game", [&] { return app.canTap("skip_btn"); });
    EXPECT_THAT(app.playingSounds(), Contains("$_game3BgSound"));
    EXPECT_THAT(app.playingSounds(), Not(Contains("ReadCourseMainBgSound")));

    services::progress().update_bgSoundState(services::musicOffState);
    app.restart();
    app.takeSounds();
    startCourseAt(3, CoursePart::Game);
    waitUntil("the game", [&] { return app.canTap("skip_btn"); });
    leaveCourse();
    EXPECT_THAT(app.takeSounds(), Not(Contains(testing::HasSubstr("BgSound"))));
}

TEST_F(GameModuleTest, TheSummaryRevealsItsRowsInTurnAndIgnoresTheBackKey) {
    startCourseAt(3, CoursePart::Game);
    support::GamePlayer::forCourse(3, app)->playToSummary();
    app.key(engine::Key::Back);
    app.key(engine::Key::Menu);
    app.key(engine::Key::Enter);
    EXPECT_FALSE(app.find("confirmation"));
    app.deactivate();
    app.tick(500);
    app.activate();
    for (const char* next : {"learn_mc", "game_mc", "ok_btn"}) {
        EXPECT_FALSE(app.shown(next));
        waitUntil(
            next, [&] { return app.shown(next); }, 100);
    }
}

TEST_F(GameModuleTest, ACourseWithoutAGameReportsItAndGoesBackToTheCourseMenu) {
    startCourse(1);
    services::mainClass().courseSelectFun(4);
    services::mainClass().SecondarySelectTypeFun(services::ModuleEvent::LOAD_GAME_MODULE);
    waitForCourseMenu();
    EXPECT_THAT(app.takeErrors(), testing::ElementsAre(testing::HasSubstr("Game_4_Handler")));
    EXPECT_FALSE(app.find("menuFrame"));
}

} // namespace
