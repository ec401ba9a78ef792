#pragma once

#include "services/sound/MainBgSoundsHandler.h"
#include "services/sound/TemporarySounds.h"

namespace services {

// A game's music, one voice that the game polls, and effects that nobody follows.
class GameSoundsHandler {
public:
    explicit GameSoundsHandler(std::string_view musicSymbol) : _music(musicSymbol) {}

    // From the beginning and at full volume, also while it is playing.
    void playBgSound();
    void stopBgSound() { _music.stopBgSound(); }
    void continueBgSound() { _music.continueBgSound(); }
    void bgVolume(double volume) { _music.bgVolume(volume); }
    bool bgSoundState() const { return _music.bgSoundState(); }
    void setBgSoundState(bool playing) { _music.setBgSoundState(playing); }

    void makeGameSound(std::string_view symbol) { _voice.makeGameSound(symbol); }
    void stopGameSound() { _voice.stopGameSound(); }
    void continueGameSound() { _voice.continueGameSound(); }
    bool ifCompleteGameSound() const { return _voice.ifCompleteGameSound(); }
    const std::optional<engine::Sound>& gameSound() const { return _voice.lane().sound(); }
    const engine::Playback& gameSoundChannel() const { return _voice.lane().playback(); }

    static void effectOfSound(std::string_view symbol);

private:
    MainBgSoundsHandler _music;
    TemporarySounds _voice;
};

} // namespace services
