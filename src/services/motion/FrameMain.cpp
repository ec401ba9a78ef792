/*
 * Runs clips towards one shared goal, with a tick watch for each clip on its way. onFrame() stores
 * the goal and the remembered clip, then leaves the playing and watching to onBackMcEnter(), which
 * can also be called alone after a stop.
 */
#include "services/motion/FrameMain.h"

#include "services/shell/PauseScope.h"

namespace services {

namespace {

bool standsOn(const engine::Clip& clip, const std::string& label) {
    return !label.empty() && clip.frameLabel() == label;
}

} // namespace

void FrameMain::onFrame(engine::Clip& clip, Goal goal, engine::Callback done) {
    _movie = clip.shared();
    _goal = std::move(goal);
    _done = std::move(done);
    onBackMcEnter();
}

void FrameMain::onStopMcEnter(engine::Clip& clip) {
    _movie = clip.shared();
    _movie->stop();
    _watches.erase(_movie);
}

void FrameMain::onBackMcEnter() {
    if (!_movie) {
        return;
    }
    _movie->play();
    // The lookup inserts an empty connection for a new clip; one already watched keeps its
    // connection and is not subscribed twice.
    if (engine::Connection& watch = _watches[_movie]; !watch) {
        // The closure holds its own clip, so changing or clearing _movie does not redirect this
        // watch.
        watch = onTick([this, clip = _movie] { test(clip); });
    }
}

void FrameMain::onGameClearEvent() {
    _movie = {};
    _done = {};
    _goal.insideFun = {};
}

// Each test reads the goal anew, because the callback of the one before may have set another.
void FrameMain::test(const engine::ClipPtr& clip) {
    // A callback may destroy this object, so the later tests check `alive` before they read a
    // member.
    const auto alive = _lifetime.watch();
    if (standsOn(*clip, _goal.label)) {
        arrive(clip);
    }
    if (!alive.expired() && clip->frame() == _goal.frame) {
        arrive(clip);
    }
    if (!alive.expired() && standsOn(*clip, _goal.insideLabel)) {
        callIfSet(_goal.insideFun);
    }
    if (!alive.expired() && clip->frame() == _goal.insideFrame) {
        callIfSet(_goal.insideFun);
    }
}

void FrameMain::arrive(const engine::ClipPtr& clip) {
    clip->stop();
    _watches.erase(clip);
    callIfSet(_done);
}

} // namespace services
