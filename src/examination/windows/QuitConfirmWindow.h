#pragma once

#include "examination/common/View.h"

namespace examination {

// Asks yes or no, and sends the answer as a QuitAllConfirmEvent.
class QuitConfirmWindow : public View {
public:
    void dispose() override { _listeners = {}; }

protected:
    QuitConfirmWindow(std::string name, std::string_view skinSymbol);
};

// Whether to leave the word test.
class QuitAllConfirmWindow : public QuitConfirmWindow {
public:
    QuitAllConfirmWindow()
        : QuitConfirmWindow("quitAll", "$_quitAllConfirmSkin_examinationModule") {}
};

// Whether to leave a game and go back to choosing.
class QuitGameConfirmWindow : public QuitConfirmWindow {
public:
    QuitGameConfirmWindow()
        : QuitConfirmWindow("quitGame", "$_quitGameConfirmSkin_examinationModule") {}
};

} // namespace examination
