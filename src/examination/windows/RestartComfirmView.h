#pragma once

#include "examination/common/Events.h"
#include "examination/windows/PopWindow.h"

namespace examination {

// Asks whether to start the test again, to choose other words, or to go on.
class RestartComfirmView : public PopWindow {
public:
    RestartComfirmView() : PopWindow("restart", "$_restartComfirmView_examinationModule") {
        closeOn("content_sp/restart_btn", ComfirmViewEvent::RESTART_GAME_EVENT);
        closeOn("content_sp/reChoose_btn", ComfirmViewEvent::RECHOOSE_GAME_EVENT);
        for (const char* cancel :
             {"content_sp/cancel_btn", "content_sp/close_btn", "alphaQuit_sp"}) {
            closeOn(cancel, ComfirmViewEvent::CACEL_COMFIRM_EVENT);
        }
    }
};

} // namespace examination
