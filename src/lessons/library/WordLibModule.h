#pragma once

#include "lessons/library/WordLibHandler.h"

namespace lessons {

// The way into the word library and out of it.
class WordLibModule : public services::IWordLibModule {
public:
    void initGuideScene() override;
    void leaveFun() override;
    void quitFun();

private:
    void handOverRemoveFun();

    WordLibHandler _wordLibHandler{[this] { quitFun(); }};
    engine::Connections _moduleEvents;
};

} // namespace lessons
