/*
 * Keeps one signal per event name, made by the first on() and kept from then on.
 */
#include "engine/core/EventSource.h"

namespace engine {

Connection EventSource::on(std::string_view event, Callback handler) {
    return _events[std::string(event)].connect(std::move(handler));
}

void EventSource::send(std::string_view event) {
    // Looks the name up without adding an entry for it.
    if (const auto found = _events.find(event); found != _events.end()) {
        found->second.emit();
    }
}

bool EventSource::hasListener(std::string_view event) const {
    const auto found = _events.find(event);
    // An entry outlives its listeners, so finding one is not enough.
    return found != _events.end() && !found->second.empty();
}

} // namespace engine
