#pragma once

#include "engine/display/Clip.h"

namespace app {

// What the app shows, from the bottom: the side frame and four layers, under one mask.
class Layers {
public:
    Layers() = default;
    Layers(const Layers&) = delete;
    Layers& operator=(const Layers&) = delete;
    ~Layers() { _root->removeFromParent(); }

    void putOn(engine::Container& stage);
    void gotoSideFrame(std::string_view label) {
        if (_sideFrame) {
            _sideFrame->gotoAndStop(label);
        }
    }
    void paintSideFrameAhead(std::string_view label) {
        if (_sideFrame) {
            _sideFrame->paintAhead(label);
        }
    }

    // An opaque picture of the underlying layer as it looks now.
    engine::NodePtr stillPicture() const;
    // Drops the underlying layer for an empty one. The four layers then lie above all else.
    void renewUnderlying();

    engine::Container& root() const { return *_root; }
    engine::Container& underlying() const { return *_underlying; }
    engine::Container& middle() const { return *_middle; }
    engine::Container& top() const { return *_top; }
    engine::Container& prompt() const { return *_prompt; }

private:
    engine::ContainerPtr _root = engine::Container::create("app");
    engine::ContainerPtr _underlying = engine::Container::create("underlying");
    engine::ContainerPtr _middle = engine::Container::create("middle");
    engine::ContainerPtr _top = engine::Container::create("top");
    engine::ContainerPtr _prompt = engine::Container::create("prompt");
    engine::ClipPtr _sideFrame;
};

} // namespace app
