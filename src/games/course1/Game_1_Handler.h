/*
 * Passes the dispatcher's calls on to a Game1Main, which initGame has to make before any other
 * call but totalNum.
 */
#pragma once

#include "games/course1/Game1Main.h"

#include <optional>

namespace games::course1 {

// Offers the game of course 1 to the dispatcher.
class Game_1_Handler : public services::IGameModule {
public:
    void initGame(const engine::ClipPtr& root) override { _game.emplace(root); }
    void stopFun() override { _game->onStopGame(); }
    void continueFun() override { _game->onPlayGame(); }
    // The game object is kept after this, so its rate can still be read.
    void removeFun() override { _game->onDeleThis(); }
    unsigned gameCorrectProportion() const override { return _game->onGetCorrectRate(); }
    unsigned totalNum() const override { return Game1Main::onGetAllQue(); }

private:
    std::optional<Game1Main> _game;
};

} // namespace games::course1
