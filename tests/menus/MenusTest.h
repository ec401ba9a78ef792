#pragma once

#include "services/Services.h"
#include "support/AppTest.h"
#include "support/ScreenLook.h"

#include <array>
#include <functional>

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

    // When, and for how long, a line is heard in two runs from a start: one straight through, and
    // one in which back opens the quit confirmation at the end of `reach`, the screen is held under
    // it once `arrive` is done, and "no" closes it.
    std::array<std::pair<int, int>, 2> heardWithAndWithoutTheQuitConfirmation(
        const std::string& line, const std::function<void()>& reach,
        const std::function<void()>& arrive, const std::function<void()>& whileAsked) {
        std::array<std::pair<int, int>, 2> heard;
        for (const bool asked : {false, true}) {
            SCOPED_TRACE(asked);
            app.restart();
            reach();
            if (asked) {
                app.key(Key::Back);
            }
            arrive();
            if (asked) {
                expectHeldUnderTheQuitConfirmation();
                whileAsked();
                app.tap("no_btn");
            }
            heard.at(asked ? 1 : 0) = whenAndHowLong(line);
        }
        return heard;
    }

    void openParentsZone() {
        tapWhenReady("ParentsZone_btn");
        waitForScene(ModuleEvent::CURRENT_PARENTS_MODULE);
    }
};

} // namespace menus
