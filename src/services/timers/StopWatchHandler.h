#pragma once

#include "engine/display/Clip.h"
#include "services/timers/AddItemsTimer.h"

namespace services {

// Shows a stopwatch and waits some seconds, unless the press is released first.
class StopWatchHandler {
public:
    struct Place {
        engine::Container& container;
        double x;
        double y;
    };

    ~StopWatchHandler() { removeClip(); }

    // A second start replaces the first.
    void startStopWatch(const Place& place, double seconds, engine::Callback onEnd,
                        engine::Node& stage);
    // Cancels the wait. The stopwatch shows until its time is up.
    void stopFun();

private:
    void removeClip();

    AddItemsTimer _addItemsTimer;
    engine::ClipPtr _clip;
    engine::Connection _showing;
    engine::Connection _release;
};

} // namespace services
