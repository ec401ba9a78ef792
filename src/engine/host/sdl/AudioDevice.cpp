/*
 * Opens the default sound output and lets SDL pull samples from the mixer. If that fails, the
 * fault is reported and the device stays 0, so the app runs on without a speaker.
 */
#include "engine/host/sdl/AudioDevice.h"

#include "engine/core/Errors.h"

#include <SDL.h>

namespace engine::sdl {

namespace {

constexpr int framesPerBuffer = 1024; // 21 ms

// SDL calls this on its audio thread with a size in bytes: 8192 bytes are 2048 floats.
void fill(void* mixer, Uint8* bytes, int size) {
    const std::size_t count = static_cast<std::size_t>(size) / sizeof(float);
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(bytes), count});
}

} // namespace

AudioDevice::AudioDevice() {
    const SDL_AudioSpec format{.freq = Mixer::rate,
                               .format = AUDIO_F32SYS,
                               .channels = Mixer::channels,
                               .samples = framesPerBuffer,
                               .callback = fill,
                               .userdata = &_mixer};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    if (_device == 0) {
        reportFault(std::string("running without sound: ") + SDL_GetError());
        return;
    }
    // SDL opens devices paused.
    SDL_PauseAudioDevice(_device, 0);
}

AudioDevice::~AudioDevice() {
    if (_device != 0) {
        // Closing ends the callbacks before the mixer they use is destroyed.
        SDL_CloseAudioDevice(_device);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace engine::sdl
