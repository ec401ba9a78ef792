/*
 * Runs playbacks on the fixture's clock and checks when they advance, hold and end. A tick counts
 * for 40 ms, so positions come out as exact numbers: 600 plus nine ticks is 960. Assigning an
 * empty handle stops its playback without calling the end callback.
 */
#include "engine/audio/SoundSystem.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using SoundTest = support::EngineTest;

TEST_F(SoundTest, ASoundTakesItsTimeWithoutADevice) {
    int ends = 0;
    Playback playback(second(), {.from = 600, .onEnd = [&] {
                                     // The handle is cleared inside its own end callback, so the
                                     // playback must survive being dropped while it reports its
                                     // end.
                                     playback = {};
                                     ++ends;
                                 }});
    tick(9);
    EXPECT_EQ(playback.position(), 960);
    EXPECT_EQ(ends, 0);
    tick(30);
    EXPECT_EQ(ends, 1);
}

TEST_F(SoundTest, AStoppedSoundNeverEndsAndALoopGoesOn) {
    const Callback fail = [] { ADD_FAILURE(); };
    Playback stopped(second(), {.onEnd = fail});
    const Playback loop(second(), {.loop = true, .onEnd = fail});
    // Nothing holds this one, yet it counts as playing until its second is over.
    playOnce(second());
    stopped = {};
    EXPECT_EQ(playing().size(), 2U);
    tick(30);
    EXPECT_EQ(playing().size(), 1U);
    // Thirty ticks are 1200 ms, and the loop wraps at 1000.
    EXPECT_EQ(loop.position(), 200);
}

TEST_F(SoundTest, AHeldSoundNeitherMovesOnNorEndsAndGoesOnFromWhereItWas) {
    using Playing = SoundSystem::Playing;
    int ends = 0;
    Playback playback(second(), {.onEnd = [&] { ++ends; }});
    Playback loop(second(), {.loop = true});
    tick(5);
    playback.pause();
    loop.pause();
    tick(5);
    // Repeating a pause or a resume must not move the position: 200 before the hold plus 19 ticks
    // makes 960.
    playback.pause();
    tick(50);
    EXPECT_EQ(SoundSystem::current().playbacks(),
              (std::vector<Playing>{{"second", 200, true}, {"second", 200, true}}));
    EXPECT_THAT(playing(), testing::IsEmpty());
    EXPECT_TRUE(playback.paused());
    EXPECT_EQ(ends, 0);

    playback.resume();
    playback.resume();
    tick(19);
    EXPECT_EQ(playback.position(), 960);
    EXPECT_EQ(loop.position(), 200);
    tick(1);
    EXPECT_EQ(ends, 1);
    loop.resume();
    // 25 ticks are one whole round, which brings the loop back to 200.
    tick(25);
    EXPECT_EQ(loop.position(), 200);
    EXPECT_THAT(playing(), ElementsAre("second"));
}

TEST_F(SoundTest, ADamagedSoundIsReportedAndEndsAtOnce) {
    write("bad.opus", "OggS and no more");
    bool ended = false;
    const Playback playback({"bad", _folder / "bad.opus"}, {.onEnd = [&] { ended = true; }});
    tick();
    EXPECT_TRUE(ended);
    EXPECT_THAT(std::exchange(_faults, {}), ElementsAre(HasSubstr("bad.opus")));
}

} // namespace
