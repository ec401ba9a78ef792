/*
 * Checks one-shot watches on the tick and calls back when a clip meets its goal. listen() goes
 * through add(), which appends a watch and subscribes it; test() compares clip and goal and
 * removes the watch once they agree. pause() drops only the tick connections, so the entries stay
 * in the list for resume() to subscribe again.
 */
#include "services/motion/EnterFrameListenerPro.h"

#include "services/shell/Lifetime.h"
#include "services/shell/PauseScope.h"

#include <algorithm>

namespace services {

void EnterFrameListenerPro::listen(engine::Clip& clip, int frame, engine::Callback callback) {
    add(clip, frame, std::move(callback));
}

void EnterFrameListenerPro::listen(engine::Clip& clip, std::string label,
                                   engine::Callback callback) {
    add(clip, std::move(label), std::move(callback));
}

void EnterFrameListenerPro::clearListenerByCondition(const engine::Clip& clip, int frame) {
    clear(clip, frame);
}

void EnterFrameListenerPro::clearListenerByCondition(const engine::Clip& clip, std::string label) {
    clear(clip, std::move(label));
}

void EnterFrameListenerPro::pause() {
    for (InfoObject_internal& watch : _listenerList) {
        watch.ticking = {};
    }
}

void EnterFrameListenerPro::resume() {
    for (auto watch = _listenerList.begin(); watch != _listenerList.end(); ++watch) {
        subscribe(watch);
    }
}

void EnterFrameListenerPro::add(engine::Clip& clip, FrameOrLabel goal, engine::Callback callback) {
    subscribe(_listenerList.insert(_listenerList.end(),
                                   {clip.shared(), std::move(goal), std::move(callback)}));
}

void EnterFrameListenerPro::clear(const engine::Clip& clip, const FrameOrLabel& goal) {
    // add() appends, so the first match is the oldest. The variant also compares which type it
    // holds: frame 5 and label "5" are different goals.
    const auto oldest = std::ranges::find_if(_listenerList, [&](const InfoObject_internal& watch) {
        return watch.clip.get() == &clip && watch.goal == goal;
    });
    if (oldest != _listenerList.end()) {
        _listenerList.erase(oldest);
    }
}

void EnterFrameListenerPro::subscribe(Watch watch) {
    if (!watch->ticking) {
        // The closure can keep the iterator because a std::list leaves it valid until its own
        // element is erased.
        watch->ticking = onTick([this, watch] { test(watch); });
    }
}

void EnterFrameListenerPro::test(Watch watch) {
    const engine::ClipPtr clip = watch->clip;
    if (const auto* label = std::get_if<std::string>(&watch->goal)) {
        if (label->empty() || clip->frameLabel() != *label) {
            return;
        }
        clip->stop();
    } else if (clip->frame() != std::get<int>(watch->goal)) {
        return;
    }
    // Moved out first, because the erase destroys the stored callback along with its watch.
    engine::Callback callback = std::move(watch->callback);
    _listenerList.erase(watch);
    callIfSet(std::move(callback));
}

} // namespace services
