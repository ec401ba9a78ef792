/*
 * Each tap runs a chain of two animations on one watch: the button's own in `get_mc`, then the
 * plant's next stage. The play listeners go off at the tap and come back when the chain ends, so
 * taps in between do nothing.
 */
#include "reward/toys/Toy1Main.h"

#include <fmt/core.h>

namespace reward {

namespace {

constexpr int plantCount = 3;
constexpr int buttonCount = 3;
constexpr int lastStage = 3;

} // namespace

Toy1Main::Toy1Main(engine::ClipPtr scene)
    : Toy(std::move(scene)), _growNum(drawNumber(plantCount)) {
    clip("get_mc").gotoAndStop(1);
    clip("grow_mc").gotoAndStop(numbered("wait", _growNum));
    onAddEvent();
}

void Toy1Main::addPlayListeners() {
    onTapEach("click_btn", buttonCount, [this](int button) { tend(button); });
}

void Toy1Main::tend(int button) {
    playClick();
    const std::string label = numbered("get", button);
    clip("get_mc").gotoAndStop(label);
    watch().playToLabel(clip("get_mc"), label + "_end", [this] { grow(); });
    onAddEvent(false);
}

void Toy1Main::grow() {
    clip("get_mc").gotoAndStop(1);
    engine::Clip& plant = clip("grow_mc");
    // With plant 2, the first growth runs from "growUp2_0" to "growUp2_1". After the third,
    // further taps just leave it at "growUp2_3".
    plant.gotoAndStop(stageLabel());
    if (_growUpNum == lastStage) {
        onAddEvent();
        return;
    }
    ++_growUpNum;
    watch().playToLabel(plant, stageLabel(), [this] { onAddEvent(); });
}

std::string Toy1Main::stageLabel() const {
    return fmt::format("growUp{}_{}", _growNum, _growUpNum);
}

engine::Clip* Toy1Main::blossom() const {
    const bool grown = _growUpNum == lastStage && clip("grow_mc").frameLabel() == stageLabel();
    return grown ? &clip("grow_mc/mc") : nullptr;
}

} // namespace reward
