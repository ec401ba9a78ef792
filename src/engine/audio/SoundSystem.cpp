/*
 * Keeps the overall volume within 0 to 1 and measures each sound file once, for the playbacks to
 * reckon their end by.
 */
#include "engine/audio/SoundSystem.h"

#include "engine/core/Errors.h"

#include <fmt/core.h>
#include <opusfile.h>

#include <algorithm>

namespace engine {

SoundSystem::~SoundSystem() {
    // Each State dropped here may run stop(), which uses `_playing` and `_speaker`, so this
    // happens while the members are whole.
    _released.clear();
}

void SoundSystem::setVolume(double volume) {
    _volume = std::clamp(volume, 0.0, 1.0);
    if (_speaker) {
        _speaker->setGlobalVolume(_volume);
    }
}

std::int64_t SoundSystem::lengthOf(const Sound& sound) {
    const auto [entry, isNew] = _lengths.try_emplace(sound.file, 0);
    if (isNew) {
        constexpr int samplesPerMillisecond = 48;
        if (OggOpusFile* file = op_open_file(sound.file.c_str(), nullptr)) {
            entry->second =
                std::max<std::int64_t>(op_pcm_total(file, -1), 0) / samplesPerMillisecond;
            op_free(file);
        }
        // The division rounds down, so a file of under 48 samples, less than a millisecond, counts
        // as damaged too.
        if (entry->second == 0) {
            reportFault(
                fmt::format("{}: the sound \"{}\" is missing or damaged", sound.file, sound.name));
        }
    }
    return entry->second;
}

} // namespace engine
