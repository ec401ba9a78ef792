#pragma once

#include <string>

namespace app {

// One run of Glyphora, on the engine's Runtime that exists when it is made.
class Application {
public:
    // The current state's text.
    std::string state() const;
};

} // namespace app
