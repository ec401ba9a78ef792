#pragma once

#include "engine/display/Clip.h"
#include "services/shell/Lifetime.h"

#include <map>

namespace services {

// Plays a clip until it stands on a goal frame or label, stops it there and calls back.
class FrameMain {
public:
    // {.frame = 10} or {.label = "end"}. `insideFun` comes on every tick on which the clip stands
    // on the inside frame or label.
    struct Goal {
        int frame = 0;
        std::string label;
        int insideFrame = 0;
        std::string insideLabel;
        engine::Callback insideFun;
    };

    // Plays the clip from where it stands. A clip that is still watched from an earlier call stays
    // watched, against the new goal.
    void onFrame(engine::Clip& clip, Goal goal, engine::Callback done = {});
    // Stops the clip and its watch. The goal and the callbacks stay.
    void onStopMcEnter(engine::Clip& clip);
    // Plays and watches again the clip that was watched or stopped last.
    void onBackMcEnter();
    // Forgets that clip and the callbacks. A clip that is on its way still stops at the goal.
    void onGameClearEvent();

private:
    void test(const engine::ClipPtr& clip);
    void arrive(const engine::ClipPtr& clip);

    engine::ClipPtr _movie;
    Goal _goal;
    engine::Callback _done;
    std::map<engine::ClipPtr, engine::Connection> _watches;
    Lifetime _lifetime;
};

} // namespace services
