/*
 * Declares a player that answers a quiz or else operates a card.
 */
#pragma once

#include "support/GamePlayer.h"

namespace support {

class Course3Player : public GamePlayer {
public:
    using GamePlayer::GamePlayer;

    void move() override;

private:
    void answer();

    bool _lastWasWrong = false;
};

} // namespace support
