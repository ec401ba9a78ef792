/*
 * Runs the application over scene files written for the test, and checks what becomes of a load
 * when it is unloaded, overtaken or fails. Ticks let a load go forward, so two requests without a
 * tick between them overlap.
 */
#include "ServicesTest.h"
#include "app/Application.h"

using namespace services;

namespace {

// The app, held at a logo that never ends.
class LoadingTest : public support::ServicesTest {
protected:
    LoadingTest() {
        // Has to be written before the application starts. The stop at frame 2 of 9 keeps the logo
        // from reaching its end.
        writeClip("swfs/publicResource/LogoAnimation.scene", R"("frames":9,"stops":[2])");
        _application.emplace();
        tick();
    }

    static std::size_t indicators() {
        return accessor().get_mc_inTheMiddleContainer().children().size();
    }

    std::optional<app::Application> _application;
};

TEST_F(LoadingTest, AnUnloadFunctionActsOnItsOwnFileOnce) {
    LoadSwf loader;
    std::vector<engine::ClipPtr> roots;
    std::vector<engine::Callback> unloads;
    for (int file = 0; file < 2; ++file) {
        loader.SwfLoadHandler("reel.scene", [&](auto root, auto unload) {
            roots.push_back(root);
            unloads.push_back(unload);
        });
        tick(3);
    }
    EXPECT_TRUE(roots.at(0)->onStage());
    unloads[0]();
    // A repeated call must not fall on the second file, which came from the same loader.
    unloads[0]();
    EXPECT_FALSE(roots[0]->onStage());
    EXPECT_TRUE(roots.at(1)->onStage());
    EXPECT_EQ(roots[1]->frame(), 1);
}

TEST_F(LoadingTest, ASwitchAbandonsTheLoadUnderWayAndAFailedLoadKeepsTheIndicator) {
    writeClip(coursePath(1, "ExpandInterface"), R"("frames":9)");
    // No tick follows, so this load is still under way when the next request replaces it, and
    // course 0 does not count as completed.
    mainClass().SecondarySelectTypeFun(ModuleEvent::CURRENT_EXPAND_MODULE);
    mainClass().MainSelectTypeFun(MenuType::parentsZone);
    tick(20);
    EXPECT_FALSE(progress().get_openCourseArr()[0].completed);
    EXPECT_EQ(_application->state(), ModuleEvent::CURRENT_PARENTS_MODULE);
    EXPECT_EQ(indicators(), 1U);
    EXPECT_NE(accessor().get_mc_theUnderlyingContainer().find("stillPicture"), nullptr);
    EXPECT_THAT(std::exchange(_faults, {}),
                testing::ElementsAre(testing::HasSubstr("PatriarchDistrict")));
}

TEST_F(LoadingTest, ARemoveFunctionMayReplaceItself) {
    // The replacement is set while this function runs, and `step` is read after that, so the
    // running function must be kept alive. The three calls add 10, 1 and 1.
    mainClass().new_prevRemoveFun([this, step = std::make_shared<int>(10)] {
        mainClass().new_prevRemoveFun(count());
        _calls += *step;
    });
    accessor().get_fun_removePrev();
    accessor().get_fun_removePrev();
    accessor().get_fun_removePrev();
    EXPECT_EQ(_calls, 12);
}

} // namespace
