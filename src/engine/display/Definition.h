#pragma once

#include "engine/audio/Sound.h"
#include "engine/core/Ease.h"
#include "engine/display/Node.h"
#include "engine/display/TextStyle.h"

#include <map>
#include <variant>

namespace engine {

// What nodes are made from: immutable, and shared by all their instances.
struct Definition;
using DefinitionPtr = std::shared_ptr<const Definition>;

struct ArtDefinition {
    std::string file; // an SVG document, fitted into the bounds
    Rect bounds;
};

struct BoxDefinition {
    Rect bounds;
    Color color;
};

struct LineDefinition {
    std::vector<Point> points;
    double width = 1;
    Color color;
};

struct TextDefinition {
    std::string text;
    Rect bounds;
    TextStyle style;
    bool wrap = false;
    bool editable = false;
};

struct Keyframe {
    int frame = 1;
    double value = 0;
    Ease ease = Ease::Linear; // of the way to this key
};

struct Track {
    DefinitionPtr child;
    std::string name;
    int first = 1;
    int last = 1;
    int mask = -1; // the track that masks this one
    bool isMask = false;
    bool decor = false;
    bool hidden = false;
    bool sync = false;
    std::array<std::vector<Keyframe>, propertyCount> keys; // each in the order of its frames

    bool spans(int frame) const { return frame >= first && frame <= last; }
};

struct Cue {
    int frame = 1;
    Sound sound;
    bool narration = false;
};

struct ClipDefinition {
    int frames = 1;
    bool button = false;
    std::map<int, std::string> labels;
    std::vector<int> stops; // ascending
    std::vector<Cue> cues;
    std::vector<Track> tracks; // from the bottom up
};

struct Definition {
    std::variant<ClipDefinition, ArtDefinition, BoxDefinition, LineDefinition, TextDefinition,
                 Sound>
        value;
};

} // namespace engine
