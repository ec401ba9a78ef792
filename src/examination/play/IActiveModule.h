#pragma once

#include "examination/common/View.h"

namespace examination {

// A level or a fish: a view that a window of the game screen can hold as well as the app's pause.
// While it is held, pause() and resume() are ignored.
class IActiveModule : public View {
public:
    void private_pause();
    void private_resume();
    void pause() final;
    void resume() final;

protected:
    using View::View;

    virtual void halt() = 0;
    virtual void goOn() = 0;

private:
    bool _ifStoped = false;
    bool _ifPrivateStoped = false;
};

} // namespace examination
