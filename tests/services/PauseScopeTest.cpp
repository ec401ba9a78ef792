/*
 * Starts a voice, a tick listener, a delay, two slides and a clip under one PauseScope, then
 * pauses, resumes or drops the scope. `startAll` makes the scope current while it starts them, and
 * `look` takes their state in one piece for comparison. One tick is 40 milliseconds, so 0.4
 * seconds are ten ticks, and tests that pause after five have five left.
 */
#include "ServicesTest.h"

using namespace services;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A screen's worth of things that play, all started while its scope is current.
class PauseScopeTest : public support::ServicesTest {
protected:
    PauseScopeTest() {
        _scope.emplace();
        _layer = engine::Clip::create("layer");
        engine::stage().add(_layer);
        _layer->add(_reel);
        // The scope is given a function, not a fixed list of clips. Clips are found below the
        // layer, so one that is added during a pause is held as well.
        _scope->holdClipsUnder([this] { return std::vector<engine::Container*>{_layer.get()}; });
    }

    void startAll() {
        // What is started while this object lives belongs to the scope. It ends with the function,
        // so later starts in a test are not taken in by it.
        const PauseScope::Making making(&*_scope);
        _lane.play(second(), count());
        _ticking = onTick([this] { ++_ticks; });
        _delay.emplace(0.4, 25, count());
        _delay->startTimer();
        _slide = engine::animate(*_reel, {.seconds = 0.4, .ease = engine::Ease::Linear, .x = 100});
        _mover.CommonMove(*_reel, engine::Property::Y, 0, 100, 0.4);
    }

    struct Look {
        int frame;
        int ticks;
        int calls;
        double x, y;
        std::int64_t position;
        bool operator==(const Look&) const = default;
    };
    Look look() const {
        return {_reel->frame(), _ticks,     _calls,
                _reel->x(),     _reel->y(), _lane.playback().position()};
    }

    std::optional<PauseScope> _scope;
    engine::ClipPtr _layer;
    engine::ClipPtr _reel = engine::createClip("reel");
    VoiceLane _lane;
    engine::Connection _ticking;
    int _ticks = 0;
    std::optional<OneTimesFrameRate> _delay;
    ScopedTween _slide;
    ParabolicCurve _mover;
};

TEST_F(PauseScopeTest, APauseHoldsEverythingWhereItIsAndTheResumeGoesOnFromThere) {
    startAll();
    tick(5);
    const Look before = look();
    EXPECT_EQ(before.frame, 6);
    _scope->pause();
    // Long enough for the voice, the delay and the slides to have ended, had one of them gone on.
    tick(250);
    EXPECT_THAT(playing(), IsEmpty());
    const Look held = look();
    EXPECT_EQ(held.frame, before.frame);
    EXPECT_EQ(held.ticks, before.ticks);
    EXPECT_EQ(held.calls, 0);
    EXPECT_EQ(held.x, before.x);
    EXPECT_EQ(held.y, before.y);

    _scope->resume();
    EXPECT_THAT(playing(), ElementsAre("second"));
    // Five ticks of 40 milliseconds had been played before the pause.
    EXPECT_EQ(_lane.playback().position(), 200);
    tick(4);
    EXPECT_EQ(_reel->frame(), 10);
    EXPECT_EQ(_ticks, 9);
    EXPECT_EQ(_calls, 0);
    tick(1); // the delay and both slides had five ticks left
    EXPECT_EQ(_calls, 1);
    EXPECT_EQ(_reel->x(), 100);
    EXPECT_EQ(_reel->y(), 100);
    tick(25);
    EXPECT_EQ(_calls, 2); // the voice's end, once
}

TEST_F(PauseScopeTest, ASecondPauseOrResumeChangesNothing) {
    startAll();
    tick(5);
    _scope->pause();
    _scope->pause();
    tick(10);
    _scope->resume();
    const Look resumed = look();
    _scope->resume();
    EXPECT_EQ(look(), resumed);
    EXPECT_THAT(playing(), ElementsAre("second"));
    // Five ticks before the pauses and one after them give frame 1 + 5 + 1 = 7 and six calls of
    // the listener. The ten in between leave no trace.
    tick(1);
    EXPECT_EQ(_reel->frame(), 7);
    EXPECT_EQ(_ticks, 6);
}

TEST_F(PauseScopeTest, WhatTheScreenItselfStoppedStaysStoppedAfterTheResume) {
    startAll();
    tick(5);
    // Stopped by their owner before the scope is paused, so the resume must not take them for
    // something that the scope had stopped.
    _lane.pause();
    _mover.stopTween();
    _scope->pause();
    _reel->gotoAndStop(3); // the screen's own rule, while the scope is paused
    _scope->resume();
    tick(10);
    EXPECT_THAT(playing(), IsEmpty());
    EXPECT_EQ(_reel->frame(), 3);
    EXPECT_EQ(_reel->y(), 75); // eased half-way, where the screen stopped it
    // The voice had kept its place, and its owner's own resume still brings it back.
    _lane.resume();
    EXPECT_THAT(playing(), ElementsAre("second"));
}

TEST_F(PauseScopeTest, WhatStartsWhilePausedWaitsForTheResume) {
    _scope->pause();
    startAll();
    // A jump is obeyed during the pause, but the playing waits: the reel stays at 4, and ten ticks
    // after the resume it is at 14.
    _reel->gotoAndPlay(4);
    auto late = engine::createClip("reel");
    _layer->add(late);
    tick(250);
    EXPECT_THAT(playing(), IsEmpty());
    EXPECT_EQ(_reel->frame(), 4);
    EXPECT_EQ(late->frame(), 1);
    EXPECT_EQ(_ticks, 0);
    EXPECT_EQ(_calls, 0);
    EXPECT_EQ(_reel->x(), 0);

    _scope->resume();
    EXPECT_EQ(_lane.playback().position(), 0);
    tick(10);
    EXPECT_EQ(_reel->frame(), 14);
    EXPECT_EQ(late->frame(), 11);
    EXPECT_EQ(_ticks, 10);
    // The delay has run its ten ticks. The voice is still playing, so its callback is not counted
    // yet.
    EXPECT_EQ(_calls, 1);
}

TEST_F(PauseScopeTest, DroppingTheScopeEndsWhatItHoldsWithoutCallbacks) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        _calls = 0;
        _ticks = 0;
        // The first round leaves no scope behind, so each round makes its own before anything
        // starts.
        _scope.emplace();
        startAll();
        tick(2);
        if (paused) {
            _scope->pause();
        }
        _scope.reset();
        tick(50);
        EXPECT_THAT(playing(), IsEmpty());
        EXPECT_FALSE(_lane.pending());
        // Just the two ticks from before the drop, whether the scope was paused or not.
        EXPECT_EQ(_ticks, 2);
        EXPECT_EQ(_calls, 0);
        EXPECT_LT(_reel->x(), 100);
    }
}

TEST_F(PauseScopeTest, APlayerPinnedToNoScopePlaysOn) {
    VoiceLane music;
    // A null scope takes the player out of whichever scope is current, so neither the Making below
    // nor the pause holds it. The slide of 0.2 seconds ends in the five ticks and calls back.
    music.pinScope(nullptr);
    ParabolicCurve window;
    window.pinScope(nullptr);
    const PauseScope::Making making(&*_scope);
    _scope->pause();
    music.loop(second());
    window.CommonMove(*_reel, engine::Property::Y, 0, 100, 0.2, count());
    tick(5);
    EXPECT_THAT(playing(), ElementsAre("second"));
    EXPECT_EQ(_calls, 1);
}

} // namespace
