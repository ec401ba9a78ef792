#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using SoundTest = support::EngineTest;

TEST_F(SoundTest, ASoundTakesItsTimeWithoutADevice) {
    int ends = 0;
    Playback playback(second(), {.from = 600, .onEnd = [&] {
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
    playOnce(second());
    stopped = {};
    EXPECT_EQ(playing().size(), 2U);
    tick(30);
    EXPECT_EQ(playing().size(), 1U);
    EXPECT_EQ(loop.position(), 200);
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
