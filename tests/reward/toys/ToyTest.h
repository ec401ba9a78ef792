#pragma once

#include "reward/RewardTest.h"
#include "support/ToyPlayer.h"

#include <fmt/core.h>

namespace reward {

// Stands at the toy shelf, with every toy earned.
class ToyTest : public RewardTest {
protected:
    void SetUp() override {
        enterWith(15);
        player.openToyShelf();
        player.dismissPanel();
    }

    // Leaves the toy that is open, if any, and opens one.
    void open(int number) {
        if (toy && toy->scene().onStage()) {
            toy->tap("back_btn");
        }
        toy.emplace(app, player.openToy(number));
    }
    engine::Clip& clip(const std::string& path) { return toy->clip(path); }
    int frame(const std::string& path) { return clip(path).frame(); }
    // The sounds that start while something is done.
    std::vector<std::string> hear(const engine::Callback& doing) {
        app.takeSounds();
        doing();
        return app.takeSounds();
    }
    bool answers(const std::string& path) {
        return !hear([&] { toy->tap(path); }).empty();
    }

    static constexpr const char* click = "$_click_1_sound";
    std::optional<support::ToyPlayer> toy;
};

} // namespace reward
