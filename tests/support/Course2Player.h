#pragma once

#include "support/GamePlayer.h"

namespace support {

// It learns each question by listening, so let it move on every tick.
class Course2Player : public GamePlayer {
public:
    using GamePlayer::GamePlayer;

    void move() override;

    // Notes the question if it is being spoken, and answers whether the game waits for the child.
    bool listen();
    // The word last asked, counted from 0.
    int word() const { return _word; }
    // The first piece on offer that shows the word asked, or that does not. `kind` is "word", "op"
    // or "nest". Empty if there is none.
    std::string piece(const std::string& kind, bool fitting);

private:
    int _word = 0;
    bool _lastWasWrong = false;
};

} // namespace support
