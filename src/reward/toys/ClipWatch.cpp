/*
 * Every way of playing ends in `play`, which replaces the earlier watch and holds the clip until
 * the goal is reached or the watch is cancelled.
 */
#include "reward/toys/ClipWatch.h"

namespace reward {

void ClipWatch::playToFrame(engine::Clip& clip, int frame, engine::Callback done) {
    play(clip, {.frame = frame}, std::move(done));
}

void ClipWatch::playToLabel(engine::Clip& clip, std::string label, engine::Callback done) {
    play(clip, {.label = std::move(label)}, std::move(done));
}

void ClipWatch::playToEnd(engine::Clip& clip, engine::Callback done) {
    playToFrame(clip, clip.frameCount(), std::move(done));
}

void ClipWatch::playOnce(engine::Clip& clip, engine::Callback done) {
    clip.gotoAndStop(2);
    playToEnd(clip, [&clip, done = std::move(done)] {
        clip.gotoAndStop(1);
        services::callIfSet(done);
    });
}

void ClipWatch::cancel() {
    if (_clip) {
        _frames.onStopMcEnter(*_clip);
    }
    _clip = {};
}

void ClipWatch::play(engine::Clip& clip, services::FrameMain::Goal goal, engine::Callback done) {
    cancel();
    _clip = clip.shared();
    _frames.onFrame(clip, std::move(goal), [this, done = std::move(done)] {
        // Cleared before the callback, which then finds no watch under way and may start the next
        // one here, as `Toy1Main::grow` does.
        _clip = {};
        services::callIfSet(done);
    });
}

} // namespace reward
