/*
 * Moves one part of a figure a frame on with each tap, and from its last frame back to 1. Button 2
 * turns part 2 of its own figure.
 */
#include "reward/toys/Toy4Main.h"

namespace reward {

namespace {

constexpr int partCount = 3;

} // namespace

Toy4Main::Toy4Main(engine::ClipPtr scene) : Toy(std::move(scene)) {
    onAddEvent();
}

void Toy4Main::addPlayListeners() {
    onTapEach("click_boy", partCount, [this](int part) { turn(clip("boy_mc", part)); });
    onTapEach("click_girl", partCount, [this](int part) { turn(clip("girl_mc", part)); });
}

void Toy4Main::turn(engine::Clip& part) {
    playClick();
    part.gotoAndStop(part.atLastFrame() ? 1 : part.frame() + 1);
}

} // namespace reward
