/*
 * Checks the frame around a lesson: its menu window, its return confirmation and the way each
 * holds the lesson still. The fixture starts course 1 in its constructor, so a test begins while
 * the first part may still be loading. A muted volume serves as the sign of a pause, and the key
 * lists and targets show who takes input. Two tests switch the keyboard off first, as a lesson
 * may, to show that the window and the confirmation take keys regardless.
 */
#include "menus/MenusTest.h"

namespace menus {
namespace {

using services::keys;
using support::CoursePart;

class MenuFrameTest : public MenusTest {
protected:
    MenuFrameTest() { startCourse(1); }

    void openWindow() {
        tapWhenReady("menuFrame/menu_btn");
        // The window is ready when its close button answers; acting earlier would meet it still on
        // its way in.
        waitUntil("the window", [&] { return app.canTap("menuWindow_mc/close_btn"); });
    }
};

TEST_F(MenuFrameTest, TheWindowHoldsThePauseAndTakesKeysThatALessonHasSwitchedOff) {
    app.tick(10);
    keys().setKeyboardEnabled(false);
    openWindow();
    EXPECT_TRUE(marked("menuWindow_mc/picbook_mc"));
    EXPECT_THAT(app.targets(), testing::SizeIs(4));
    app.key(Key::Back);
    EXPECT_FALSE(app.find("confirmation"));
    // Coming back to the application must not end the pause that the window itself holds, so the
    // sound stays off.
    app.deactivate();
    app.activate();
    EXPECT_TRUE(muted());

    activateByKeys("menuWindow_mc/close_btn");
    EXPECT_FALSE(muted());
    waitUntil("the frame's buttons", [&] { return app.canTap("menuFrame/return_btn"); });
    EXPECT_FALSE(app.shown("menuWindow_mc"));
    EXPECT_EQ(app.state(), ModuleEvent::CURRENT_PICBOOKS_MODULE);
}

TEST_F(MenuFrameTest, TheWindowLeadsToEachPartAndOnlyTheBackKeyLeavesTheGame) {
    // The game comes last because it hides the menu button, and the next part could not then be
    // opened through the window.
    for (const CoursePart part :
         {CoursePart::Classroom, CoursePart::PictureBook, CoursePart::Game}) {
        openCoursePart(part);
        EXPECT_FALSE(muted());
        EXPECT_EQ(app.shown("menuFrame/menu_btn"), part != CoursePart::Game);
        EXPECT_EQ(app.shown("menuFrame/return_btn"), part != CoursePart::Game);
    }
    leaveCourse();
    EXPECT_FALSE(muted());
    EXPECT_FALSE(app.find("menuFrame"));
    EXPECT_THAT(keys().listNames(), ElementsAre("SecondaryUIClass"));
}

TEST_F(MenuFrameTest, TheReturnConfirmationTakesKeysThatAreOffAndTheMenuStartsWithThemOn) {
    app.tick(10);
    keys().setKeyboardEnabled(false);
    app.key(Key::Back);
    EXPECT_TRUE(muted());
    EXPECT_THAT(app.targets(), testing::SizeIs(2));
    activateByKeys("no_btn");
    EXPECT_FALSE(muted());
    EXPECT_FALSE(app.shown("pembrook_mc"));

    app.tap("menuFrame/return_btn");
    EXPECT_TRUE(marked("yes_btn"));
    app.key(Key::Enter);
    waitForCourseMenu();
    // The test never switches the keyboard back on, so a moving focus shows that the menu did.
    app.key(Key::Right);
    EXPECT_TRUE(marked("course_1_mcs"));
}

// The frames of the clips inside it.
std::vector<int> frames(const engine::Node& node) {
    std::vector<int> all;
    if (const auto* clip = dynamic_cast<const engine::Clip*>(&node)) {
        // Lists a clip's own frame before those of its children, depth first. Two lists from an
        // unchanged tree are therefore equal exactly when no clip in it stands on a different
        // frame.
        all.push_back(clip->frame());
    }
    if (const engine::Container* container = node.asContainer()) {
        for (const engine::NodePtr& child : container->children()) {
            std::ranges::copy(frames(*child), std::back_inserter(all));
        }
    }
    return all;
}

TEST_F(MenuFrameTest, WhatPlaysOnTheTopLayersHoldsButTheConfirmationThatPausesPlaysOn) {
    app.tick(10);
    std::vector<engine::ClipPtr> clips;
    for (engine::Container* layer : {&services::mainClass().get_atTheTopContainer_mc(),
                                     &services::mainClass().get_promptContainer_mc()}) {
        clips.push_back(engine::Clip::create("reel"));
        // The clip is nested inside another, so the pause has to reach the children of a layer's
        // clips as well.
        clips.back()->add(engine::createClip("$_loading_MC"));
        layer->add(clips.back());
    }
    app.tap("menuFrame/return_btn");
    app.tick(2);
    const std::vector<int> asked = frames(app.node("confirmation"));
    const std::vector<int> held = frames(*clips[0]);
    app.tick(5);
    EXPECT_EQ(frames(*clips[0]), held);
    // Both reels are built alike and added together, so they run in step and one list serves for
    // both layers.
    EXPECT_EQ(frames(*clips[1]), held);
    EXPECT_NE(frames(app.node("confirmation")), asked);

    activateByKeys("no_btn");
    app.tick(1);
    EXPECT_NE(frames(*clips[0]), held);
}

TEST_F(MenuFrameTest, LeavingWhileThePartStillLoadsLeavesNothingOfIt) {
    // Leaves at once, without letting a tick pass first, so that the part is caught while it
    // loads.
    app.key(Key::Back);
    app.key(Key::Enter);
    waitForCourseMenu();
    // Gives a late load time to finish; whatever it then added would show in the checks below.
    app.tick(300);
    EXPECT_EQ(sideFrame(), ModuleEvent::CURRENT_SECONDARYUI_MODULE);
    EXPECT_FALSE(app.find("stillPicture"));
    EXPECT_FALSE(app.find("loading_mc"));
    EXPECT_THAT(app.playingSounds(), ElementsAre(music));
    EXPECT_THAT(app.targets(), testing::SizeIs(7));
}

} // namespace
} // namespace menus
