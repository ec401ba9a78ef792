#pragma once

#include "engine/core/Signal.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Sends events that are known by name. They stay on their sender. An event that carries data is
// better served by a Signal of its own.
class EventSource {
public:
    Connection on(std::string_view event, Callback handler);
    void send(std::string_view event);
    bool hasListener(std::string_view event) const;

private:
    std::map<std::string, Signal<>, std::less<>> _events;
};

} // namespace engine
