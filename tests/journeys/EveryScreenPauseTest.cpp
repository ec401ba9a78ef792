#include "journeys/Monkey.h"
#include "services/Services.h"
#include "support/ScreenLook.h"
#include "support/WordTestPlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::IsEmpty;

struct Seen {
    std::vector<std::string> look;
    std::vector<std::string> playing;
    std::string state;
    std::vector<std::string> lists;
    bool operator==(const Seen&) const = default;
};

Seen seen(const drive::Driver& app) {
    return {support::screenLook(), app.playingSounds(), app.state(), services::keys().listNames()};
}

// Reaches a screen of the monkey's with its file in, lets it run, and sees it a little later;
// with `sleeps`, the device sleeps for 250 ticks in between, under which nothing of the screen may
// move, speak or call back. What the screens' own rules let go on under a pause is left out:
// - background music, silenced with the app (the shell's, and course 3's game's);
// - a file that loads, which completes (so the screen is paused only once its file is in);
// - a small animation of the picture book, which plays on (its own test);
// - course 2's music starts again from its beginning, and a module that the course menu was
//   announcing is not entered: neither shows here, as only names of sounds are compared.
Seen playScreen(int screen, bool sleeps) {
    drive::Driver app(drive::Driver::Options{});
    support::ShellPlayer::markCoursesCompleted(3);
    support::ShellPlayer shell(app);
    shell.goToCourseMenu();
    if (screen < journeys::screenCount) {
        journeys::goToScreen(app, screen, static_cast<unsigned>(screen % 3 + 1));
    } else { // and one more: the word test with its fish swimming
        shell.openWordTest();
        shell.tapWhenReady("finishChosen_btn");
        support::WordTestPlayer player(app);
        player.hearQuestion();
        shell.waitUntil("the fish", [&] { return !player.swimming().empty(); });
    }
    shell.waitUntil("the end of the load", [&] { return !app.find("loading_mc"); });
    app.tick(120); // long enough for the word test's fish to swim
    if (sleeps) {
        app.takeSounds();
        const Seen before = seen(app);
        app.deactivate();
        app.tick(250);
        const Seen held = seen(app);
        EXPECT_EQ(held.state, before.state);
        EXPECT_EQ(held.look, before.look);
        // Voices hold where they are. Background music plays on, silenced with the app: the shell's
        // and, as its game's own rule, that of course 3's game.
        EXPECT_THAT(held.playing, testing::IsSubsetOf(before.playing));
        EXPECT_THAT(held.playing, testing::Each(testing::MatchesRegex(".*[Bb]g.*")));
        EXPECT_EQ(held.lists, before.lists);
        EXPECT_THAT(app.takeSounds(), IsEmpty());
        app.activate();
    }
    app.tick(60);
    EXPECT_THAT(app.takeErrors(), IsEmpty());
    return seen(app);
}

class EveryScreenPauseTest : public testing::TestWithParam<int> {};

// What was under way goes on from where it was: the screen ends as the one that did not sleep.
TEST_P(EveryScreenPauseTest, HoldsWhileAsleepAndGoesOnAsIfNoTimeHadPassed) {
    const Seen awake = playScreen(GetParam(), false);
    const Seen slept = playScreen(GetParam(), true);
    EXPECT_EQ(slept.state, awake.state);
    EXPECT_EQ(slept.look, awake.look);
    EXPECT_EQ(slept.playing, awake.playing);
    EXPECT_EQ(slept.lists, awake.lists);
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreenPauseTest,
                         testing::Range(0, journeys::screenCount + 1));

} // namespace
