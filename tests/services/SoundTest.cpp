/*
 * Checks the sound players by moving time on in ticks and looking at which sounds play and how
 * often callbacks ran. A tick is 40 ms, so a sound of one second takes 25. The cases centre on
 * stopping, continuing and releasing, where a sound could double, restart or call back late.
 */
#include "ServicesTest.h"

using namespace services;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The 25 ticks of one second, and one more by which the end has surely been noticed.
constexpr int wholeSound = 26; // ticks

using SoundTest = support::ServicesTest;

TEST_F(SoundTest, AVoiceGoesOnWhereItWasStoppedAndEndsOnce) {
    TemporarySounds voice(count());
    voice.makeGameSound("one");
    // Takes the place of "one", which is not heard again.
    voice.makeGameSound("two");
    tick(15);
    voice.stopGameSound();
    // Stopped time must not count: 15 ticks before the stop and 9 after it make 24, just short of
    // the end, and 2 more pass it.
    tick(50);
    voice.stopGameSound();
    EXPECT_FALSE(voice.ifCompleteGameSound());

    voice.continueGameSound();
    // A second call must not start a second copy.
    voice.continueGameSound();
    EXPECT_THAT(playing(), ElementsAre("two"));
    tick(9);
    EXPECT_EQ(_calls, 0);
    tick(2);
    EXPECT_TRUE(voice.ifCompleteGameSound());
    // A completed voice neither plays nor calls back again.
    voice.continueGameSound();
    tick(wholeSound);
    EXPECT_EQ(_calls, 1);
}

TEST_F(SoundTest, AStoppedVoiceThatIsMarkedCompleteStaysSilent) {
    TemporarySounds voice(count());
    voice.makeGameSound("one");
    voice.stopGameSound();
    voice.new_ifCompleteGameSound(true);
    voice.continueGameSound();
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(SoundTest, MusicLoopsOnceHoweverOftenItIsStarted) {
    MainBgSoundsHandler music("one");
    music.continueBgSound();
    music.playBgSound();
    GameSoundsHandler game("two");
    game.stopBgSound();
    game.playBgSound();
    game.playBgSound();
    // Over three times the sound's length, so only a loop can still be playing.
    tick(3 * wholeSound);
    EXPECT_THAT(playing(), ElementsAre("one", "two"));
    music.stopBgSound();
    game.stopBgSound();
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(SoundTest, ALoopKeepsItsPlaceOverAPauseButNotOverARewind) {
    VoiceLane lane;
    lane.loop(second());
    // 35 ticks are 1400 ms, which is 400 ms into the second pass.
    tick(35);
    const auto place = lane.playback().position();
    lane.pause();
    tick(3);
    lane.resume();
    EXPECT_NEAR(static_cast<double>(place), 400, 10);
    EXPECT_EQ(lane.playback().position(), place);
    lane.pause();
    // Rewinding while paused gives up the kept place, so the loop resumes from 0.
    lane.rewind();
    lane.resume();
    EXPECT_EQ(lane.playback().position(), 0);
}

TEST_F(SoundTest, AReleasedLoopNeverPlaysAgain) {
    LoopSound music("one");
    EXPECT_THAT(playing(), ElementsAre("one"));
    music.gc();
    music.playBgSound();
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(SoundTest, TipsChainFromTheirCallbacksAndAStoppedOneNeverCallsBack) {
    SoundMain sounds;
    sounds.onMakeTipsSound("one", [] { FAIL(); });
    sounds.onStopTipsSound();
    EXPECT_TRUE(sounds._tgSoundIn());
    // The second tip starts inside the first one's end callback, so ending the first must not stop
    // or clear the new one.
    sounds.onMakeTipsSound("one", [&] { sounds.onMakeTipsSound("two", count()); });
    tick(wholeSound);
    EXPECT_THAT(playing(), ElementsAre("two"));
    tick(wholeSound);
    EXPECT_EQ(_calls, 1);
    sounds.onStopTipsSound();
    sounds.onContinueTipsSound();
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(SoundTest, ClicksOverlapAndOutliveTheirPlayerWithoutCallingBack) {
    {
        SoundMain sounds;
        sounds.onPlayBgSound("two");
        sounds.onMakeTipsSound("two");
        sounds.onMakeClickSound("one", count());
        sounds.onMakeClickSound("one", count());
    }
    // The end of the block destroyed the player: music and tip stopped with it, while both clicks
    // play on.
    EXPECT_THAT(playing(), ElementsAre("one", "one"));
    tick(wholeSound);
    EXPECT_EQ(_calls, 0);
}

TEST_F(SoundTest, AControlSoundKeepsItsCallbackUntilItIsCollected) {
    auto lane = std::make_unique<ControlSound>();
    // The 10 is handed to the callback as `amount`. A total of 10 after the three calls below
    // means that it ran once.
    lane->attachAndStartSound(
        "one", [this](int amount) { _calls += amount; }, 10);
    lane->runEndFunImmediately(false);
    lane->continueSound();
    EXPECT_THAT(playing(), IsEmpty());
    lane->runEndFunImmediately();
    lane->gc();
    lane->runEndFunImmediately();
    EXPECT_EQ(_calls, 10);

    // The callback destroys the player that is calling it, so nothing in the player may be touched
    // after the call.
    lane->attachAndStartSound("one", [&] { lane.reset(); });
    tick(wholeSound);
    EXPECT_EQ(lane, nullptr);
}

} // namespace
