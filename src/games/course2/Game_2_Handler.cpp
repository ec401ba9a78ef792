/*
 * Passes pause, resume and removal on to a game that exists only between initGame() and
 * removeFun().
 */
#include "games/course2/Game_2_Handler.h"

namespace games::course2 {

void Game_2_Handler::stopFun() {
    if (_game) {
        _game->pause();
    }
}

void Game_2_Handler::continueFun() {
    if (_game) {
        _game->resume();
    }
}

void Game_2_Handler::removeFun() {
    if (_game) {
        _game->pause();
        _game->dispose();
        _game.reset();
    }
}

unsigned Game_2_Handler::gameCorrectProportion() const {
    const unsigned answers = _game ? _game->answerTimes() : 0;
    // Sixteen questions answered in 20 tries give 1600 / 20 = 80.
    return answers == 0 ? 0 : std::min(100U, totalNum() * 100 / answers);
}

} // namespace games::course2
