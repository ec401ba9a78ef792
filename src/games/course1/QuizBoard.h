#pragma once

#include "games/course1/Band.h"
#include "games/course1/Board.h"

namespace games::course1 {

// The picture quiz. After a right answer the boy jumps to its card, and the landscape scrolls him
// back to his start.
class QuizBoard : public Board {
public:
    QuizBoard(engine::Clip& root, Shared& shared, engine::Callback onOver);

    void onGame2Init();

private:
    void ask() override;
    void onCardPressed() override;

    void nextQuestion();
    void praise();
    void encourage();
    void onGame2SoundPlay();
    void onGame2BoyReady();
    void onGame2BoyJump();
    void runScroll();
    void onGame2MoveEvent();
    void onGetBackGame2(bool scrolled);

    engine::Clip& _boy;
    engine::Clip& _pose; // the boy's inner clip
    Band _back;
    Band _front;
    int _game2AnsNum = 0;
    int _game2moveNum = 0;    // the number of the card pressed last
    int _game2moveLength = 0; // how far the scroll has still to go
    services::ScopedTween _jump;
    engine::Connection _scroll;
};

} // namespace games::course1
