/*
 * Finds the parts of a page by name, and stops or starts its clips through one recursive walk over
 * the tree.
 */
#include "lessons/book/BookPage.h"

#include <fmt/core.h>

namespace lessons {

namespace {

// Parents come before their children, which the visit may have changed.
void forEachClip(engine::Clip& clip, const std::function<void(engine::Clip&)>& visit) {
    visit(clip);
    for (const engine::NodePtr& child : clip.children()) {
        // A node that is not a clip is passed over, together with all it holds.
        if (auto* inner = dynamic_cast<engine::Clip*>(child.get())) {
            forEachClip(*inner, visit);
        }
    }
}

} // namespace

engine::Node& BookPage::word(std::size_t index) const {
    return _root->child(fmt::format("word_{}_mc", index));
}

// Animations are numbered from 1 in the file, words from 0: animationButton(0) is animation_1_btn,
// but word(0) is word_0_mc.
engine::Node& BookPage::animationButton(std::size_t index) const {
    return _root->child(fmt::format("animation_{}_btn", index + 1));
}

engine::Clip& BookPage::animation(std::size_t index) const {
    return _root->clip(fmt::format("animation_{}_mc", index + 1));
}

void BookPage::putAway() const {
    rewind();
    // Has to follow rewind(), which puts the horns on frame 1 like every other clip and would undo
    // their quiet label.
    quietHorns();
    for (const char* name : {"horn_mc", "word_mc", "word_mc/horn_mc", "word_mc/close_btn"}) {
        _root->child(name).hide();
    }
}

void BookPage::rewind() const {
    forEachClip(*_root, [](engine::Clip& clip) { clip.gotoAndStop(1); });
}

void BookPage::wake() const {
    forEachClip(*_root, [](engine::Clip& clip) {
        if (clip.name() == "idle_mc") {
            forEachClip(clip, &engine::Clip::play);
        }
    });
}

void BookPage::quietHorns() const {
    horn().gotoAndStop(hornQuiet);
    popup().clip("horn_mc").gotoAndStop(hornQuiet);
}

} // namespace lessons
