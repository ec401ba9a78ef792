/*
 * Runs the parts of a toy's life that do not depend on its game. The constructor hooks up the back
 * button and starts the hint, but leaves the play listeners alone: a virtual call from there would
 * not reach the derived class, so derived constructors switch them on. Leaving stops the game,
 * drops the watches and listeners, and only then sends "return".
 */
#include "reward/toys/Toy.h"

#include "services/random/Chance.h"
#include "services/shell/GetMainClassObject.h"

namespace reward {

Toy::Toy(engine::ClipPtr scene) : _gameMc(std::move(scene)) {
    _back = clip("back_btn").onClick([this] { onGetBackEvent(); });
    startGuide();
}

void Toy::onAddEvent(bool add) {
    // Clearing first means that switching on twice does not leave two sets of listeners.
    _toAddEvent.onDeleAll();
    if (add) {
        addPlayListeners();
    }
}

void Toy::listen(engine::Node& target, engine::PointerPhase phase, engine::Callback handler) {
    _toAddEvent.onAdd(target, phase, std::move(handler));
}

void Toy::onTap(engine::Node& target, engine::Callback handler) {
    listen(target, engine::PointerPhase::Click, std::move(handler));
}

void Toy::onTapEach(std::string_view stem, int count, const std::function<void(int)>& handler) {
    for (int number = 1; number <= count; ++number) {
        onTap(clip(stem, number), [handler, number] { handler(number); });
    }
}

ClipWatch& Toy::watch(int index) {
    // The first use of an index makes its watch. Map entries stay put, which a running watch
    // needs, as its callback holds its address.
    return _toFrame[index];
}

engine::Clip& Toy::clip(std::string_view stem, int number) const {
    return clip(numbered(stem, number));
}

void Toy::playClick() {
    playClick(services::clickSound);
}

std::string Toy::numbered(std::string_view stem, int number) {
    return std::string(stem) + std::to_string(number);
}

int Toy::drawNumber(int count) {
    return static_cast<int>(services::randomIndex(static_cast<std::size_t>(count))) + 1;
}

// The hint gives way to the first touch, so that it never talks over the toy.
void Toy::startGuide() {
    _guide.playToEnd(clip("guide_mc"), [this] { endGuide(); });
    _guideDismissal = _gameMc->onPress([this] { endGuide(); });
}

void Toy::endGuide() {
    _guideDismissal = {};
    _guide.cancel();
    engine::Clip& guide = clip("guide_mc");
    guide.gotoAndStop(guide.frameCount());
}

void Toy::onGetBackEvent() {
    playClick();
    onStopGame();
    onDeleThis();
    const engine::ClipPtr root = _gameMc; // the listener may destroy this toy
    root->send("return");
}

void Toy::onDeleThis() {
    _guide.cancel();
    _toFrame.clear();
    _toAddEvent.onDeleAll();
    _back = {};
}

} // namespace reward
