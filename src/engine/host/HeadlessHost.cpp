#include "engine/host/HeadlessHost.h"

#include "engine/core/Clock.h"

namespace engine {

HeadlessHost::HeadlessHost(Options options)
    : _options(std::move(options)), _generator(_options.seed) {}

double HeadlessHost::random() {
    // The standard distributions differ between libraries; the top 53 bits do not.
    return static_cast<double>(_generator() >> 11) * 0x1.0p-53;
}

std::int64_t HeadlessHost::now() const {
    return _options.startSeconds * 1000 + (Clock::exists() ? milliseconds() : 0);
}

std::tm HeadlessHost::localTime() const {
    const std::time_t seconds = now() / 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return utc;
}

} // namespace engine
