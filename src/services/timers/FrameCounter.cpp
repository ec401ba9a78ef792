/*
 * Counts frames through a held onTick connection and reads the count as time by way of the frame
 * rate.
 */
#include "services/timers/FrameCounter.h"

#include "services/shell/Lifetime.h"
#include "services/shell/PauseScope.h"

namespace services {

void FrameCounter::start() {
    if (!_counting) {
        _counting = onTick([this] {
            ++_frames;
            callIfSet(_onFrame);
        });
    }
}

std::int64_t FrameCounter::milliseconds() const {
    // 45 frames at a rate of 30 read as 1500.
    return _frameRate == 0 ? 0 : static_cast<std::int64_t>(_frames / _frameRate * 1000);
}

} // namespace services
