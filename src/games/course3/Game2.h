#pragma once

#include "games/course3/SubGame.h"

namespace games::course3 {

// The quiz. Its clip tells a story, and stops seven times for the child to choose a picture.
class Game2 : public SubGame {
public:
    using SubGame::SubGame;

    void initGameScene() override { playToQuestion(); }

private:
    void listen() override;
    void playToQuestion();
    void ask();
    void help() const;
    void replay();
    void choose(engine::Clip& option);

    std::size_t _currentNum = 1; // the question
};

} // namespace games::course3
