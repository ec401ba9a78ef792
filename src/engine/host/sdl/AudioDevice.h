#pragma once

#include "engine/audio/Mixer.h"

namespace engine::sdl {

// The system's sound output, fed by a mixer.
class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    // Null if no device could be opened.
    Speaker* speaker() { return _device != 0 ? &_mixer : nullptr; }

private:
    Mixer _mixer;
    std::uint32_t _device = 0;
};

} // namespace engine::sdl
