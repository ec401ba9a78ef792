/*
 * Checks the order of work inside one tick and how handlers, timers and tweens behave when they
 * are stopped, dropped or throw. Connections and tweens are handles that a callback may clear
 * while it runs. Times are multiples of the 40 ms tick.
 */
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using ClockTest = support::EngineTest;

TEST_F(ClockTest, ATickRunsItsStepsInOrder) {
    const ClipPtr clip = scene({R"({"type":"clip","frames":9})"});
    std::vector<std::string> log;
    const auto note = [&](const std::string& what) {
        // The name is captured by copy because the parameter refers to a temporary that is gone
        // when the handler runs.
        return [&, what] { log.push_back(what + std::to_string(clip->frame())); };
    };
    Connections watches;
    // The four are added in the reverse of the order expected below, so the order cannot come from
    // registration. The frame number in each entry shows that the clip advances after tweens and
    // before onTick.
    watches += onEndOfFrame(note("end"));
    watches += onTick(note("tick"));
    const Tween tween({.seconds = 0.04, .onDone = note("tween")});
    watches += after(40, note("timer"));
    tick();
    EXPECT_THAT(log, ElementsAre("timer1", "tween1", "tick2", "end2"));
}

TEST_F(ClockTest, HandlersAddedInAStepWaitAndRemovedOnesDoNotRun) {
    std::string log;
    Connection added;
    Connection removed;
    Connection first = onTick([&] {
        // The handler drops its own connection and then goes on using its captures, so it must
        // stay alive until it returns.
        first = {};
        removed = {};
        added = onTick([&] { log += "added "; });
        log += "first ";
    });
    removed = onTick([&] { log += "removed "; });
    tick();
    EXPECT_EQ(log, "first ");
    tick();
    EXPECT_EQ(log, "first added ");
}

TEST_F(ClockTest, AHandlerMayThrowOrDestroyTheSender) {
    auto sender = std::make_unique<EventSource>();
    bool reached = false;
    Connections listeners;
    listeners += sender->on("go", [] { throw std::runtime_error("broken"); });
    listeners += sender->on("go", [&] { sender.reset(); });
    listeners += sender->on("go", [&] { reached = true; });
    // The throw is collected in _errors and the sending goes on. The second handler then destroys
    // the sender, and the third is still reached.
    sender->send("go");
    EXPECT_TRUE(reached);
    EXPECT_THAT(std::exchange(_errors, {}), ElementsAre("broken"));
}

TEST_F(ClockTest, TimersDoNotDrift) {
    int repeats = 0;
    int once = 0;
    const Connection repeating = every(100, [&] { ++repeats; });
    const Connection delay = after(100, [&] { ++once; });
    tick(2);
    EXPECT_EQ(once, 0);
    // 250 ticks are 10,000 ms. Since 100 is no multiple of 40, the timer fires late at 120 and
    // again at 200; counting anew from each late firing would give only 83 repeats.
    tick(248);
    EXPECT_EQ(repeats, 100);
    EXPECT_EQ(once, 1);
    // A timer that has fired leaves its connection empty.
    EXPECT_FALSE(delay);
}

TEST_F(ClockTest, ATweenWaitsStopsAndResumesWithTheTimeItHadLeft) {
    const auto node = Container::create();
    int done = 0;
    Tween tween = animate(
        *node,
        {.seconds = 0.4, .ease = Ease::Linear, .delay = 0.2, .x = 100, .onDone = [&] { ++done; }});
    // 400 ms, of which 200 are delay and 200 are half of the movement.
    tick(10);
    EXPECT_DOUBLE_EQ(node->x(), 50);
    tween.stop();
    tick(20);
    tween.resume();
    // The general stop holds this tween although it was resumed on its own just before.
    stopAllTweens();
    tick(20);
    EXPECT_DOUBLE_EQ(node->x(), 50);
    resumeAllTweens();
    // Four ticks use 160 of the 200 ms left, so the end must not be reported yet.
    tick(4);
    EXPECT_EQ(done, 0);
    tick(9);
    EXPECT_EQ(node->x(), 100);
    EXPECT_EQ(done, 1);
}

TEST_F(ClockTest, ATweenCurvesThroughItsPointAndMayDropItself) {
    const auto node = Container::create();
    Tween tween;
    tween = animate(
        *node,
        {.seconds = 0.4, .ease = Ease::Linear, .x = 200, .through = Point{60, -80}, .onDone = [&] {
             tween = {};
         }});
    // Half the time brings the node exactly to the point. No y is given as a goal, so the curve
    // returns to the 0 it started from.
    tick(5);
    EXPECT_EQ(node->position(), (Point{60, -80}));
    tick(5);
    EXPECT_EQ(node->position(), (Point{200, 0}));
    // The back curves overshoot: one passes the goal before it settles, the other first moves away
    // from it.
    EXPECT_GT(eased(Ease::BackOut, 0.6), 1.05);
    EXPECT_LT(eased(Ease::BackIn, 0.4), -0.05);
}

} // namespace
