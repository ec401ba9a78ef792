#pragma once

#include "examination/Examination.h"
#include "examination/common/ShareObjectController.h"
#include "services/shell/Interfaces.h"

namespace examination {

// The way into the word test and out of it.
class ExaminationModule : public services::IExaminationModule {
public:
    void initGuideScene() override;
    // The word test loads nothing, and is left only by its own quit.
    void leaveFun() override {}

private:
    void stopFun();
    void continueFun();
    void quitFun();
    // The root has confirmed that the child leaves.
    void quitForFun();
    void removeRealBody() { _realBody.close(); }

    ExaminationDispather _bus;
    MoreProductsDispather _diagnostics;
    ShareObjectController _history;
    ViewSlot<Examination> _realBody;
    engine::Connections _moduleEvents;
};

} // namespace examination
