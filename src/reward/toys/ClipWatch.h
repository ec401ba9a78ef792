#pragma once

#include "services/motion/FrameMain.h"

namespace reward {

// Plays one clip at a time up to a goal. The pause scope holds it on the way.
class ClipWatch {
public:
    // These play the clip from where it stands, in place of what was being watched.
    void playToFrame(engine::Clip& clip, int frame, engine::Callback done = {});
    void playToLabel(engine::Clip& clip, std::string label, engine::Callback done = {});
    void playToEnd(engine::Clip& clip, engine::Callback done = {});
    // Plays from frame 2 to the last frame, and then stands at frame 1 again.
    void playOnce(engine::Clip& clip, engine::Callback done = {});

    // Stops the clip where it stands, without calling back.
    void cancel();
    bool underWay() const { return _clip != nullptr; }

private:
    void play(engine::Clip& clip, services::FrameMain::Goal goal, engine::Callback done);

    services::FrameMain _frames;
    engine::ClipPtr _clip;
};

} // namespace reward
