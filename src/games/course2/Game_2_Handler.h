#pragma once

#include "games/course2/GameMain.h"

namespace games::course2 {

// Fits the game of course 2 to the game part.
class Game_2_Handler : public services::IGameModule {
public:
    void initGame(const engine::ClipPtr& root) override { _game.emplace(root); }
    void stopFun() override;
    void continueFun() override;
    void removeFun() override;
    unsigned gameCorrectProportion() const override;
    unsigned totalNum() const override { return 16; }

private:
    std::optional<GameMain> _game;
};

} // namespace games::course2
