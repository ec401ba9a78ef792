#pragma once

#include "engine/display/Clip.h"

namespace lessons {

// The parts of one page's file.
class BookPage {
public:
    explicit BookPage(engine::ClipPtr root) : _root(std::move(root)) {}

    const engine::ClipPtr& root() const { return _root; }
    engine::Clip& horn() const { return _root->clip("horn_mc"); }
    engine::Clip& popup() const { return _root->clip("word_mc"); }
    // These count from 0.
    engine::Node& word(std::size_t index) const;
    engine::Node& animationButton(std::size_t index) const;
    engine::Clip& animation(std::size_t index) const;

    // Makes it a still picture: every clip stands on frame 1, and the horn and the pop-up are
    // hidden.
    void putAway() const;
    // Stops every clip on frame 1.
    void rewind() const;
    // Starts the idle loops of its figures.
    void wake() const;
    void quietHorns() const;

private:
    engine::ClipPtr _root;
};

// The frames of a horn.
inline constexpr const char* hornQuiet = "stopLabel";
inline constexpr const char* hornSounding = "playLabel";

} // namespace lessons
