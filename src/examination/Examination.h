#pragma once

#include "examination/choosing/WordsChosenView.h"
#include "examination/play/GameView.h"
#include "services/shell/DrawnAhead.h"

namespace examination {

// The root of a running word test: the selection screen or the game screen. It sends
// QUIT_EXAMINATION_EVENT on itself when the child has confirmed leaving.
class Examination : public View {
public:
    Examination();

    void dispose() override;

private:
    void showSelection(const std::optional<ExaminationDispather::Choice>& saved);
    void showGame();
    void askToQuit();

    ViewSlot<GameView> _gameView;
    ViewSlot<WordsChosenView> _wordsChosenView;
    ExaminationDispather::Choice _lastChoice;
    ViewSlot<QuitAllConfirmWindow> _comfirmQuitWindow;
    services::DrawnAhead _gameAhead; // while the words are chosen
};

} // namespace examination
