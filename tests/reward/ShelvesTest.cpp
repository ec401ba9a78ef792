/*
 * Tests the story and toy shelves and what opens from them. Stories are narrated clips that
 * silence the music and close themselves; toys are scenes with their own way back. The tests cover
 * locked items, freeing of closed toys, and pauses that fall into a load or into play.
 */
#include "RewardTest.h"

namespace reward {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr const char* mainMusic = "ReadCourseMainBgSound";

class StoryShelfTest : public RewardTest {
protected:
    void openShelfWith(unsigned courses) {
        enterWith(courses);
        player.openStoryShelf();
    }
};

TEST_F(StoryShelfTest, EveryStoryIsNarratedWithoutTheMusicAndClosesItself) {
    openShelfWith(15);
    for (int number = 1; number <= 15; ++number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(app.clip("story_mc" + std::to_string(number)).frame(), number);
        const engine::ClipPtr story = player.openStory(number);
        // The dot closes the number; without it "Story1" would also be found in Story10 to
        // Story15.
        EXPECT_THAT(story->symbol(), testing::HasSubstr("Story" + std::to_string(number) + "."));
        EXPECT_THAT(app.playingSounds(), Not(Contains(mainMusic)));
        // Emptied once the story is open, so that the count below is of its narration.
        app.takeSounds();
        player.waitForStoryEnd();
        EXPECT_TRUE(story->atLastFrame());
        EXPECT_GE(app.takeSounds().size(), 8U);
        EXPECT_THAT(app.playingSounds(), ElementsAre(mainMusic));
    }
}

TEST_F(StoryShelfTest, ALockedStoryIsGreyAndSaysSo) {
    openShelfWith(1);
    EXPECT_FALSE(isGrey("story_mc1"));
    EXPECT_TRUE(isGrey("story_mc2"));
    EXPECT_THAT(soundsOfTap("story_mc2"), ElementsAre("$haveNoStorySound"));
    app.tick(5);
    EXPECT_FALSE(app.shown("addMc"));
}

TEST_F(StoryShelfTest, StopHaltsPictureAndVoiceAndPlayGoesOnWithBoth) {
    openShelfWith(1);
    const engine::ClipPtr story = player.openStory(1);
    app.tick(25);
    const std::vector<std::string> voice = app.playingSounds();
    // Must stop the test if it fails, as voice.front() is read further down.
    ASSERT_EQ(voice.size(), 1U);
    EXPECT_FALSE(app.canTap("story_mc1"));

    app.tap("addMc/stop_btn");
    const int frame = story->frame();
    app.tick(100);
    EXPECT_EQ(story->frame(), frame);
    EXPECT_THAT(app.playingSounds(), IsEmpty());

    app.tap("addMc/play_btn");
    app.tick(2);
    // Two ticks give exactly two frames, so the story goes on from where it stood and neither
    // restarts nor skips.
    EXPECT_EQ(story->frame(), frame + 2);
    EXPECT_THAT(app.playingSounds(), Contains(voice.front()));

    app.tap("addMc/stop_btn");
    // The story is left while stopped. That state must not pass to the next one, whose stop button
    // has to be there again.
    app.tap("addMc/back_btn");
    EXPECT_FALSE(story->onStage());
    player.openStory(1);
    EXPECT_TRUE(app.canTap("addMc/stop_btn")) << "the next story starts afresh";
}

TEST_F(StoryShelfTest, AStoryThatArrivesDuringAPauseWaitsForTheResume) {
    openShelfWith(1);
    app.tap("story_mc1");
    // The pause falls between the tap and the story's arrival, so the clip is added while the app
    // is paused and must stay on frame 1.
    app.deactivate();
    app.tick(50);
    // The story is the first child of its holder. A cast to a reference throws if it is no clip,
    // so the test fails instead of reading something else.
    const auto& story = dynamic_cast<engine::Clip&>(*app.clip("addMc").children().front());
    EXPECT_EQ(story.frame(), 1);
    app.activate();
    player.waitForStoryEnd();
}

TEST_F(StoryShelfTest, APauseHoldsATipButDoesNotReviveOneThatWasCutShort) {
    openShelfWith(1);
    app.tap("story_mc2");
    app.deactivate();
    app.tick(300);
    app.activate();
    // The tip is still playing after 300 paused ticks, so its time stood still.
    EXPECT_THAT(app.playingSounds(), Contains("$haveNoStorySound"));

    // Opening a story cuts the tip off; the resume must bring back only what the pause itself had
    // stopped.
    player.openStory(1);
    app.deactivate();
    app.activate();
    EXPECT_THAT(app.playingSounds(), Not(Contains("$haveNoStorySound")));
}

using ToyShelfTest = RewardTest;

TEST_F(ToyShelfTest, AnEarnedToyOpensAfreshEachTimeAndLeadsBackToTheShelf) {
    enterWith(2);
    player.openToyShelf();
    EXPECT_TRUE(isGrey("toy_mc3"));
    EXPECT_THAT(soundsOfTap("toy_mc3"), ElementsAre("$haveNoToySound"));
    // Toy 1 comes twice with toy 2 in between, which shows that a closed toy can be built anew.
    for (const int number : {1, 2, 1}) {
        // Held weakly, because a strong pointer here would keep the toy alive and expired() could
        // never become true. Each lock() lasts only for its statement.
        const std::weak_ptr<engine::Clip> toy = player.openToy(number);
        EXPECT_THAT(toy.lock()->symbol(), testing::HasSubstr("Toy" + std::to_string(number) + "."));
        EXPECT_FALSE(app.canTap("toy_mc1"));
        app.tap(toy.lock()->child("back_btn"));
        app.tick(5);
        EXPECT_TRUE(toy.expired());
        EXPECT_TRUE(app.canTap("toy_mc1"));
    }
}

TEST_F(ToyShelfTest, AToyThatArrivesDuringAPauseWaitsAndFollowsLaterPauses) {
    enterWith(13);
    player.openToyShelf();
    app.tap("toy_mc13"); // the clock, which opens with an animation
    // The first round pauses while the toy is still loading, the second while it runs.
    for (int round = 0; round < 2; ++round) {
        app.deactivate();
        app.tick(2);
        const int frame = app.clip("bird_mc").frame();
        app.tick(10);
        EXPECT_EQ(app.clip("bird_mc").frame(), frame);
        app.activate();
        app.tick(3);
        EXPECT_EQ(app.clip("bird_mc").frame(), frame + 3);
    }
}

TEST_F(RewardTest, AWholeVisitLeavesOnlyTheMusicPlaying) {
    markCoursesCompleted(1);
    player.visit(1);
    // Gives a sound that was left behind time to be heard.
    app.tick(250);
    EXPECT_THAT(app.playingSounds(), ElementsAre(mainMusic));
}

} // namespace
} // namespace reward
