/*
 * Keeps the tree of nodes: a container owns its children through shared pointers, and each child
 * points back to its parent with a plain one. Inserting, removing and destroying keep the two
 * sides in step. Lookups by path, bounds and the notice of removal work by recursion down the
 * tree.
 */
#include "engine/display/Container.h"

#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

template <typename Kind>
Kind& childAs(const Container& container, std::string_view path, std::string_view kind) {
    if (auto* found = dynamic_cast<Kind*>(container.find(path))) {
        return *found;
    }
    throw std::runtime_error(
        fmt::format("{} has no {} \"{}\"", container.description(), kind, path));
}

} // namespace

ContainerPtr Container::create(std::string name) {
    auto container = std::make_shared<Container>();
    container->setName(std::move(name));
    return container;
}

// A child that someone else still holds outlives the container, so its parent pointer is cleared
// and it is told of the removal. The others are destroyed with the list.
Container::~Container() {
    for (const NodePtr& child : _children) {
        child->_parent = nullptr;
        if (child.use_count() > 1) {
            child->removed();
        }
    }
}

void Container::insert(const NodePtr& child, std::size_t index) {
    NodePtr held = child; // `child` may be the very element that is erased below
    // Checked before anything changes, so a throw leaves the tree as it was. A container contains
    // itself, so adding it to itself is refused too.
    if (const Container* inner = held->asContainer(); inner && inner->contains(*this)) {
        throw std::logic_error(fmt::format("{} cannot hold itself", description()));
    }
    // A move between parents does not call removed() on the child.
    if (held->_parent) {
        std::erase(held->_parent->_children, held);
    }
    held->_parent = this;
    // Clip::createChild sets the track after this call; with -1, a child is passed over when a
    // clip seeks the place for a new one.
    held->_track = -1;
    // Clamped only now, as the erasure may have shortened this very list: adding the first of
    // three children again asks for index 3 and gets 2, the top.
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, _children.size()));
    _children.insert(_children.begin() + place, std::move(held));
}

void Container::remove(Node& child) {
    if (child._parent != this) {
        return;
    }
    // Keeps the child alive until removed() returns, though the list may have held the last
    // reference.
    const NodePtr held = child.shared();
    std::erase(_children, held);
    child._parent = nullptr;
    child.removed();
}

void Container::removeAll() {
    // Reads the list afresh each time, so it stays valid if a removed() handler changes the
    // children.
    while (!_children.empty()) {
        remove(*_children.back());
    }
}

void Container::removed() {
    for (const NodePtr& child : _children) {
        child->removed();
    }
}

bool Container::contains(const Node& node) const {
    const Node* step = &node;
    while (step && step != this) {
        step = step->parent();
    }
    return step != nullptr;
}

Node* Container::find(std::string_view path) const {
    // Without a slash the whole path is the name. The first child of that name decides: a later
    // namesake is not tried if the rest of the path fails.
    const std::size_t slash = path.find('/');
    const auto found = std::ranges::find(_children, path.substr(0, slash), &Node::name);
    if (found == _children.end()) {
        return nullptr;
    }
    if (slash == std::string_view::npos) {
        return found->get();
    }
    const Container* inner = (*found)->asContainer();
    return inner ? inner->find(path.substr(slash + 1)) : nullptr;
}

Node& Container::child(std::string_view path) const {
    return childAs<Node>(*this, path, "child");
}

Clip& Container::clip(std::string_view path) const {
    return childAs<Clip>(*this, path, "clip");
}

TextField& Container::text(std::string_view path) const {
    return childAs<TextField>(*this, path, "text field");
}

void Container::setInputEnabled(bool enabled) {
    setTouchable(enabled);
    setChildrenTouchable(enabled);
}

Rect Container::boundsUnder(const Matrix& matrix) const {
    Rect bounds;
    for (const NodePtr& child : _children) {
        if (child->isMask()) {
            continue;
        }
        Rect part = child->boundsUnder(matrix * child->matrix());
        // A mask counts only as a sibling, because its matrix is applied here in this container's
        // coordinates.
        if (const NodePtr& mask = child->mask(); mask && mask->parent() == this) {
            part = part.intersected(mask->boundsUnder(matrix * mask->matrix()));
        }
        bounds = bounds.united(part);
    }
    // With nothing to cover, the answer is a rectangle without size at the container's origin, so
    // it still tells the position.
    return bounds.empty() ? Rect{matrix.tx, matrix.ty, 0, 0} : bounds;
}

std::string Container::description() const {
    return fmt::format("\"{}\"", path());
}

} // namespace engine
