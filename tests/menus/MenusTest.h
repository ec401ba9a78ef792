#pragma once

#include "services/Services.h"
#include "support/AppTest.h"
#include "support/ScreenLook.h"

namespace menus {

using engine::Key;
using services::ModuleEvent;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class MenusTest : public support::AppTest {
protected:
    static constexpr const char* music = "ReadCourseMainBgSound";

    static bool muted() { return engine::globalVolume() == 0; }
    std::string sideFrame() { return app.clip("sideFrame").frameLabel(); }

    // The focus is on it, and a child can see that.
    bool marked(const std::string& path) {
        return hasFocus(path) && !app.node(path).filters().empty();
    }

    // How many objects inside it carry a glow.
    static int glows(const engine::Node& node) {
        const auto& filters = node.filters();
        int count = std::ranges::any_of(filters, [](const engine::Filter& filter) {
            return std::holds_alternative<engine::Glow>(filter);
        });
        if (const engine::Container* container = node.asContainer()) {
            for (const engine::NodePtr& child : container->children()) {
                count += glows(*child);
            }
        }
        return count;
    }

    // The ticks until a line starts, and then until it ends.
    std::pair<int, int> whenAndHowLong(const std::string& line) {
        int until = 0;
        bool started = false;
        waitUntil(line, [&] {
            started = started || testing::Value(app.takeSounds(), Contains(line));
            return started || (++until, false);
        });
        int spoken = 0;
        waitUntil("its end", [&] {
            return !testing::Value(app.playingSounds(), Contains(line)) || (++spoken, false);
        });
        return {until, spoken};
    }

    // Under an open quit confirmation, 250 ticks change nothing that shows and start no sound.
    void expectHeldUnderTheQuitConfirmation() {
        ASSERT_TRUE(app.find("confirmation"));
        app.takeSounds();
        const auto look = support::screenLook();
        app.tick(250);
        EXPECT_EQ(support::screenLook(), look);
        EXPECT_THAT(app.takeSounds(), IsEmpty());
    }

    void openParentsZone() {
        tapWhenReady("ParentsZone_btn");
        waitForScene(ModuleEvent::CURRENT_PARENTS_MODULE);
    }
};

} // namespace menus
