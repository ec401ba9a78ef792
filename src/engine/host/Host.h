#pragma once

#include "engine/core/Service.h"

#include <cstdint>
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
    // The hour of the local time now, from 0 to 23.
    virtual int localHour() const = 0;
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
