#pragma once

#include "examination/windows/PopWindow.h"

namespace examination {

// Tells a child who has completed no course yet what to do first.
class GuideOfWordChosnWindow : public PopWindow {
public:
    GuideOfWordChosnWindow();

    void dispose() override;

private:
    void opened() override { speak(_tipsSound, "$_guide_mp3_examinationModule"); }
    void closing() override { _tipsSound.runEndFunImmediately(false); }

    services::ControlSound _tipsSound;
};

} // namespace examination
