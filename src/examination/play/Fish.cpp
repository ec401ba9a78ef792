/*
 * Moves one fish through its phases, one step for each tick. It swims until it has crossed the
 * stage or is caught; a caught fish plays a movie, then swims up and away or sinks while fading.
 * When a step finds the fish finished, the tick handler stops it and tells its owner. A pause only
 * drops the tick connection, so the phase and position carry over to the resume.
 */
#include "examination/play/Fish.h"

#include "examination/common/Events.h"
#include "services/random/Chance.h"
#include "services/shell/PauseScope.h"

#include <fmt/core.h>

#include <algorithm>

namespace examination {

namespace {

constexpr std::size_t kindsOfFish = 5;
constexpr double swimOutSpeed = 10;
constexpr double sinkingSpeed = 3;
constexpr double fadingStep = 0.05;
// A fish comes and goes with its middle on the stage's edge, so it fades over this distance.
constexpr double edgeFade = 50;

} // namespace

Fish::Fish(Word word, std::optional<Word> phrase, Direction direction)
    : IActiveModule("fish"), _fishType(word), _specialFishType(phrase),
      _direction(static_cast<int>(direction)),
      _fishMovie(engine::createClip(
          fmt::format("$_bird{}_examinationModule", services::randomIndex(kindsOfFish)))),
      _word_mc(engine::createClip(phrase ? "$_wordsOnFish_examinationModule"
                                         : "$_wordOnFish_examinationModule")) {
    setTouchable(true);
    setChildrenTouchable(false);
    setAlpha(0);
    // Mirrors the body of a fish that swims right; the word is a separate clip and stays readable.
    _fishMovie->setScaleX(-_direction);
    _fishMovie->gotoAndStop(1);
    add(_fishMovie);
    _word_mc->gotoAndStop(phrase.value_or(word).label());
    add(_word_mc);
    Fish::goOn();
}

void Fish::halt() {
    if (_fishMovie->find("body_mc")) {
        _fishMovie->clip("body_mc").stop();
    }
    _fishMovie->stop();
    _moving = {};
}

void Fish::goOn() {
    if (_fishMovie->find("body_mc")) {
        _fishMovie->clip("body_mc").play();
    }
    // Only a caught fish runs its main timeline; in the other phases that timeline stands still.
    if (_phase == Phase::Right || _phase == Phase::Wrong) {
        _fishMovie->play();
    }
    _moving = services::onTick([this] {
        if (!step()) {
            _phase = Phase::Gone;
            halt();
            // Comes last, because the owner takes the fish away while handling this event.
            send(GameEvent::REMOVE_FISHE_EVENT);
        }
    });
}

void Fish::showMovie(Phase phase, std::string_view label) {
    if (!alive()) {
        return;
    }
    _phase = phase;
    // A fish caught near an edge may be partly faded, and its movie has to be seen in full.
    setAlpha(1);
    // A caught fish must not shield the live ones behind it.
    setTouchable(false);
    _word_mc->hide();
    _fishMovie->gotoAndPlay(label);
}

bool Fish::step() {
    const double width = engine::stage().area().width;
    switch (_phase) {
    case Phase::Swimming:
        moveBy(_speed, 0);
        // At x = 25 the alpha is 0.5; from 50 units inside either edge it is 1.
        setAlpha(std::clamp(std::min(x(), width - x()) / edgeFade, 0.0, 1.0));
        return x() >= 0 && x() <= width;
    case Phase::Right:
        if (_fishMovie->frameLabel() == "rightEnded") {
            _fishMovie->gotoAndStop("swimingOut");
            _phase = Phase::SwimmingOut;
        }
        return true;
    case Phase::SwimmingOut:
        moveBy(swimOutSpeed, -swimOutSpeed);
        return y() > 0 && (_direction > 0 ? x() < width : x() > 0);
    case Phase::Wrong:
        // From full alpha this takes 20 steps to reach 0, but it is the movie's last frame that
        // ends the phase.
        _fishMovie->setAlpha(std::max(_fishMovie->alpha() - fadingStep, 0.0));
        moveBy(sinkingSpeed, sinkingSpeed);
        return !_fishMovie->atLastFrame();
    case Phase::Gone:
        break;
    }
    return true;
}

void Fish::moveBy(double forward, double down) {
    // A forward step of 5 changes x by -5 for a fish that swims left.
    setPosition(position() + engine::Point{forward * _direction, down});
}

} // namespace examination
