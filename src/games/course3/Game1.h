#pragma once

#include "games/course3/SubGame.h"

namespace games::course3 {

// The card game. Each card that is turned is spoken and laid in the next slot; then all are read
// out.
class Game1 : public SubGame {
public:
    using SubGame::SubGame;

    void initGameScene() override;
    void stopFun() override;
    void continueFun() override;

private:
    void listen() override;
    void listenToSlots();
    void help() const;
    void animate(engine::Clip& decoration);
    void turn(engine::Clip& card);
    void place(int character);
    void review(int slot);
    void saySlot(int slot) const;
    void say(int character) const;
    void resetTurningCard() const;

    int _currentNum = 1;               // the slot that the next card fills
    engine::Clip* _targetMc = nullptr; // the decoration that moved last
    services::PlayThrough _decoration;
    engine::Connections _slotClicks;
};

} // namespace games::course3
