#pragma once

#include "engine/display/Definition.h"

namespace engine {

// What the clips of one load have in common.
class SceneInstance {
public:
    bool unloaded() const { return _unloaded; }
    void unload();
    Signal<> unloading;

    // Plays to its end, or to the unload.
    void playEffect(const Sound& sound, const Node* source);

private:
    bool _unloaded = false;
    std::vector<Playback> _effects;
};

// The sounds of one clip's timeline.
//
// An effect fires when the playhead comes to its frame. Frame 1 is where clips rest and are reset
// to, so an effect there waits, as all narration does, until the clip plays.
//
// Narration goes with the playhead, and so is held and resumed only by it. An effect, once fired,
// rings out on its own; it is handed to the joiner of playbacks with the clip as its source.
class TimelineSounds {
public:
    // `scene` is null for a clip of the library.
    TimelineSounds(const std::vector<Cue>& cues, SceneInstance* scene, const Node& clip)
        : _cues(cues), _scene(scene), _clip(clip) {}

    void arrive(int frame, bool audible);
    // The playhead runs: starts what waits on this frame, and goes on with halted narration.
    void run();
    void halt();
    void endNarration() { _narrations.clear(); }

private:
    struct Narration {
        const Sound* sound;
        Playback playback;
        std::int64_t haltedAt = -1;
    };

    void fire(const Cue& cue);

    const std::vector<Cue>& _cues;
    SceneInstance* _scene;
    const Node& _clip;
    int _waitingFrame = 1; // 0 once its cues have fired
    std::vector<Narration> _narrations;
};

} // namespace engine
