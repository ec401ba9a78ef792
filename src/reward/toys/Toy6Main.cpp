/*
 * Gives each player a watch of its own, so that several can play at once while a tap on a busy one
 * is ignored.
 */
#include "reward/toys/Toy6Main.h"

namespace reward {

namespace {

constexpr int playerCount = 11;

} // namespace

Toy6Main::Toy6Main(engine::ClipPtr scene) : Toy(std::move(scene)) {
    onAddEvent();
}

void Toy6Main::addPlayListeners() {
    onTapEach("click_mc", playerCount, [this](int player) {
        if (!watch(player).underWay()) {
            playClick();
            watch(player).playOnce(clip("click_mc", player));
        }
    });
}

} // namespace reward
