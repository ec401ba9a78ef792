#pragma once

#include "examination/common/View.h"

namespace examination {

// A level or a fish: a view that a window of the game screen can hold. The app's pause is the
// pause scope's.
class IActiveModule : public View {
public:
    void private_pause();
    void private_resume();

protected:
    using View::View;

    virtual void halt() = 0;
    virtual void goOn() = 0;

private:
    bool _ifPrivateStoped = false;
};

} // namespace examination
