#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Where sound comes out. It only obeys: when a sound ends is the clock's business.
class Speaker {
public:
    using Voice = std::uint64_t;

    virtual ~Speaker() = default;

    // A voice that does not loop is forgotten when its file runs out.
    virtual void start(Voice voice, const std::string& file, std::int64_t fromMilliseconds,
                       double volume, bool loop) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void setVolume(Voice voice, double volume) = 0;
    virtual void setGlobalVolume(double volume) = 0;
};

} // namespace engine
