/*
 * Drives each toy by its number through the whole app, from the shelf to the finale and back.
 * `open` in the base fixture replaces the toy under test, and the tests then count frames with
 * app.tick and read the finale's clip by the path that playToFinale returns. The list of numbers
 * given to AnimatedToy decides which toys also take the pause tests.
 */
#include "reward/toys/ToyTest.h"

namespace reward {
namespace {

class EveryToy : public ToyTest, public testing::WithParamInterface<int> {};

TEST_P(EveryToy, IsPlayedThroughAndLeadsBackToTheShelf) {
    open(GetParam());
    toy->play(GetParam());
    EXPECT_THAT(hear([&] { toy->tap("back_btn"); }), testing::ElementsAre(click));
    EXPECT_FALSE(toy->scene().onStage());
    app.tick(5);
    EXPECT_TRUE(app.canTap("toy_mc1"));
}

TEST_P(EveryToy, SaysWhatToDoUntilItIsTouched) {
    open(GetParam());
    EXPECT_FALSE(hear([&] { app.tick(75); }).empty());
    ASSERT_TRUE(clip("guide_mc").playing());
    app.tap(engine::Point{1020, 4});
    EXPECT_TRUE(clip("guide_mc").children().empty());
    EXPECT_FALSE(clip("guide_mc").playing());
}

INSTANTIATE_TEST_SUITE_P(Toys, EveryToy, testing::Range(1, 16), testing::PrintToStringParamName());

class AnimatedToy : public EveryToy {};

// Once on the very frame of the start, and once on the way.
TEST_P(AnimatedToy, FreezesInAPauseAndGoesOnFromThere) {
    open(GetParam());
    const std::string finale = toy->playToFinale(GetParam());
    for (int pause = 0; pause < 2; ++pause) {
        // Read anew in each round: a finale at frame 12 must still be at 12 after the 40 ticks,
        // and at 16 after four more. The second round then starts from 16.
        const int frozen = frame(finale);
        app.deactivate();
        app.tick(40);
        EXPECT_EQ(frame(finale), frozen);
        app.activate();
        app.tick(4);
        EXPECT_EQ(frame(finale), frozen + 4);
    }
    if (GetParam() != 5) { // a mole may come straight out of the same hole again
        // A finale that has ended must not be set going by a resume. The find comes first because
        // the clip may have left the scene by then.
        toy->waitUntilStill(finale);
        app.deactivate();
        app.activate();
        EXPECT_FALSE(toy->scene().find(finale) && clip(finale).playing());
    }
}

TEST_P(AnimatedToy, IsLeftInMidAnimationPausedOrNot) {
    open(GetParam());
    // Holds the clip itself, so its state can still be read once the toy has been left.
    const engine::ClipPtr finale = clip(toy->playToFinale(GetParam())).shared();
    app.tick(3);
    // Even numbers leave while the app is paused, odd ones while it runs.
    if (GetParam() % 2 == 0) {
        app.deactivate();
    }
    toy->tap("back_btn");
    app.activate();
    EXPECT_FALSE(finale->playing());
    EXPECT_THAT(hear([&] { app.tick(150); }), testing::IsEmpty());
    EXPECT_TRUE(app.canTap("toy_mc1"));
}

INSTANTIATE_TEST_SUITE_P(Toys, AnimatedToy,
                         testing::Values(1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15),
                         testing::PrintToStringParamName());

} // namespace
} // namespace reward
