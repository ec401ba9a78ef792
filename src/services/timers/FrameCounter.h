#pragma once

#include "engine/core/Signal.h"

#include <cstdint>

namespace services {

// Counts frames while it runs, and reads them as time. The frame-counted timers are made of it.
class FrameCounter {
public:
    // `onFrame` comes after each frame that is counted, and may destroy the counter.
    explicit FrameCounter(unsigned frameRate, engine::Callback onFrame = {})
        : _frameRate(frameRate), _onFrame(std::move(onFrame)) {}
    FrameCounter(const FrameCounter&) = delete;
    FrameCounter& operator=(const FrameCounter&) = delete;

    void start();
    void stop() { _counting = {}; }
    void reset() { _frames = 0; }

    bool counting() const { return static_cast<bool>(_counting); }
    std::int64_t milliseconds() const;
    bool reached(double seconds) const {
        return static_cast<double>(milliseconds()) >= seconds * 1000;
    }

private:
    unsigned _frameRate;
    engine::Callback _onFrame;
    double _frames = 0;
    engine::Connection _counting;
};

} // namespace services
