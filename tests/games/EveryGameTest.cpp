/*
 * Puts the games of all three courses through the same trials: full plays, pauses, music off, late
 * files, random input and leaving at many moments. A GamePlayer does the playing, and the function
 * given to playToSummary steps in between its moves. Sounds, errors, key lists and clock entries
 * are then compared with what is expected or with a count taken earlier in the course menu.
 */
#include "services/Services.h"
#include "support/AppTest.h"
#include "support/GamePlayer.h"

#include <random>

namespace {

using services::keys;
using services::progress;
using support::CoursePart;
using support::GamePlayer;
using testing::ElementsAre;

// The numbers are kept as text because they are compared with what the summary's text fields show.
struct Game {
    unsigned course;
    const char* pages;
    const char* total;
};

class EveryGameTest : public support::AppTest, public testing::WithParamInterface<Game> {
protected:
    std::unique_ptr<GamePlayer> enter(support::PlayStyle style = {}) {
        startCourseAt(GetParam().course, CoursePart::Game);
        return GamePlayer::forCourse(GetParam().course, app, style);
    }
    std::string text(const std::string& name) {
        // The cast is to a reference, so an item that is not a text field throws instead of giving
        // a null pointer.
        return dynamic_cast<engine::TextField&>(app.node(name)).text();
    }
    static unsigned index() { return GetParam().course - 1; }
    // Plays on until the game part has begun to load its `load`th file: 1 the introduction, 2 the
    // game, 3 the summary.
    void playUntilLoad(GamePlayer& player, int load) {
        int loads = 0;
        bool loading = false;
        const auto arrived = [&] {
            const bool now = app.shown("loading_mc");
            // A load counts when loading_mc appears, not on each poll that sees it. Shown as no,
            // yes, yes, no, yes, it gives 0, 1, 1, 1, 2. The wait ends on the poll that reaches
            // the wanted load, without another move, so the file is still on its way.
            loads += now && !loading ? 1 : 0;
            loading = now;
            return (now && loads == load) || (player.move(), false);
        };
        // The limit is half an hour of frames.
        waitUntil("the load", arrived, 30 * 60 * engine::frameRate);
    }
    // Adds up what is registered with the clock's steps and the stage's keys. A game that leaves a
    // timer, tween or key handler behind makes the sum larger than it was before.
    static std::size_t watches() {
        std::size_t count = 0;
        for (const auto step : {engine::Step::Timers, engine::Step::Tweens, engine::Step::Timelines,
                                engine::Step::Tick, engine::Step::EndOfFrame}) {
            count += engine::Clock::current().step(step).size();
        }
        return count + engine::stage().keyDown.size() + engine::stage().keyUp.size();
    }
};

// Each restart has a new seed.
TEST_P(EveryGameTest, IsPlayedToTheSummaryAndCompletesItsCourse) {
    for (int round = 0; round < 8; ++round) {
        // Rounds 0 to 3 are taps, keys, taps with mistakes and keys with mistakes, and rounds 4 to
        // 7 repeat them with other seeds.
        const support::PlayStyle style{.byKeys = round % 2 == 1, .withMistakes = round % 4 >= 2};
        SCOPED_TRACE(round);
        app.restart();
        const auto player = enter(style);
        const std::int64_t start = engine::milliseconds();
        player->playToSummary();

        const std::int64_t seconds = (engine::milliseconds() - start) / 1000;
        // Both times are cut to whole seconds and do not start at exactly the same moment, so they
        // may differ by one.
        EXPECT_NEAR(services::mainClass().get_arr_statistics()[2][0], seconds, 1);
        const int result = std::stoi(text("game_schedule_txt"));
        EXPECT_TRUE(style.withMistakes ? result > 0 && result < 100 : result == 100) << result;
        EXPECT_EQ(text("game_num_txt"), GetParam().total);
        EXPECT_EQ(text("picbook_num_txt"), GetParam().pages);
        EXPECT_EQ(text("learn_time_txt"), "0秒");
        for (const services::PartFlags& badges : progress().get_wordStockArray().at(index())) {
            EXPECT_TRUE(badges.game && !badges.read);
        }
        // Progress outlives the restart: the course is open in round 0 and completed in the later
        // ones. Reaching the summary is not enough, as finishCourse() has to come first.
        EXPECT_EQ(progress().get_openCourseArr().at(index()).completed, round > 0);
        player->finishCourse();
        EXPECT_TRUE(progress().get_openCourseArr().at(index()).completed);
    }
}

TEST_P(EveryGameTest, SurvivesAPauseOnEveryTick) {
    for (const bool byKeys : {false, true}) {
        const auto player = enter({.byKeys = byKeys, .withMistakes = true});
        int ticks = 0;
        player->playToSummary([&] {
            const std::size_t lists = keys().listNames().size();
            // Every seventh call pauses under the return confirmation, unless a file is loading.
            // The others pause and resume twice in a row, which must work like once.
            if (++ticks % 7 == 0 && !app.shown("loading_mc")) {
                // The device sleeps and wakes under the return confirmation.
                app.key(engine::Key::Back);
                app.deactivate();
                app.tick(2);
                app.activate();
                activateByKeys("confirmation/no_btn");
            } else {
                app.deactivate();
                app.deactivate();
                app.activate();
                app.activate();
            }
            // The confirmation brings its own key list, and it has to be gone again when the game
            // goes on.
            ASSERT_EQ(keys().listNames().size(), lists);
        });
        player->finishCourse();
    }
}

TEST_P(EveryGameTest, PlaysNoMusicWhenMusicIsOff) {
    progress().update_bgSoundState(services::musicOffState);
    // The setting is made before the restart, so the app starts with the music off.
    app.restart();
    const auto player = enter({.withMistakes = true});
    std::vector<std::string> sounds;
    player->playToSummary([&, ticks = 0]() mutable {
        // A resume is a moment when music could start again, so one is forced every 50 calls.
        if (++ticks % 50 == 0) {
            app.deactivate();
            app.activate();
        }
        std::ranges::move(app.takeSounds(), std::back_inserter(sounds));
    });
    EXPECT_THAT(sounds, testing::Each(testing::Not(testing::MatchesRegex(".*[Bb]g.*"))));
    // Each() also accepts an empty list, so this makes sure that there were sounds to look at.
    EXPECT_GT(sounds.size(), 30U);
}

// The device sleeps while a file loads, and wakes long after it has come. What the file starts on
// its arrival waits there.
TEST_P(EveryGameTest, AFileThatArrivesDuringAPauseWaitsForTheResume) {
    for (const int load : {1, 2, 3}) {
        SCOPED_TRACE(load);
        const auto player = enter();
        playUntilLoad(*player, load);
        app.deactivate();
        // One tick lets the pause take hold, and the sounds up to then are dropped. In the 100
        // ticks after it the file can arrive, but nothing except background music may start.
        app.tick();
        app.takeSounds();
        app.tick(100);
        EXPECT_THAT(app.takeSounds(), testing::Each(testing::MatchesRegex(".*[Bb]g.*")));
        app.activate();
        player->playToSummary();
        player->finishCourse();
    }
}

// Someone else taps, presses keys and puts the device to sleep while the child plays.
TEST_P(EveryGameTest, ShrugsOffRandomInput) {
    constexpr engine::Key keysPressed[] = {engine::Key::Left, engine::Key::Right, engine::Key::Up,
                                           engine::Key::Down, engine::Key::Enter};
    for (unsigned round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        app.restart();
        // The seed depends on the round alone, so the meddling draws the same numbers on each run.
        std::minstd_rand random(round + 1);
        const auto player = enter({.byKeys = round % 2 == 1, .withMistakes = true});
        // Gives 500 to 3499 calls of meddling. After that the player is left alone, so that it can
        // reach the summary.
        const int meddling = 500 + static_cast<int>(random() % 3000);
        player->playToSummary([&, ticks = 0]() mutable {
            if (++ticks > meddling) {
                return;
            }
            // One call in eight taps, one in eight presses a key and one in eighty pauses, for 0
            // to 4 ticks.
            if (const unsigned roll = random() % 8; roll == 0) {
                const auto targets = app.targets();
                // Without this check an empty list would lead to a remainder by zero.
                if (!targets.empty()) {
                    app.tap(targets[random() % targets.size()].path);
                }
            } else if (roll == 1) {
                app.key(keysPressed[random() % std::size(keysPressed)]);
            } else if (roll == 2 && random() % 10 == 0) {
                app.deactivate();
                app.tick(static_cast<int>(random() % 5));
                app.activate();
            }
        });
        EXPECT_THAT(app.takeErrors(), testing::IsEmpty());
        player->finishCourse();
    }
}

TEST_P(EveryGameTest, LeavesNothingBehindWheneverItIsLeft) {
    goToCourseMenu();
    app.tick(200);
    // The menu is given 200 ticks to settle before it is measured, and the same after each
    // leaving, so that both counts are taken at rest.
    const std::size_t quietWatches = watches();
    const auto menuLists = keys().listNames();
    // The steps grow with the time: 0 to 6 one by one, then 8, 10, 12, 15 and so on. The early
    // ticks are tried closely and the long game in fewer rounds.
    for (int ticks = 0;; ticks += 1 + ticks / 6) {
        SCOPED_TRACE(ticks);
        const auto player = enter({.withMistakes = true});
        app.tickUntil([&] { return player->move(), player->atSummary(); }, ticks);
        // The loop has no limit of its own and ends when the play gets to where menuFrame is gone.
        if (!app.find("menuFrame")) {
            break;
        }
        leaveCourse();
        app.tick(200);
        ASSERT_THAT(app.playingSounds(), ElementsAre("ReadCourseMainBgSound"));
        ASSERT_EQ(engine::globalVolume(), 1);
        ASSERT_EQ(keys().listNames(), menuLists);
        ASSERT_EQ(watches(), quietWatches);
        ASSERT_EQ(services::accessor().get_mc_theUnderlyingContainer().children().size(), 1U);
    }
}

// The switch to the course menu comes before the file that is loading.
TEST_P(EveryGameTest, AFileThatArrivesAfterTheGamePartWasLeftDoesNothing) {
    goToCourseMenu();
    app.tick(200);
    const std::size_t quietWatches = watches();
    for (const int load : {1, 2}) {
        SCOPED_TRACE(load);
        const auto player = enter();
        playUntilLoad(*player, load);
        // The menu is asked for directly while the file is loading, so the file arrives when its
        // game part is no longer there.
        services::accessor().get_fun_MainSelectType(services::MenuType::courseMenu);
        app.takeSounds();
        waitForCourseMenu();
        app.tick(200);
        // "ame" is found in both "Game" and "game", so sounds with either spelling are caught.
        EXPECT_THAT(app.takeSounds(), testing::Each(testing::Not(testing::HasSubstr("ame"))));
        EXPECT_THAT(app.takeErrors(), testing::IsEmpty());
        EXPECT_THAT(app.playingSounds(), ElementsAre("ReadCourseMainBgSound"));
        EXPECT_EQ(services::accessor().get_mc_theUnderlyingContainer().children().size(), 1U);
        EXPECT_FALSE(app.shown("loading_mc"));
        EXPECT_EQ(watches(), quietWatches);
    }
}

// The course number becomes the end of each test's name, so a failure shows which game it was.
INSTANTIATE_TEST_SUITE_P(Courses, EveryGameTest,
                         testing::Values(Game{1, "4", "16"}, Game{2, "6", "16"},
                                         Game{3, "7", "15"}),
                         [](const auto& game) { return std::to_string(game.param.course); });

} // namespace
