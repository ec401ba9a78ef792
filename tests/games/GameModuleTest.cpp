/*
 * Plays course 3 from its game onward and checks what the player hears and sees: which music
 * sounds, when the summary's rows appear and which figures they hold. Most tests jump straight to
 * the game through the course's parts, and a game player finishes it where the summary is needed.
 * The summary's figures come from the statistics kept by the main class, so a test writes those
 * before the game ends. The time format is tested on its own, without the app.
 */
#include "games/CourseSummary.h"
#include "support/AppTest.h"
#include "support/GamePlayer.h"

namespace {

using support::CoursePart;
using testing::Contains;
using testing::Not;
using GameModuleTest = support::AppTest;

TEST(TimeText, CountsSecondsThenMinutes) {
    // The values stand on both sides of each change of form: 59 still has no minutes, 60 has, and
    // 3600 is the first to lose its figures.
    for (const auto& [seconds, text] :
         {std::pair{59U, "59秒"}, {60U, "1分0秒"}, {3599U, "59分59秒"}, {3600U, "大于1小时"}}) {
        EXPECT_EQ(games::timeText(seconds), text);
    }
}

TEST_F(GameModuleTest, TheGamesMusicReplacesTheMainMusicIfMusicIsOn) {
    startCourseAt(3, CoursePart::Game);
    // Courses count from 1 and the array from 0, so course 3 is at index 2.
    EXPECT_TRUE(services::progress().get_moduleLockArr()[2].game);
    waitUntil("the game", [&] { return app.canTap("skip_btn"); });
    EXPECT_THAT(app.playingSounds(), Contains("$_game3BgSound"));
    EXPECT_THAT(app.playingSounds(), Not(Contains("ReadCourseMainBgSound")));

    services::progress().update_bgSoundState(services::musicOffState);
    app.restart();
    // Drops the sounds recorded so far, so that the last check covers only the game and the way
    // out of it.
    app.takeSounds();
    startCourseAt(3, CoursePart::Game);
    waitUntil("the game", [&] { return app.canTap("skip_btn"); });
    leaveCourse();
    // The game's music and the main music both have "BgSound" in their names, so one check rules
    // out both.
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
    // The first row must still be hidden after this sleep, so the time asleep may not count
    // towards showing it.
    app.tick(500);
    app.activate();
    for (const char* next : {"learn_mc", "game_mc", "ok_btn"}) {
        EXPECT_FALSE(app.shown(next));
        waitUntil(
            next, [&] { return app.shown(next); }, 100);
    }
}

TEST_F(GameModuleTest, TheSummaryShowsTheTimeAndResultOfEachPartOfTheCourse) {
    using services::ModuleEvent;
    startCourseAt(3, CoursePart::Game);
    for (const auto& [part, seconds, percent] :
         {std::tuple{ModuleEvent::STATISTICS_PICBOOKS_MODULE, 185U, 75U},
          {ModuleEvent::STATISTICS_LEARN_MODULE, 59U, 100U}}) {
        // Index 0 takes the seconds and 1 the percentage: 185 seconds are shown as 3分5秒, 75 as it
        // is.
        services::mainClass().new_statisticsArr(part, 0, seconds);
        services::mainClass().new_statisticsArr(part, 1, percent);
    }
    support::GamePlayer::forCourse(3, app)->playToSummary();
    waitUntil("the summary's button", [&] { return app.canTap("ok_btn"); });
    const auto text = [&](const std::string& name) {
        return dynamic_cast<engine::TextField&>(app.node(name)).text();
    };
    const std::pair<const char*, const char*> rows[] = {
        {"picbook_time_txt", "3分5秒"}, {"picbook_num_txt", "7"},
        {"picbook_schedule_txt", "75"}, {"learn_time_txt", "59秒"},
        {"learn_num_txt", "8"},         {"learn_schedule_txt", "100"},
        {"game_num_txt", "15"},         {"game_schedule_txt", "100"},
    };
    for (const auto& [field, shown] : rows) {
        EXPECT_EQ(text(field), shown) << field;
    }
    // The game was really played, so its time is not fixed and only its form is checked. The
    // pattern asks for minutes, so a play of under 60 seconds would not match.
    EXPECT_THAT(text("game_time_txt"), testing::MatchesRegex("[0-9]+分[0-9]+秒"));
    for (const char* picture : {"picbook_mc", "learn_mc", "game_mc"}) {
        EXPECT_EQ(app.clip(picture).frame(), 3) << picture;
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
