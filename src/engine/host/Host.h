#pragma once

#include "engine/core/Service.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace engine {

class Speaker;

// The device under the app: a window, or the headless stand-in for one.
class Host : public Service<Host> {
public:
    virtual ~Host() = default;

    // Uniform in [0, 1).
    virtual double random() = 0;
    // Milliseconds since 1970.
    virtual std::int64_t now() const = 0;
    // The local calendar and clock now.
    virtual std::tm localTime() const = 0;
    int localHour() const { return localTime().tm_hour; }
    // Such as "Linux" or "iOS".
    virtual std::string systemName() const = 0;
    virtual void keepAwake(bool awake) = 0;
    // Null without an audio device.
    virtual Speaker* speaker() = 0;

    // Ends the app once the handler that asks has returned.
    void exit() { _exited = true; }
    bool exited() const { return _exited; }

private:
    bool _exited = false;
};

inline Host& host() {
    return Host::current();
}

inline double random() {
    return host().random();
}

} // namespace engine
