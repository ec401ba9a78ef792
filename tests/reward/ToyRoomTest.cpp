/*
 * Tests the room where taps on action buttons and body spots make the mascot perform. It has a
 * normal and a super form, each with its own panel, idle label and performances, and the tests
 * read the current label to see what is played. They also cover which course unlocks which action,
 * and how panel slides and changes of form go through pauses and interruptions.
 */
#include "RewardTest.h"

namespace reward {
namespace {

using testing::ElementsAre;

class ToyRoomTest : public RewardTest {
protected:
    // Taps a control, and expects the mascot to play `label` aloud and come to rest in `idle`.
    void expectPerformance(const std::string& control, const std::string& label,
                           const std::string& idle) {
        SCOPED_TRACE(label);
        // Sounds are gathered twice, for the tap itself and for the time until the mascot rests.
        // The click is one of them, so a total above 1 means that the performance was heard too.
        std::vector<std::string> sounds = soundsOfTap(control);
        EXPECT_EQ(player.mascotLabel(), label);
        EXPECT_EQ(app.clip("mc").frame(), 2);
        player.waitForIdle();
        EXPECT_EQ(player.mascotLabel(), idle);
        EXPECT_GT(sounds.size() + app.takeSounds().size(), 1U) << "more than the click";
    }
};

TEST_F(ToyRoomTest, EveryActionAndBodySpotPlaysItsLabelAndEndsInTheFormsIdle) {
    // The order counts: the first label belongs to action_mc1, the second to action_mc2, and so on
    // to 13 here and to 6 in the super list.
    const std::vector<std::string> normal{"吃东西", "打水枪", "玩球", "打篮球", "影分身",
                                          "吹气球", "自拍",   "吉他", "草裙舞", "手摇铃",
                                          "顶蘑菇", "魔术帽", "举重"};
    const std::vector<std::string> super{"激光砍", "打沙包", "双截棍", "飞镖", "耍棍", "射箭"};
    // All 15 courses are needed, or some actions would be locked and only say so.
    enterWith(15);
    for (const bool isSuper : {false, true}) {
        player.showActions(isSuper);
        const std::string idle = isSuper ? "超人" : "小栎";
        const std::string panel = isSuper ? "superAction_mc" : "normalAction_mc";
        int number = 1;
        for (const std::string& label : isSuper ? super : normal) {
            expectPerformance(panel + "/action_mc" + std::to_string(number++), label, idle);
        }
        // The body spots are numbered 90 to 95 in the order of the list below.
        number = 90;
        for (const char* spot : {"点头", "点身体", "点左手", "点右手", "点左脚", "点右脚"}) {
            // The super form has labels of its own that begin with its idle label: 点头 becomes
            // 超人点头.
            expectPerformance("bodyAction_mc" + std::to_string(number++),
                              (isSuper ? idle : "") + spot, idle);
        }
        // The spots move with the form, so that they stay on the figure.
        EXPECT_EQ(app.node("bodyAction_mc91").y(), isSuper ? 500 : 520);
    }
}

TEST_F(ToyRoomTest, EachCourseUnlocksAndBadgesItsOwnAction) {
    unsigned course = 0;
    // Entry n is the action that course n unlocks, and each third course goes to the super panel:
    // course 1 gives normal 4, course 2 normal 5, course 3 super 2 and course 15 super 6. An
    // action that is not listed, such as normal 1, needs no course.
    for (const int action : {4, 5, 2, 6, 7, 3, 8, 9, 4, 10, 11, 5, 12, 13, 6}) {
        const std::string panel = ++course % 3 == 0 ? "superAction_mc" : "normalAction_mc";
        const std::string control = panel + "/action_mc" + std::to_string(action);
        // Entering with one course fewer proves that this course, and no earlier one, opens the
        // action.
        enterWith(course - 1);
        EXPECT_TRUE(isGrey(control)) << control;
        player.leave();
        enterWith(course);
        EXPECT_FALSE(isGrey(control)) << control;
        EXPECT_TRUE(app.shown(panel + "/new_mc" + std::to_string(action))) << control;
        player.leave();
    }
}

TEST_F(ToyRoomTest, ALockedActionOnlySaysSoAndAnOpenOneCutsOffTheLast) {
    enterWith(2);
    player.showActions(false);
    EXPECT_FALSE(app.shown("newNormal_mc"));
    EXPECT_THAT(soundsOfTap("normalAction_mc/action_mc6"), ElementsAre("$haveNoActionSound"));
    // The mascot stays idle: a locked action only speaks.
    EXPECT_EQ(player.mascotLabel(), "小栎");

    app.tap("normalAction_mc/action_mc5");
    EXPECT_FALSE(app.shown("normalAction_mc/new_mc5"));
    // The next tap comes in mid-performance and takes over at once, without waiting for the idle
    // label.
    app.tick(20);
    app.tap("normalAction_mc/action_mc1");
    EXPECT_EQ(player.mascotLabel(), "吃东西");
}

TEST_F(ToyRoomTest, APanelButtonChangesTheFormAndTogglesItsPanel) {
    enterWith(1);
    player.dismissPanel();
    const double home = app.node("superAction_mc").x();
    app.tap("super_mc");
    EXPECT_EQ(player.mascotLabel(), "变身超人");
    // No other change of form may begin while this one plays.
    EXPECT_FALSE(app.canTap("normal_mc"));
    // The second press on the same button puts the panel away but leaves the mascot in the super
    // form.
    tapWhenReady("super_mc");
    EXPECT_EQ(app.node("superAction_mc").x(), home);
    EXPECT_EQ(player.mascotLabel(), "超人");

    player.showActions(true);
    app.tap("normal_mc");
    // The old form's panel goes at once, while the new one is at its open place, x 0, when the
    // mascot is back at rest.
    EXPECT_EQ(app.node("superAction_mc").x(), home);
    EXPECT_EQ(player.mascotLabel(), "变回小栎");
    player.waitForIdle();
    EXPECT_EQ(app.node("normalAction_mc").x(), 0);
    EXPECT_EQ(app.node("bodyAction_mc95").y(), 605);
}

TEST_F(ToyRoomTest, APauseFreezesSlideAndTransformAndTheResumeFinishesBoth) {
    enterWith(1);
    player.dismissPanel();
    app.tap("super_mc");
    app.tick(5);
    app.deactivate();
    // Both are read in mid-course, so the values after 100 paused ticks must match them exactly.
    const double x = app.node("superAction_mc").x();
    const int frame = app.clip("mc").frame();
    app.tick(100);
    EXPECT_EQ(app.node("superAction_mc").x(), x);
    EXPECT_EQ(app.clip("mc").frame(), frame);
    app.activate();
    player.waitForIdle();
    EXPECT_EQ(app.node("superAction_mc").x(), 0);
    EXPECT_EQ(player.mascotLabel(), "超人");
}

TEST_F(ToyRoomTest, APanelThatIsPutAwayInMidSlideStaysAway) {
    enterWith(1);
    player.dismissPanel();
    const double home = app.node("normalAction_mc").x();
    app.tap("normal_mc");
    app.tick(3);
    app.deactivate();
    app.activate();
    // The resume has set the slide going again. Pressing the other button must cancel it, or it
    // would carry the panel on to its open place.
    app.tap("super_mc");
    player.waitForIdle();
    EXPECT_EQ(app.node("normalAction_mc").x(), home);
}

} // namespace
} // namespace reward
