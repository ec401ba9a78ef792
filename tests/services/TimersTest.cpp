/*
 * Checks the timers by counting ticks, at 25 to the second. The cases stop, resume and restart
 * them midway to show which time counts, and that a callback runs no more often than it should.
 */
#include "ServicesTest.h"
#include "services/timers/StopWatchHandler.h"

#include <set>

using namespace services;

namespace {

using TimersTest = support::ServicesTest;

TEST_F(TimersTest, TheClockCountsOnlyWholeSecondsOfRunningTime) {
    AddItemsTimer clock;
    std::vector<int> left;
    clock.PlayTimerHandler(
        3, 1, [&](int seconds) { left.push_back(seconds); }, count());
    // 45 ticks hold one whole second, and the stop drops the other 20. The next second begins
    // afresh, so 24 ticks more still leave one second used.
    tick(45);
    clock.StopTimer();
    tick(100);
    clock.StartTimer();
    tick(24);
    // Starting a running clock must not begin its second again: 24 and 26 ticks make the two
    // seconds still missing.
    clock.StartTimer();
    EXPECT_EQ(clock.get_useTimer(), 1U);
    tick(26);
    EXPECT_EQ(_calls, 1);
    clock.StartTimer();
    tick(100);
    EXPECT_THAT(left, testing::ElementsAre(2, 1, 0));
}

TEST_F(TimersTest, TheStopwatchTruncatesItsMilliseconds) {
    TimerFrameRate watch(25);
    watch.startTimer();
    tick(200);
    watch.pause();
    tick(7);
    watch.resume();
    watch.resume();
    tick();
    // 201 ticks are 8.04 s. In floating point the milliseconds fall just short of 8040 and are
    // cut, not rounded. The 7 paused ticks are left out.
    EXPECT_EQ(watch.stopTimer(), 8039);
    watch.resetTimer();
    watch.startTimer();
    tick(2);
    watch.dispose();
    tick(2);
    // The count went on over `resetTimer`: 203 ticks are 8120 ms, cut to 8119. Ticks after
    // `dispose` do not count.
    EXPECT_EQ(watch.stopTimer(), 8119);
}

TEST_F(TimersTest, ADelayKeepsItsCountOverAStopAndFiresOnce) {
    // 0.2 s at 25 ticks a second are 5 ticks: 3 before the stop and 2 after it.
    OneTimesFrameRate delay(0.2, 25, count());
    delay.startTimer();
    tick(3);
    delay.stopTimer();
    tick(9);
    delay.startTimer();
    tick();
    EXPECT_EQ(_calls, 0);
    tick();
    EXPECT_EQ(_calls, 1);
    delay.startTimer();
    tick(9);
    EXPECT_EQ(_calls, 1);
}

TEST_F(TimersTest, RandomPeriodsVaryWithinTheirBoundsUntilTheCallbackDestroysTheTimer) {
    std::set<int> periods;
    int frames = 0;
    std::optional<RandomRepeatFrameRate> repeat;
    repeat.emplace(1, 1.5, 25, [&] {
        periods.insert(std::exchange(frames, 0));
        if (++_calls == 50) {
            // Destroys the timer from within its own callback.
            repeat.reset();
        }
    });
    repeat->startTimer();
    // Fifty periods of at most 38 frames take 1900, so at least 600 frames remain to show that
    // nothing fires afterwards.
    for (int frame = 0; frame < 2500; ++frame) {
        ++frames;
        tick();
    }
    EXPECT_EQ(_calls, 50);
    EXPECT_GT(periods.size(), 8U);
    // 1 s is 25 frames, and 1.5 s is 37.5, which may round up to 38.
    EXPECT_THAT(periods, testing::Each(testing::AllOf(testing::Ge(25), testing::Le(38))));
}

TEST_F(TimersTest, AReleaseCancelsTheWaitButTheStopwatchShowsForItsTime) {
    engine::Stage& stage = engine::stage();
    StopWatchHandler watch;
    watch.startStopWatch({stage, 5, 5}, 2, count(), stage);
    // The release cancels the callback only; the stopwatch stays in view for 75 ticks more.
    tap({1, 1});
    tick(75);
    EXPECT_EQ(stage.children().size(), 1U);
    tick();
    EXPECT_EQ(stage.children().size(), 0U);
    EXPECT_EQ(_calls, 0);

    // The fraction is dropped: 2.9 runs for 2 s, which is 50 ticks.
    watch.startStopWatch({stage, 5, 5}, 2.9, count(), stage);
    tick(50);
    EXPECT_EQ(_calls, 1);
    EXPECT_EQ(stage.children().size(), 0U);
}

} // namespace
