#pragma once

#include "support/GamePlayer.h"

#include <random>

namespace support {

class Course1Player : public GamePlayer {
public:
    using GamePlayer::GamePlayer;

    void move() override;

    // The visible card that shows the word, or with `showsIt` false one that does not.
    static std::string findCard(drive::Driver& app, int word, bool showsIt = true);

private:
    void listen();
    void press(const std::string& item);

    int _heard = 0;          // the word that was asked for last
    int _scoreWhenRight = 0; // the score's frame before a pick meant to be right
    bool _lastWasWrong = false;
    std::minstd_rand _wandering;
};

} // namespace support
