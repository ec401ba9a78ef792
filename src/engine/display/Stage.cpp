#include "engine/display/Stage.h"

#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

#include <algorithm>

namespace engine {

namespace {

TextField* asEditable(Node* node) {
    auto* field = dynamic_cast<TextField*>(node);
    return field && field->editable() ? field : nullptr;
}

// A leaf that nobody can tell from its neighbours counts as a part of its parent.
bool isPartOfParent(Node& node) {
    return !node.asContainer() && node.name().empty() && !asEditable(&node) &&
           !node.listensTo(PointerPhase::Press) && !node.listensTo(PointerPhase::Move) &&
           !node.listensTo(PointerPhase::Release) && !node.listensTo(PointerPhase::Click);
}

Node* pick(Node& node, const Matrix& outer, Point point) {
    const Container* container = node.asContainer();
    const bool takesInput = node.touchable() || (container && container->childrenTouchable());
    if (!takesInput || !node.visible() || node.isMask() || !node.maskAdmits(point)) {
        return nullptr;
    }
    const Matrix matrix = outer * node.matrix();
    if (!container) {
        const bool hit =
            matrix.invertible() && node.localBounds().contains(matrix.inverted().apply(point));
        return hit ? &node : nullptr;
    }
    const std::vector<NodePtr>& children = container->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        Node* found = pick(**child, matrix, point);
        if (found && container->childrenTouchable() && !isPartOfParent(*found)) {
            return found;
        }
        if (found && node.touchable()) {
            return &node;
        }
    }
    return nullptr;
}

} // namespace

Node& Stage::targetAt(Point point) {
    Node* target = pick(*this, {}, point);
    return target ? *target : *this;
}

Stage::Chain Stage::chainAt(Point point) {
    Chain chain;
    for (Node* node = &targetAt(point); node; node = node->parent()) {
        chain.push_back(node->shared());
    }
    return chain;
}

void Stage::bubble(PointerPhase phase, const Chain& chain) {
    for (const NodePtr& node : chain) {
        node->dispatch(phase, {*chain.front(), _pointer});
    }
}

void Stage::movePointer(Point point) {
    _pointer = point;
    _pointerMoved.emit(point);
}

void Stage::showPressed(const Chain& under) {
    for (const auto& weak : _pressed) {
        const NodePtr node = weak.lock();
        if (auto* clip = dynamic_cast<Clip*>(node.get()); clip && clip->isButton()) {
            clip->setPressed(std::ranges::find(under, node) != under.end());
        }
    }
}

void Stage::pointerDown(Point point) {
    showPressed({});
    movePointer(point);
    const Chain chain = chainAt(point);
    _pressed.assign(chain.begin(), chain.end());
    showPressed(chain);
    setFocus(asEditable(chain.front().get()));
    bubble(PointerPhase::Press, chain);
}

void Stage::pointerMove(Point point) {
    movePointer(point);
    const Chain chain = chainAt(point);
    showPressed(chain);
    bubble(PointerPhase::Move, chain);
}

void Stage::pointerUp(Point point) {
    movePointer(point);
    Chain chain = chainAt(point);
    showPressed({});
    const auto pressed = std::exchange(_pressed, {});
    bubble(PointerPhase::Release, chain);

    // The click goes to the innermost object that took both the press and the release.
    std::erase_if(chain, [&](const NodePtr& node) {
        return std::ranges::none_of(pressed, [&](const auto& weak) { return weak.lock() == node; });
    });
    bubble(PointerPhase::Click, chain);
}

void Stage::pressKey(Key key) {
    if (TextField* field = focus(); field && key == Key::Backspace) {
        field->backspace();
    }
    keyDown.emit(key);
}

void Stage::typeText(std::string_view text) {
    if (TextField* field = focus()) {
        field->type(text);
    }
}

void Stage::composeText(std::string_view text) {
    if (TextField* field = focus()) {
        field->setComposition(std::string(text));
    }
}

TextField* Stage::focus() const {
    TextField* field = asEditable(_focus.lock().get());
    return field && field->shown() ? field : nullptr;
}

void Stage::setFocus(TextField* field) {
    const auto before = std::static_pointer_cast<TextField>(_focus.lock());
    if (before.get() == field) {
        return;
    }
    const NodePtr held = field ? field->shared() : nullptr;
    _focus = held;
    if (before) {
        before->setComposition({});
        before->focusChanged.emit(false);
    }
    if (field) {
        field->focusChanged.emit(true);
    }
}

bool Stage::wantsHandCursor() {
    return std::ranges::any_of(chainAt(_pointer), &Node::handCursor);
}

} // namespace engine
