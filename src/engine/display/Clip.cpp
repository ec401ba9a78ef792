#include "engine/display/Clip.h"

#include "engine/core/Clock.h"
#include "engine/display/Leaves.h"
#include "engine/display/TimelineSounds.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace engine {

namespace {

const std::string noLabel;

double valueAt(const std::vector<Keyframe>& keys, int frame) {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Keyframe::frame);
    if (next == keys.begin()) {
        return next->value;
    }
    const Keyframe& from = *std::prev(next);
    if (next == keys.end() || from.frame == frame) {
        return from.value;
    }
    const double time = static_cast<double>(frame - from.frame) / (next->frame - from.frame);
    return std::lerp(from.value, next->value, eased(next->ease, time));
}

// The pictures of what a playing clip comes to are asked for so many frames ahead, so that they
// are drawn by the frame that shows them.
constexpr int framesAhead = 8;
// Over how many frames the sizes of a picture that grows or shrinks as it comes in are asked for.
constexpr int framesGrowing = 2 * framesAhead;
// How deep into what is made the pictures are looked for.
constexpr int maxLevels = 16;

double valueAt(const Track& track, Property property, double otherwise, int frame) {
    const auto& keys = track.keys.at(static_cast<std::size_t>(property));
    return keys.empty() ? otherwise : valueAt(keys, frame);
}

// Where a track places what it shows at a frame, as Node::matrix() does.
Matrix placedAt(const Track& track, int frame) {
    const Point position{valueAt(track, Property::X, 0, frame),
                         valueAt(track, Property::Y, 0, frame)};
    return Matrix::translation(position) *
           Matrix::rotation(valueAt(track, Property::Rotation, 0, frame)) *
           Matrix::scaling(valueAt(track, Property::ScaleX, 1, frame),
                           valueAt(track, Property::ScaleY, 1, frame));
}

// Asks for the pictures that a track shows over its first few frames, from its frame `frame` on,
// under `toStage`. What it makes starts at its own first frame, and each picture in it is placed as
// it is when that picture first shows, for what holds it may grow or shrink meanwhile. What starts
// hidden is asked for too if `hidden`, for code may show it, or take a picture of it, at once.
void paintTrackAhead(const Track& track, int frame, const Matrix& toStage, int levels,
                     bool hidden) {
    if (track.isMask || (track.hidden && !hidden) || levels == 0) {
        return;
    }
    const auto* art = std::get_if<ArtDefinition>(&track.child->value);
    const auto* text = std::get_if<TextDefinition>(&track.child->value);
    if (art || text) {
        // A picture that grows or shrinks as it comes in is drawn at each size that it takes.
        const bool sized = track.keys.at(static_cast<std::size_t>(Property::ScaleX)).size() > 1 ||
                           track.keys.at(static_cast<std::size_t>(Property::ScaleY)).size() > 1;
        const int last = sized ? std::min(frame + framesGrowing, track.last) : frame;
        for (int at = frame; at <= last; ++at) {
            const Matrix placed = toStage * placedAt(track, at);
            art ? paintAhead(*art, placed) : paintAhead(*text, placed);
        }
    } else if (const auto* timeline = std::get_if<ClipDefinition>(&track.child->value)) {
        for (const Track& inner : timeline->tracks) {
            if (inner.first <= framesAhead) {
                paintTrackAhead(inner, inner.first,
                                toStage * placedAt(track, frame + inner.first - 1), levels - 1,
                                hidden);
            }
        }
    }
}

} // namespace

ClipPtr Clip::create(std::string name) {
    static const auto empty = std::make_shared<const Definition>();
    auto clip = create(empty, nullptr);
    clip->setName(std::move(name));
    return clip;
}

ClipPtr Clip::create(DefinitionPtr definition, std::shared_ptr<SceneInstance> scene) {
    return std::make_shared<Clip>(std::move(definition), std::move(scene), false);
}

Clip::Clip(DefinitionPtr definition, std::shared_ptr<SceneInstance> scene, bool synced)
    : _definition(std::move(definition)), _timeline(std::get<ClipDefinition>(_definition->value)),
      _scene(std::move(scene)), _trackNodes(_timeline.tracks.size()), _synced(synced) {
    if (!_timeline.cues.empty()) {
        _sounds = std::make_unique<TimelineSounds>(_timeline.cues, _scene.get(), *this);
    }
    if (_scene && (_sounds || frameCount() > 1)) {
        _unloading = _scene->unloading.connect([this] {
            stop();
            Clip::removed();
        });
    }
    if (isButton()) {
        setChildrenTouchable(false);
        setHandCursor(true);
    }
    if (!_synced && !std::ranges::binary_search(_timeline.stops, 1)) {
        play();
    }
    buildFrame(false);
}

Clip::~Clip() = default;

int Clip::frameCount() const {
    return _timeline.frames;
}

bool Clip::isButton() const {
    return _timeline.button;
}

const std::string& Clip::frameLabel() const {
    const auto found = _timeline.labels.find(_frame);
    return found == _timeline.labels.end() ? noLabel : found->second;
}

const std::string& Clip::currentLabel() const {
    const auto next = _timeline.labels.upper_bound(_frame);
    return next == _timeline.labels.begin() ? noLabel : std::prev(next)->second;
}

bool Clip::hasLabel(std::string_view label) const {
    return std::ranges::any_of(_timeline.labels,
                               [label](const auto& entry) { return entry.second == label; });
}

int Clip::frameOf(std::string_view label) const {
    for (const auto& [frame, name] : _timeline.labels) {
        if (name == label) {
            return frame;
        }
    }
    throw std::runtime_error(fmt::format("{} has no label \"{}\"", description(), label));
}

std::string Clip::description() const {
    return _symbol.empty() ? Container::description() : fmt::format("\"{}\"", _symbol);
}

void Clip::play() {
    if (_scene && _scene->unloaded()) {
        return;
    }
    _synced = false;
    _playing = true;
    if (!_advancing && (frameCount() > 1 || _sounds)) {
        _advancing = Clock::current().step(Step::Timelines).connect([this] { advance(); });
    }
    setSounding(true);
}

void Clip::stop() {
    _playing = false;
    _advancing = {};
    setSounding(false);
}

void Clip::gotoAndPlay(int frame) {
    jump(frame);
    play();
}

void Clip::gotoAndStop(int frame) {
    stop();
    if (std::clamp(frame, 1, frameCount()) != _frame) {
        jump(frame);
    } else if (_sounds) {
        _sounds->endNarration();
    }
}

void Clip::jump(int frame) {
    _synced = false;
    _askedThrough = 0;
    _time = std::clamp(frame, 1, frameCount()) - 1;
    arrive(_time + 1, false);
}

void Clip::advance() {
    if (_sounds) {
        setSounding(true);
    }
    if (frameCount() == 1) {
        return;
    }
    _time = _frame % frameCount();
    arrive(_time + 1, true);
    if (std::ranges::binary_search(_timeline.stops, _frame)) {
        stop();
    } else if (_sounds && _frame != 1) {
        // A wrap may yet be stopped by a tick handler, so frame 1 sounds at the next advance.
        setSounding(true);
    }
}

void Clip::follow(int time, bool stepped) {
    const std::vector<int>& stops = _timeline.stops;
    const int frame = stops.empty() ? time % frameCount() + 1 : std::min(time + 1, stops.front());
    const bool sounding = stepped && _sounds && onStage();
    _time = stops.empty() ? time : frame - 1;
    if (sounding) {
        _sounds->run();
    }
    if (frame != _frame || !stepped) {
        arrive(frame, stepped);
    } else {
        buildFrame(stepped);
    }
    if (sounding) {
        _sounds->run();
    }
}

void Clip::arrive(int frame, bool stepped) {
    _frame = frame;
    if (_sounds) {
        if (!stepped) {
            _sounds->endNarration();
        }
        _sounds->arrive(frame, (stepped || !_synced) && onStage());
    }
    buildFrame(stepped);
    if (stepped) {
        paintComingAhead();
    }
}

void Clip::paintAhead(int frame) {
    if (onStage()) {
        paintAhead(frame, stageMatrix(), shown());
    }
}

void Clip::paintAhead(int frame, const Matrix& toStage) {
    paintAhead(frame, toStage, false);
}

// What is shown now needs asking for only when the clip is not shown yet.
void Clip::paintAhead(int frame, const Matrix& toStage, bool shown) {
    frame = std::clamp(frame, 1, frameCount());
    for (const Track& track : _timeline.tracks) {
        if (track.spans(frame) && !(shown && track.spans(_frame))) {
            paintTrackAhead(track, frame, toStage, maxLevels, true);
        }
    }
}

// What the tracks show that begin a few frames on, unless the clip stops or wraps before. A step
// asks for the frame that has come within reach; the first step on the stage of a clip that code
// made, or made jump, for all that lie within reach.
void Clip::paintComingAhead() {
    const int from = _askedThrough >= _frame && _askedThrough < _frame + framesAhead
                         ? _askedThrough + 1
                         : _frame + 1;
    const auto stop = std::ranges::lower_bound(_timeline.stops, _frame);
    const int last = std::min(
        {_frame + framesAhead, frameCount(), stop != _timeline.stops.end() ? *stop : frameCount()});
    if (from > last) {
        return;
    }
    std::optional<Matrix> toStage;
    for (const Track& track : _timeline.tracks) {
        if (track.first < from || track.first > last || track.spans(_frame)) {
            continue;
        }
        if (!toStage) {
            if (!onStage()) {
                return;
            }
            toStage = stageMatrix();
        }
        paintTrackAhead(track, track.first, *toStage, maxLevels, false);
    }
    if (toStage || onStage()) {
        _askedThrough = last;
    }
}

// A clip that is off the stage is silent.
void Clip::setSounding(bool sounding) {
    if (_sounds && !sounding) {
        _sounds->halt();
    } else if (_sounds && onStage()) {
        _sounds->run();
    }
    for (const NodePtr& node : _trackNodes) {
        if (auto* inner = dynamic_cast<Clip*>(node.get()); inner && inner->_synced) {
            inner->setSounding(sounding);
        }
    }
}

void Clip::removed() {
    if (_sounds) {
        _sounds->endNarration();
    }
    Container::removed();
}

void Clip::buildFrame(bool stepped) {
    const std::vector<Track>& tracks = _timeline.tracks;
    for (std::size_t index = 0; index < tracks.size(); ++index) {
        NodePtr& node = _trackNodes[index];
        if (node && !tracks[index].spans(_frame)) {
            remove(*std::exchange(node, nullptr));
        } else if (!node && tracks[index].spans(_frame)) {
            createChild(index);
        }
    }
    for (std::size_t index = 0; index < tracks.size(); ++index) {
        const Track& track = tracks[index];
        Node* node = _trackNodes[index].get();
        if (!node || node->parent() != this) {
            continue;
        }
        for (std::size_t property = 0; property < propertyCount; ++property) {
            if (const auto& keys = track.keys.at(property); !keys.empty()) {
                node->setFromTimeline(static_cast<Property>(property), valueAt(keys, _frame));
            }
        }
        if (track.mask >= 0) {
            node->setMask(_trackNodes[static_cast<std::size_t>(track.mask)]);
        }
        if (!_synced && !track.sync) {
            continue;
        }
        if (auto* inner = dynamic_cast<Clip*>(node); inner && inner->_synced) {
            const bool throughout = track.first == 1 && track.last >= frameCount();
            inner->follow(throughout ? _time : _frame - track.first, stepped);
        }
    }
}

void Clip::createChild(std::size_t track) {
    const Track& plan = _timeline.tracks[track];
    NodePtr node;
    if (std::holds_alternative<ClipDefinition>(plan.child->value)) {
        auto clip = std::make_shared<Clip>(plan.child, _scene, _synced || plan.sync);
        // Asking for its track ahead asked for its first frames, as they are placed then.
        clip->_askedThrough = _askedThrough >= _frame ? framesAhead : 0;
        node = std::move(clip);
    } else {
        node = createLeaf(plan.child);
    }
    node->setName(plan.name);
    node->setVisible(!plan.hidden);
    node->_maskedCount = plan.isMask ? 1 : 0;
    if (plan.decor) {
        node->setTouchable(false);
        if (Container* container = node->asContainer()) {
            container->setChildrenTouchable(false);
        }
    }

    // It goes just above the highest child of an earlier track that code has not restacked.
    const auto depth = static_cast<int>(track);
    const auto below = std::find_if(children().rbegin(), children().rend(), [&](const NodePtr& n) {
        return n->_track >= 0 && n->_track < depth;
    });
    insert(node, static_cast<std::size_t>(children().rend() - below));
    node->_track = depth;
    _trackNodes[track] = node;
}

} // namespace engine
