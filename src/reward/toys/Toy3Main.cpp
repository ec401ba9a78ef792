/*
 * Gives each bird a watch of its own, so that several can sing at once while a tap on one still
 * singing is ignored.
 */
#include "reward/toys/Toy3Main.h"

namespace reward {

namespace {

constexpr int birdCount = 7;

} // namespace

Toy3Main::Toy3Main(engine::ClipPtr scene) : Toy(std::move(scene)) {
    onAddEvent();
}

void Toy3Main::addPlayListeners() {
    onTapEach("click_mc", birdCount, [this](int bird) {
        if (!watch(bird).underWay()) {
            playClick();
            watch(bird).playToFrame(clip("click_mc", bird), 1);
        }
    });
}

} // namespace reward
