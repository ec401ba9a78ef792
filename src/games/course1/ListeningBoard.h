#pragma once

#include "games/course1/Board.h"

#include <array>

namespace games::course1 {

// Listen and pick. Each deal of four cards holds two targets, and two boys take turns to react.
class ListeningBoard : public Board {
public:
    ListeningBoard(engine::Clip& root, Shared& shared, engine::Callback onOver);

    void onGame1Init();

private:
    struct Boy {
        engine::Clip* clip;
        engine::Point home;
        engine::Point fromCard; // where he stands, counted from the pressed card
    };

    void ask() override;
    void onAddGameEvent(bool on) override;
    void onCardPressed() override;

    void dealTargets();
    void onGame1GetBoyAction();
    void onGame1GetBoyWrong();
    void react(const std::string& reaction, engine::Callback then);
    void onGetBackGame1();

    std::array<Boy, 2> _boys;
    std::size_t _boyNum = 0; // whose turn it is
    int _game1AnsNum = 0;    // the current target
    int _game1AnsNum2 = 0;   // the deal's second target
    services::FrameMain _toFrame;
    engine::Clip* _reacting = nullptr;
};

} // namespace games::course1
