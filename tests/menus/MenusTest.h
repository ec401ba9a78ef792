#pragma once

#include "services/Services.h"
#include "support/AppTest.h"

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

    void openParentsZone() {
        tapWhenReady("ParentsZone_btn");
        waitForScene(ModuleEvent::CURRENT_PARENTS_MODULE);
    }
};

} // namespace menus
