/*
 * Tests how finished courses turn into rewards: which course the panel announces, which marks and
 * badges show, what the stored record holds and what a restart keeps. The tests set up progress or
 * a record, enter the room through the player helper, and then read both the scene and stored().
 * Leaving and entering again, or restarting, shows whether something is announced a second time.
 */
#include "RewardTest.h"
#include "reward/ToyRoomRecord.h"
#include "services/Services.h"

namespace reward {
namespace {

using services::ModuleEvent;
using support::CoursePart;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class RewardModuleTest : public RewardTest {
protected:
    // Starts from all four names and drops the hidden ones, so the result keeps this order. The
    // ElementsAre checks below depend on it.
    std::vector<std::string> marks() {
        std::vector<std::string> shown{"newStory_mc", "newToy_mc", "newNormal_mc", "newSuper_mc"};
        std::erase_if(shown, [&](const std::string& mark) { return !app.shown(mark); });
        return shown;
    }
    // The course on the new-reward panel, or 0 while that is closed.
    int announced() { return app.shown("getNew_mc") ? app.clip("getNew_mc/toy_mc").frame() : 0; }
};

TEST_F(RewardModuleTest, TwoPartsOfACourseEarnNothingAndEveryViewSaysHowToEarn) {
    markPartEntered(1, CoursePart::PictureBook);
    markPartEntered(1, CoursePart::Game);
    player.enter();
    EXPECT_TRUE(app.shown("tips_mc"));
    EXPECT_THAT(app.takeSounds(), Contains("$nullPlaceSound"));
    EXPECT_EQ(announced(), 0);
    EXPECT_THAT(marks(), IsEmpty());
    // With nothing to announce newNum holds 100, which cannot be mistaken for a course, as those
    // run from 1 to 15.
    EXPECT_EQ(stored()["newNum"].asInt(), 100);

    player.openStoryShelf();
    // Taking the sounds also empties the list, so each check hears only the step just before it.
    EXPECT_THAT(app.takeSounds(), Contains("$nullStorySound"));
    EXPECT_FALSE(app.canTap("story_mc1"));
    app.tap("tips_mc/click_btn");
    EXPECT_FALSE(app.shown("tips_mc"));
    player.leaveShelf();
    player.openToyShelf();
    EXPECT_THAT(app.takeSounds(), Contains("$nullToySound"));
    EXPECT_TRUE(isGrey("toy_mc1"));
}

TEST_F(RewardModuleTest, TheHighestNewCourseIsAnnouncedOnceAndAllStayEarnedAfterARestart) {
    enterWith(2);
    EXPECT_THAT(app.takeSounds(), Contains("$newAllSound"));
    // Courses 1 and 2 are both new, but the panel names only the higher one. The badge follows it:
    // course 2 brings normal action 5, while action 4 of course 1 is unlocked without a badge.
    EXPECT_EQ(announced(), 2);
    EXPECT_THAT(marks(), ElementsAre("newStory_mc", "newToy_mc", "newNormal_mc"));
    EXPECT_TRUE(app.shown("normalAction_mc/new_mc5"));
    EXPECT_FALSE(app.shown("normalAction_mc/new_mc4"));

    app.restart();
    player.enter();
    EXPECT_EQ(announced(), 2) << "a panel that was not dismissed comes again";
    // The marks do not come back with the panel; they belong to the visit in which the course was
    // new.
    EXPECT_THAT(marks(), IsEmpty());
    player.dismissPanel();

    app.restart();
    player.enter();
    EXPECT_EQ(announced(), 0);
    EXPECT_FALSE(app.shown("tips_mc"));
    EXPECT_FALSE(isGrey("normalAction_mc/action_mc4"));
    EXPECT_FALSE(isGrey("normalAction_mc/action_mc5"));
    // Action 6 comes with course 4, so two courses leave it grey.
    EXPECT_TRUE(isGrey("normalAction_mc/action_mc6"));
}

// Through the course menu, as a child earns a reward: each part is only entered, in another order.
TEST_F(RewardModuleTest, EnteringTheThreePartsOfACourseEarnsItsToyStoryAndAction) {
    startCourse(1);
    openCoursePart(CoursePart::Game);
    leaveCourse();
    player.enter();
    EXPECT_EQ(announced(), 0) << "the classroom is still to come";
    player.leave();

    // Parts add up over separate visits: the classroom alone completes what the first visit began.
    startCourseAt(1, CoursePart::Classroom);
    leaveCourse();
    player.enter();
    EXPECT_EQ(announced(), 1);
    EXPECT_THAT(marks(), ElementsAre("newStory_mc", "newToy_mc", "newNormal_mc"));
    EXPECT_TRUE(app.shown("normalAction_mc/new_mc4"));
    player.dismissPanel();

    app.restart();
    player.enter();
    EXPECT_EQ(announced(), 0) << "announced once";
    EXPECT_THAT(marks(), IsEmpty());
    EXPECT_FALSE(isGrey("normalAction_mc/action_mc4"));
    EXPECT_TRUE(isGrey("normalAction_mc/action_mc5"));
    player.openStoryShelf();
    EXPECT_FALSE(isGrey("story_mc1"));
    EXPECT_TRUE(isGrey("story_mc2"));
    player.leaveShelf();
    player.openToyShelf();
    EXPECT_FALSE(isGrey("toy_mc1"));
    EXPECT_TRUE(isGrey("toy_mc2"));
}

TEST_F(RewardModuleTest, AThirdCourseMarksTheSuperPanelAndLeavesTheOtherMarkAlone) {
    enterWith(2);
    player.leave();
    enterWith(3);
    // Course 3 is the first whose action lies on the super panel. The normal mark is still there
    // from course 2, because that panel was not opened in between.
    EXPECT_THAT(marks(), ElementsAre("newStory_mc", "newToy_mc", "newNormal_mc", "newSuper_mc"));
    EXPECT_TRUE(app.shown("superAction_mc/new_mc2"));
}

TEST_F(RewardModuleTest, ThePanelsPicturesLeadToTheirShelfAndClearItsMark) {
    enterWith(1);
    EXPECT_THAT(soundsOfTap("getNew_mc/toy_mc"), ElementsAre(services::clickSound));
    waitUntil("the toy shelf", [&] { return app.canTap("toy_mc1"); });
    // The mascot belongs to the room, so its absence shows that the shelf has replaced the room
    // and does not lie over it.
    EXPECT_FALSE(app.find("boy_mc"));
    // A weak pointer does not keep the shelf alive, so it expires only when nothing else owns the
    // shelf any more.
    const std::weak_ptr<engine::Node> shelf = app.node("toy_mc1").parent()->shared();
    player.leaveShelf();
    EXPECT_TRUE(shelf.expired()) << "a dropped view is freed";
    EXPECT_EQ(announced(), 0);
    // Only the toy mark is gone, since only the toy shelf was visited.
    EXPECT_THAT(marks(), ElementsAre("newStory_mc", "newNormal_mc"));
    // Each view that opens adds a date: the module, the room, the shelf, and the room again after
    // the shelf is left, which makes 4.
    EXPECT_EQ(stored()["dateArr"].size(), 4U) << "the module, two rooms and a shelf";
}

TEST_F(RewardModuleTest, NoShelfOpensBeforeTheMascotIsIn) {
    markCoursesCompleted(1);
    openRewardRoom();
    tapWhenReady("getNew_mc/story_mc");
    ASSERT_TRUE(app.shown("boy_mc"));
    app.tick(10);
    // The tap has put the panel away, which clears newAll, but has led nowhere: ten ticks later
    // the room's own button still answers, and the story mark is kept for a real visit.
    EXPECT_TRUE(app.canTap("story_mc"));
    EXPECT_FALSE(stored()["newAll"].asBool());
    EXPECT_TRUE(stored()["newStory"].asBool());
}

TEST_F(RewardModuleTest, RequestsDuringALoadAreIgnored) {
    enterWith(1);
    player.dismissPanel();
    // All three taps come before the first load has ended. Only the first counts, so the story
    // shelf arrives and the back button does not end the module.
    for (const char* button : {"story_mc", "toy_mc", "back_btn"}) {
        app.tap(button);
    }
    app.tick(10);
    EXPECT_EQ(app.state(), ModuleEvent::CURRENT_REWARD_MODULE);
    EXPECT_TRUE(app.canTap("story_mc1"));
    EXPECT_FALSE(app.find("loading_mc"));
}

TEST_F(RewardModuleTest, TheRoomStaysUntilTheCourseMenuIsInAndIsThenFreed) {
    enterWith(1);
    player.dismissPanel();
    const std::weak_ptr<engine::Node> room = app.node("boy_mc").parent()->shared();
    app.tap("back_btn");
    // The room has to stay on stage while the course menu loads, and may go only once that is in.
    EXPECT_TRUE(app.shown("boy_mc"));
    waitForCourseMenu();
    EXPECT_TRUE(room.expired());

    player.enter();
    // Leaves a second time by the module's event and not by the button; both must clear the room
    // away.
    services::mainClass().send(ModuleEvent::QUIT_REWARD_MODULE);
    waitForCourseMenu();
    EXPECT_FALSE(app.find("boy_mc"));
}

TEST_F(RewardModuleTest, FieldsOfTheWrongShapeReadAsTheirDefaults) {
    // Numbers and texts stand where lists and flags belong. newAll is a proper true, but newNum 40
    // names no course, so the panel must stay closed.
    stored() = engine::Value::Map{
        {"dateArr", 7}, {"newNum", 40}, {"newAll", true}, {"toysArr", "all"}, {"newToy", "yes"}};
    player.enter();
    EXPECT_EQ(announced(), 0);
    EXPECT_TRUE(app.shown("tips_mc"));
    EXPECT_TRUE(isGrey("normalAction_mc/action_mc4"));
    // Month and day are written without a leading zero: 2024-3-7 matches the pattern, 2024-03-07
    // does not.
    EXPECT_THAT(stored()["dateArr"][0].asText(),
                testing::MatchesRegex("[0-9]{4}-[1-9][0-9]?-[1-9][0-9]?"));
    // What it held is kept beside it.
    EXPECT_THAT(app.takeFaults(), testing::ElementsAre(testing::HasSubstr("kept as")));
}

TEST_F(RewardModuleTest, ARecordWithoutDatesKeepsWhatItHolds) {
    stored() = engine::Value::Map{{"newNum", 3}, {"newAll", true}, {"stars", 4}};
    player.enter();
    EXPECT_EQ(announced(), 3);
    // Missing fields are filled in, with one toy entry for each of the 15 courses, while stars,
    // which the room does not know, is left as it was.
    EXPECT_EQ(stored()["toysArr"].size(), 15U);
    EXPECT_TRUE(stored()["normalAction12"].isBool());
    EXPECT_EQ(stored()["stars"], 4);
}

// A child whose progress was lost has earned nothing new, and so is told of nothing new.
TEST_F(RewardModuleTest, ToysThatTheProgressNoLongerHoldsAreTakenAwayWithoutAnAnnouncement) {
    enterWith(2);
    player.dismissPanel();
    player.leave();
    app.takeSounds();
    app.runtime().settle(); // else a write still queued would bring the file back
    std::filesystem::remove(std::filesystem::path(app.dataFolder()) /
                            "QuillmereCoursTest55555Data.json");
    app.restart();
    player.enter();
    EXPECT_THAT(app.takeSounds(), testing::Not(Contains("$newAllSound")));
    EXPECT_EQ(announced(), 0);
    EXPECT_THAT(marks(), IsEmpty());
    // The toys are taken out of the record itself and not just greyed on the shelf.
    EXPECT_EQ(stored()["toysArr"], engine::Value::listOf(Earned{}));
}

} // namespace
} // namespace reward
