#include "reward/toys/Toy10Main.h"

namespace reward {

namespace {

constexpr int lineCount = 3;
constexpr int actionCount = 4;

} // namespace

Toy10Main::Toy10Main(engine::ClipPtr scene) : Toy(std::move(scene)) {
    onAddEvent();
}

void Toy10Main::addPlayListeners() {
    onTapEach("line_btn", lineCount, [this](int line) { showLine(line); });
    onTapEach("click_mc", actionCount, [this](int action) { act(action); });
}

// Here and in `act`, going by frame 1 makes a second press of one button start afresh.
void Toy10Main::showLine(int line) {
    playClick();
    clip("line_mc").gotoAndStop(1);
    clip("line_mc").gotoAndStop(line + 1);
}

void Toy10Main::act(int action) {
    playClick();
    engine::Clip& npc = clip("npc_mc");
    npc.gotoAndStop(1);
    npc.gotoAndStop(numbered("action", action));
    watch().playToEnd(npc.clip("mc"), [&npc] { npc.gotoAndStop(1); });
}

} // namespace reward
