/*
 * Gives the screens and windows their shared parts: adding a skin, wiring a button, speaking on a
 * sound lane and showing a number.
 */
#include "examination/common/View.h"

#include "examination/common/ExaminationDispather.h"

#include <fmt/core.h>

namespace examination {

View::View(std::string name) {
    setName(std::move(name));
    setTouchable(false);
}

engine::Clip& View::addSkin(std::string_view symbol) {
    const engine::ClipPtr skin = engine::createClip(symbol);
    skin->setTouchable(false);
    add(skin);
    return *skin;
}

void View::onTouch(engine::Node& button, engine::Callback action) {
    _listeners += button.onClick([action = std::move(action)] {
        ExaminationDispather::soundPublicClickEffect();
        action();
    });
}

void speak(services::ControlSound& lane, std::string_view symbol, engine::Callback onEnd) {
    lane.runEndFunImmediately(false);
    lane.attachAndStartSound(symbol, std::move(onEnd));
}

void showDigits(const engine::Clip& display, unsigned value) {
    const auto name = [](int place) { return fmt::format("num{}_mc", place); };
    // Takes digits from the units upwards and shows digit d on frame d + 1: 30 puts num0_mc on
    // frame 1 and num1_mc on frame 4. Digits beyond the last clip are dropped.
    for (int place = 0; display.find(name(place)); ++place, value /= 10) {
        display.clip(name(place)).gotoAndStop(static_cast<int>(value % 10) + 1);
    }
}

} // namespace examination
