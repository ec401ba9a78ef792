#pragma once

#include "engine/display/Clip.h"

#include <list>

namespace services {

// Any number of independent watches, each waiting for one clip to reach a frame or a label. It
// starts no clip. A watch has left the set before its callback runs.
class EnterFrameListenerPro {
public:
    EnterFrameListenerPro() = default;
    EnterFrameListenerPro(const EnterFrameListenerPro&) = delete;
    EnterFrameListenerPro& operator=(const EnterFrameListenerPro&) = delete;

    // A frame watch leaves the clip playing; a label watch stops it on the labelled frame.
    void listen(engine::Clip& clip, int frame, engine::Callback callback = {});
    void listen(engine::Clip& clip, std::string label, engine::Callback callback = {});
    template <typename Goal, typename Handler, typename Argument>
    void listen(engine::Clip& clip, Goal goal, Handler callback, Argument value) {
        listen(clip, std::move(goal), std::bind_front(std::move(callback), std::move(value)));
    }

    // Ends the oldest such watch, without its callback.
    void clearListenerByCondition(const engine::Clip& clip, int frame);
    void clearListenerByCondition(const engine::Clip& clip, std::string label);

    // These neither stop nor start the clips.
    void pause();
    void resume();
    // Ends every watch, without its callback. The set can be used again.
    void dispose() { _listenerList.clear(); }

private:
    using FrameOrLabel = std::variant<int, std::string>;

    struct InfoObject_internal {
        engine::ClipPtr clip;
        FrameOrLabel goal;
        engine::Callback callback;
        engine::Connection ticking;
    };
    using Watch = std::list<InfoObject_internal>::iterator;

    void add(engine::Clip& clip, FrameOrLabel goal, engine::Callback callback);
    void clear(const engine::Clip& clip, const FrameOrLabel& goal);
    void subscribe(Watch watch);
    void test(Watch watch);

    std::list<InfoObject_internal> _listenerList;
};

} // namespace services
