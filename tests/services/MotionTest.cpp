/*
 * Checks the helpers that slide a clip, watch its frames, stop it or listen to its events. All run
 * on one reel that starts at frame 1 and goes one frame forward with a tick, so the expected
 * values can be counted out by hand. `count()` gives a callback that adds one to `_calls`.
 */
#include "ServicesTest.h"

using namespace services;
using engine::Property;

namespace {

class MotionTest : public support::ServicesTest {
protected:
    engine::ClipPtr _reel = engine::createClip("reel");
};

TEST_F(MotionTest, AStoppedSlideTakesTheTimeThatItStillHad) {
    ParabolicCurve mover;
    mover.CommonMove(*_reel, Property::Y, -100, 0, 0.4, count());
    EXPECT_EQ(_reel->y(), -100);
    tick(5);
    mover.stopTween();
    // The slide lasts ten ticks and has had five. The twenty spent stopped do not count, so five
    // more finish it. At half time the easing has covered three quarters of the way, hence -25.
    tick(20);
    EXPECT_DOUBLE_EQ(_reel->y(), -25);
    mover.startTween();
    tick(5);
    EXPECT_EQ(_reel->y(), 0);
    EXPECT_EQ(_calls, 1);
}

TEST_F(MotionTest, TheSlideCallbackComesAfterEveryCountOfFinishes) {
    // With 1 each of the two slides calls back, which makes two calls. With 2 the first finish is
    // just counted and the second one calls.
    for (const unsigned awaited : {1U, 2U}) {
        _calls = 0;
        ParabolicCurve mover;
        mover.CommonMove(*_reel, Property::X, 0, 9, 0.2, count(), awaited);
        mover.CommonMove(*_reel, Property::Y, 0, 9, 0.4, count(), awaited);
        tick(10);
        EXPECT_EQ(_calls, awaited == 1 ? 2 : 1);
    }
}

TEST_F(MotionTest, AFrameWatchStopsAtItsGoalAndChains) {
    FrameMain watch;
    int inside = 0;
    watch.onFrame(*_reel, {.label = "middle", .insideFrame = 4, .insideFun = [&] { ++inside; }},
                  [&] { watch.onFrame(*_reel, {.frame = 15}, count()); });
    // Nine ticks lead to "middle" at frame 10, where the chained watch takes over, and two more
    // lead to 12.
    tick(11);
    watch.onStopMcEnter(*_reel);
    tick(9);
    EXPECT_EQ(_reel->frame(), 12);
    watch.onBackMcEnter();
    tick(9);
    EXPECT_EQ(_reel->frame(), 15);
    EXPECT_EQ(inside, 1);

    // From its goal, a clip goes all the way round.
    watch.onFrame(*_reel, {.frame = 15}, count());
    // The reel has 20 frames: 19 ticks bring it round to 14, and one more to its goal.
    tick(19);
    EXPECT_EQ(_calls, 1);
    tick();
    EXPECT_EQ(_calls, 2);
}

TEST_F(MotionTest, OnlyALabelWatchStopsItsClipAndAPausedWatchMissesItsFrame) {
    EnterFrameListenerPro watches;
    watches.listen(*_reel, 3, count());
    watches.listen(*_reel, 6, [] { FAIL(); });
    watches.listen(
        *_reel, "middle", [this](int amount) { _calls += amount; }, 10);
    watches.listen(*_reel, 2, [] { FAIL(); });
    watches.clearListenerByCondition(*_reel, 2);
    tick(3);
    // Pauses the watches but not the reel, which goes from 4 to 7, so the watch on frame 6 must
    // not fire.
    watches.pause();
    tick(3);
    watches.resume();
    // The watch on frame 3 gave 1 and let the clip run on. The one on the label gives 10 and stops
    // it at frame 10.
    tick(30);
    EXPECT_EQ(_calls, 11);
    EXPECT_EQ(_reel->frame(), 10);
}

TEST_F(MotionTest, ACallbackMayDestroyItsOwner) {
    struct Screen {
        ParabolicCurve mover;
        FrameMain watch;
        EnterFrameListenerPro watches;
        PlayThrough film;
        AddItemsTimer clock;
    };
    std::unique_ptr<Screen> screen;
    // Touches `_calls` after the reset, so a helper must keep the running callback alive even when
    // the helper itself is gone.
    const auto end = [&] {
        screen.reset();
        ++_calls;
    };
    const std::vector<engine::Callback> starts{
        [&] { screen->mover.CurveMove(*_reel, 0, 1, 0.1, end); },
        [&] {
            // Both callbacks are due at frame 10. The first destroys the watch, and the second
            // must then not run.
            screen->watch.onFrame(*_reel, {10, "middle", 10, "middle", end}, end);
        },
        [&] { screen->watches.listen(*_reel, 5, end); }, [&] { screen->film.start(*_reel, end); },
        [&] {
            screen->clock.PlayTimerHandler(
                1, 1, [&](int) { end(); }, end);
        }};
    for (const engine::Callback& start : starts) {
        _calls = 0;
        screen = std::make_unique<Screen>();
        _reel->gotoAndPlay(1);
        start();
        tick(60);
        EXPECT_EQ(_calls, 1);
    }
}

TEST_F(MotionTest, StopMovieGoesFourLevelsDownAndOnlyThroughClips) {
    std::vector<engine::ClipPtr> levels{_reel};
    while (levels.size() < 6) {
        levels.push_back(engine::createClip("reel"));
        levels[levels.size() - 2]->add(levels.back());
    }
    const auto box = engine::Container::create();
    const auto boxed = engine::createClip("reel");
    box->add(boxed);
    _reel->add(box);
    StopMovieClip::stopMovie(*_reel);
    // Levels 1 to 4 below the reel stop and level 5 plays on. The boxed clip is nearer, but a
    // plain container stands between.
    for (const engine::ClipPtr& level : levels) {
        EXPECT_EQ(level->playing(), level == levels.back());
    }
    EXPECT_TRUE(boxed->playing());
}

TEST_F(MotionTest, TheRegisterHoldsAListenerOnceAndDropsItSinglyOrWithAll) {
    AddEventMain events;
    events.onAdd(*_reel, "return", count());
    events.onAdd(*_reel, "return", count());
    events.onAdd(*_reel, AddEventMain::enterFrame, count(), "first");
    events.onAdd(
        *_reel, AddEventMain::enterFrame, [] { FAIL(); }, "second");
    events.onAdd(engine::stage(), engine::PointerPhase::Press, count());
    events.onDele(*_reel, AddEventMain::enterFrame, "second");
    // The first round gives one call each for "return", the frame and the press, although "return"
    // was added twice. The second round adds none, as everything has been dropped.
    for (int round = 0; round < 2; ++round) {
        _reel->send("return");
        tap({1, 1});
        tick();
        EXPECT_EQ(_calls, 3);
        events.onDeleAll();
    }
}

} // namespace
