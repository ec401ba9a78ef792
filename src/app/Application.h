#pragma once

#include <memory>
#include <string>

namespace app {

// One run of Glyphora, on the engine's Runtime that exists when it is made. It owns the objects
// that getInstance() hands out.
class Application {
public:
    Application();
    ~Application();

    // The current state's text.
    std::string state() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace app
