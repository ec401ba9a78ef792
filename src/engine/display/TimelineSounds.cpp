/*
 * Starts, halts and resumes the sounds of a clip's timeline. arrive notes the frame and fires the
 * cues that need not wait; a later run fires the rest of that frame. Effects go to the scene if
 * there is one, while narration stays here with its position.
 */
#include "engine/display/TimelineSounds.h"

namespace engine {

namespace {

bool waitsForPlay(const Cue& cue) {
    return cue.narration || cue.frame == 1;
}

} // namespace

// The flag is set before the signal, so a cue fired by a listener starts nothing.
void SceneInstance::unload() {
    _unloaded = true;
    _effects.clear();
    unloading.emit();
}

void SceneInstance::playEffect(const Sound& sound, const Node* source) {
    std::erase_if(_effects, [](const Playback& effect) { return !effect; });
    _effects.emplace_back(sound, PlayOptions{.source = source});
}

void TimelineSounds::arrive(int frame, bool audible) {
    _waitingFrame = frame;
    for (const Cue& cue : _cues) {
        if (audible && cue.frame == frame && !waitsForPlay(cue)) {
            fire(cue);
        }
    }
}

void TimelineSounds::run() {
    for (Narration& narration : _narrations) {
        // Taking the position out resumes a halted narration only once; 0 is a valid position,
        // hence -1 for none.
        if (const auto position = std::exchange(narration.haltedAt, -1); position >= 0) {
            narration.playback = Playback(*narration.sound, {.from = position, .joins = false});
        }
    }
    // Only after resuming, since halted narrations have no playback either and would be dropped.
    std::erase_if(_narrations, [](const Narration& narration) { return !narration.playback; });
    const int frame = std::exchange(_waitingFrame, 0);
    for (const Cue& cue : _cues) {
        if (cue.frame == frame && waitsForPlay(cue)) {
            fire(cue);
        }
    }
}

void TimelineSounds::halt() {
    for (Narration& narration : _narrations) {
        if (narration.playback) {
            narration.haltedAt = narration.playback.position();
            narration.playback = {};
        }
    }
}

void TimelineSounds::fire(const Cue& cue) {
    if (_scene && _scene->unloaded()) {
        return;
    }
    if (cue.narration) {
        _narrations.push_back({&cue.sound, Playback(cue.sound, {.joins = false})});
    } else if (_scene) {
        _scene->playEffect(cue.sound, &_clip);
    } else {
        Playback(cue.sound, {.source = &_clip}).release();
    }
}

} // namespace engine
