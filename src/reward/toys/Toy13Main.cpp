/*
 * Lets the child turn two hands that move independently. A press picks the hand and connects
 * `turnHand`; a release drops that connection and checks the time. The play listeners are off
 * while the bird is out, which includes the start: the constructor calls the bird, and its return
 * switches them on.
 */
#include "reward/toys/Toy13Main.h"

#include "engine/core/Clock.h"
#include "engine/display/Stage.h"
#include "services/shell/PauseScope.h"

#include <cmath>
#include <numbers>

namespace reward {

namespace {

constexpr double degreesPerHour = 30;
constexpr double tolerance = 2; // degrees

} // namespace

Toy13Main::Toy13Main(engine::ClipPtr scene) : Toy(std::move(scene)) {
    callBird();
}

void Toy13Main::addPlayListeners() {
    listen(clip("hour_mc"), engine::PointerPhase::Press, [this] { takeHourHand(); });
    listen(clip("minute_mc"), engine::PointerPhase::Press, [this] { takeMinuteHand(); });
    for (const char* name : {"visi_mc", "hour_mc", "minute_mc"}) {
        listen(clip(name), engine::PointerPhase::Release, [this] { letGo(); });
    }
}

void Toy13Main::takeHourHand() {
    _rotationMc = &clip("hour_mc");
    _turning = services::onTick([this] { turnHand(); });
}

// It waits for the pointer to move, so a mere tap leaves it where it stands.
void Toy13Main::takeMinuteHand() {
    playClick();
    _rotationMc = &clip("minute_mc");
    _turning = scene().onMove([this] { turnHand(); });
}

void Toy13Main::turnHand() {
    const engine::Point reach =
        scene().fromStage(engine::stage().pointer()) - _rotationMc->position();
    const double degrees = std::atan2(reach.y, reach.x) * 180 / std::numbers::pi;
    // `atan2` gives 0 to the right, while a hand at rotation 0 points up, hence the 90: a pointer
    // straight below gives 90 and turns the hand to 180.
    _rotationMc->setRotation(std::trunc(degrees) + 90);
}

void Toy13Main::letGo() {
    playClick();
    _turning = {};
    if (std::exchange(_rotationMc, nullptr) && showsFullHour()) {
        callBird();
    }
}

bool Toy13Main::showsFullHour() const {
    const double hour = std::trunc(clip("hour_mc").rotation());
    // `remainder` measures from the nearest multiple: 88 gives -2 and passes, 93 gives 3 and
    // fails.
    return std::abs(std::remainder(hour, degreesPerHour)) <= tolerance &&
           std::abs(clip("minute_mc").rotation()) <= tolerance;
}

void Toy13Main::callBird() {
    onAddEvent(false);
    watch().playOnce(clip("bird_mc"), [this] { onAddEvent(); });
}

} // namespace reward
