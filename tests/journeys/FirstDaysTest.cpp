#include "examination/common/ShareObjectController.h"
#include "services/Services.h"
#include "support/AppTest.h"
#include "support/BookPlayer.h"
#include "support/ClassroomPlayer.h"
#include "support/GamePlayer.h"
#include "support/RewardPlayer.h"
#include "support/WordTestPlayer.h"

#include <fmt/format.h>

namespace {

using namespace services;
using testing::ElementsAre;

constexpr std::int64_t aDay = std::int64_t{24} * 3600;

class FirstDaysTest : public support::AppTest {
protected:
    // From the course menu, through the book, the classroom and the game, back to the course menu.
    void playCourse(unsigned course, bool byKeys) {
        SCOPED_TRACE(course);
        ASSERT_TRUE(progress().get_openCourseArr().at(course - 1).opened);
        ASSERT_FALSE(progress().get_openCourseArr().at(course).opened);
        startCourse(course);
        using Input = support::BookPlayer::Input;
        support::BookPlayer(app, byKeys ? Input::Keys : Input::Touch).readToEnd();
        support::ClassroomPlayer(app, byKeys).playToGame();
        const auto game = support::GamePlayer::forCourse(course, app, {.byKeys = byKeys});
        game->playToSummary();
        game->finishCourse();

        EXPECT_TRUE(progress().get_openCourseArr().at(course - 1).completed);
        EXPECT_TRUE(progress().get_newReward());
        for (const PartFlags& badges : progress().get_wordStockArray().at(course - 1)) {
            EXPECT_TRUE(badges.read && badges.game && badges.book);
        }
        const PartFlags& entered = progress().get_moduleLockArr().at(course - 1);
        EXPECT_TRUE(entered.read && entered.game && entered.book);
        // The next course waits for the next day.
        EXPECT_FALSE(progress().get_openCourseArr().at(course).opened);
    }

    // Quits from the course menu as a child would: back, and yes.
    void quitAndStartAgain() {
        app.key(engine::Key::Back);
        tapWhenReady("yes_btn");
        ASSERT_TRUE(app.exited());
        app.host().skipSeconds(aDay);
        app.restart();
        goToCourseMenu();
    }

    // A module's way out runs the course-opening check, as starting the app does.
    void lookIntoTheLibraryAndLeave() {
        app.host().skipSeconds(aDay);
        openWordLibrary();
        tapWhenReady("close_btn");
        waitForCourseMenu();
    }

    // The book's, the classroom's and the game's medal show frames 1, 2 and 3 once earned.
    std::vector<int> medalFrames(unsigned word) {
        std::vector<int> frames;
        for (int medal = 1; medal <= 3; ++medal) {
            frames.push_back(app.clip(fmt::format("word_{}_mc/medal_{}_mc", word, medal)).frame());
        }
        return frames;
    }
};

// A new child's first three days: a course a day from its book to its ending, then the word
// library, a word test and the reward room. The app is quit and started again on the way.
TEST_F(FirstDaysTest, ANewChildPlaysThreeCoursesTheLibraryATestAndTheRewards) {
    goToCourseMenu();
    playCourse(1, false);
    quitAndStartAgain();
    playCourse(2, true);
    lookIntoTheLibraryAndLeave();
    playCourse(3, false);

    openWordLibrary();
    for (unsigned course = 1; course <= 3; ++course) {
        SCOPED_TRACE(course);
        tapWhenReady(fmt::format("course_{}_select", course));
        for (unsigned word = 1; word <= 8; ++word) {
            EXPECT_THAT(medalFrames(word), ElementsAre(1, 2, 3)) << word;
        }
    }
    tapWhenReady("word_1_mc");
    tapWhenReady("bg_mc");
    tapWhenReady("close_btn");
    waitForCourseMenu();

    openWordTest();
    support::WordTestPlayer(app).playAndLeave();
    const auto tested = examination::ShareObjectController::getInstance().getTestingHistoty();
    EXPECT_EQ(std::ranges::count(tested.at(2), true), 8);

    support::RewardPlayer reward(app);
    reward.visit(3);
    EXPECT_FALSE(progress().get_newReward());
    app.tick(250); // past the course menu's invitation
    EXPECT_THAT(app.playingSounds(), ElementsAre("ReadCourseMainBgSound"));
}

} // namespace
