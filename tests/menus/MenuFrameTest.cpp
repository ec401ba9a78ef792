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
    app.key(Key::Right);
    EXPECT_TRUE(marked("course_1_mcs"));
}

TEST_F(MenuFrameTest, LeavingWhileThePartStillLoadsLeavesNothingOfIt) {
    app.key(Key::Back);
    app.key(Key::Enter);
    waitForCourseMenu();
    app.tick(300);
    EXPECT_EQ(sideFrame(), ModuleEvent::CURRENT_SECONDARYUI_MODULE);
    EXPECT_FALSE(app.find("stillPicture"));
    EXPECT_FALSE(app.find("loading_mc"));
    EXPECT_THAT(app.playingSounds(), ElementsAre(music));
    EXPECT_THAT(app.targets(), testing::SizeIs(7));
}

} // namespace
} // namespace menus
