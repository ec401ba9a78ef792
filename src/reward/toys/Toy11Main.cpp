/*
 * Gives a tapped worker a randomly drawn job on the one shared watch, so that a new job also ends
 * the one before.
 */
#include "reward/toys/Toy11Main.h"

namespace reward {

namespace {

constexpr int workerCount = 3;
constexpr int jobCount = 3;

} // namespace

Toy11Main::Toy11Main(engine::ClipPtr scene) : Toy(std::move(scene)) {
    onAddEvent();
}

void Toy11Main::addPlayListeners() {
    onTapEach("click_mc", workerCount, [this](int worker) { setToWork(clip("click_mc", worker)); });
}

void Toy11Main::setToWork(engine::Clip& worker) {
    // A worker that has done its job stays away from frame 1, and takes no tap until another's
    // turn sends it back.
    if (worker.frame() != 1) {
        return;
    }
    playClick();
    for (int number = 1; number <= workerCount; ++number) {
        clip("click_mc", number).clip("mc").stop();
        clip("click_mc", number).gotoAndStop(1);
    }
    const int job = drawNumber(jobCount);
    worker.gotoAndStop(numbered("action", job));
    watch().playToLabel(worker, numbered("stop", job));
}

} // namespace reward
