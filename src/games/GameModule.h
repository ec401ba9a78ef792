#pragma once

#include "services/shell/Interfaces.h"

namespace games {

// The game part of the current course: its introduction, the game and the summary.
class GameModule : public services::IPausableScene {
public:
    void initGameAnimation();
    void stopFun() override;
    void continueFun() override;
    void leaveFun() override;
};

} // namespace games
