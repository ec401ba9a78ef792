#pragma once

#include "examination/common/Words.h"
#include "examination/play/IActiveModule.h"

#include <optional>

namespace examination {

// Swims across with a character or a phrase on its side. When it is to go, it sends
// GameEvent::REMOVE_FISHE_EVENT.
class Fish : public IActiveModule {
public:
    enum class Direction { Left = -1, Right = 1 };

    // With a phrase it shows that in place of the word's character.
    Fish(Word word, std::optional<Word> phrase, Direction direction);

    Word fishType() const { return _fishType; }
    const std::optional<Word>& specialfishType() const { return _specialFishType; }
    // Until it is caught or has crossed the stage.
    bool alive() const { return _phase == Phase::Swimming; }

    void changeSpeed() { _speed = ConfigConst::FISHES_FAST_SPEED; }
    // These catch a fish that is alive.
    void showRightMovie() { showMovie(Phase::Right, "正确动画"); }
    void showWrongMovie() { showMovie(Phase::Wrong, "错误动画"); }

    void dispose() override { _moving = {}; }

private:
    enum class Phase { Swimming, Right, SwimmingOut, Wrong, Gone };

    void halt() override;
    void goOn() override;
    void showMovie(Phase phase, std::string_view label);
    // Moves it on by a frame, and answers whether it is still wanted.
    bool step();
    void moveBy(double forward, double down);

    Word _fishType;
    std::optional<Word> _specialFishType;
    double _direction;
    double _speed = ConfigConst::FISHES_SPEED;
    Phase _phase = Phase::Swimming;
    engine::ClipPtr _fishMovie;
    engine::ClipPtr _word_mc;
    engine::Connection _moving;
};

} // namespace examination
