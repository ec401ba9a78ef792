/*
 * Checks two things that lie around the screens themselves, the labels of the side frame and the
 * loading indicator.
 */
#include "menus/MenusTest.h"

namespace menus {
namespace {

using FrameContentTest = MenusTest;

TEST_F(FrameContentTest, TheSideFrameHasEveryLabelThatAScreenAsksFor) {
    const std::pair<std::string, std::vector<std::string>> areas[] = {
        {ModuleEvent::CURRENT_PICBOOKS_MODULE, {"", "_game"}},
        {ModuleEvent::CURRENT_LEARN_MODULE, {"", "1"}},
        {ModuleEvent::CURRENT_GAME_MODULE, {"", "_game", "_com"}},
        {ModuleEvent::CURRENT_WORD_MODULE, {""}},
        {ModuleEvent::CURRENT_EXAMINATION_MODULE, {""}},
        {ModuleEvent::CURRENT_REWARD_MODULE, {"", "1", "2", "_game"}}};
    for (const auto& [state, suffixes] : areas) {
        for (const std::string& suffix : suffixes) {
            // A label is the state's name with a suffix, and the empty suffix stands for the bare
            // name. The failed label is printed, since one assertion serves them all.
            EXPECT_TRUE(app.clip("sideFrame").hasLabel(state + suffix)) << state << suffix;
        }
    }
}

TEST_F(FrameContentTest, TheLoadingIndicatorShowsOnlyForASlowLoadAndStopsNoTap) {
    goToCourseMenu();
    services::accessor().get_fun_loadingShow();
    app.tick(3);
    // The indicator exists from the start but has no width for the first ticks, so a quick load
    // never flashes it.
    EXPECT_EQ(app.node("loading_mc").width(), 0);
    app.tick(25);
    EXPECT_GT(app.node("loading_mc").width(), 100);
    // The tap lands in the middle of the stage and must reach the course tile beneath the
    // indicator.
    app.tap(engine::Point{512, 384});
    EXPECT_EQ(app.state(), ModuleEvent::CURRENT_PICBOOKS_MODULE);
}

} // namespace
} // namespace menus
