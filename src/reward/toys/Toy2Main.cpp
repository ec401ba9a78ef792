/*
 * Plays a randomly drawn trick between its two labels, such as "click3" to "back3", and then rests
 * the fish at frame 1.
 */
#include "reward/toys/Toy2Main.h"

namespace reward {

namespace {

constexpr int trickCount = 5;

} // namespace

Toy2Main::Toy2Main(engine::ClipPtr scene) : Toy(std::move(scene)) {
    clip("fish_mc").gotoAndStop(1);
    onAddEvent();
}

void Toy2Main::addPlayListeners() {
    onTap(clip("fish_mc"), [this] { doTrick(); });
}

void Toy2Main::doTrick() {
    // A new watch would cut the running trick short.
    if (watch().underWay()) {
        return;
    }
    playClick();
    const int trick = drawNumber(trickCount);
    engine::Clip& fish = clip("fish_mc");
    fish.clip("mc").stop();
    fish.gotoAndStop(numbered("click", trick));
    watch().playToLabel(fish, numbered("back", trick), [&fish] { fish.gotoAndStop(1); });
}

} // namespace reward
