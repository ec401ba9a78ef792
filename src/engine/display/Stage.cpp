#include "engine/display/Stage.h"

#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

TextField* asEditable(Node* node) {
    auto* field =
        node && node->leaf() == Node::Leaf::Text ? static_cast<TextField*>(node) : nullptr;
    return field && field->editable() ? field : nullptr;
}

// A leaf that nobody can tell from its neighbours counts as a part of its parent.
bool isPartOfParent(Node& node) {
    return !node.asContainer() && node.name().empty() && !asEditable(&node) &&
           !node.listensTo(PointerPhase::Press) && !node.listensTo(PointerPhase::Move) &&
           !node.listensTo(PointerPhase::Release) && !node.listensTo(PointerPhase::Click);
}

// A finger is broad: a press this near a button, in stage units, still reaches it when it hits
// nothing that answers and no other shape is nearer.
constexpr double slack = 6;
constexpr int slackRings = 3;
constexpr int slackDirections = 12;

// A button that a press missed, and what places it.
struct NearButton {
    Node* button;
    Matrix outer;
};

// Finds the topmost object that takes input at a point.
struct Pick {
    Point point;
    // Whether leaves count by their shapes, or all by their rectangles.
    bool byShape = true;
    // Gathers the buttons missed on the way, which lie above what was hit, if it is given, when the
    // point lies within the slack of the rectangle of one of their leaves.
    std::vector<NearButton>* missed = nullptr;
    // Inside such a button: set when the point lies near one of its leaves.
    bool* near = nullptr;

    Node* under(Node& node, const Matrix& outer) const;
};

Node* Pick::under(Node& node, const Matrix& outer) const {
    const Container* container = node.asContainer();
    const bool takesInput = node.touchable() || (container && container->childrenTouchable());
    if (!takesInput || !node.visible() || node.isMask()) {
        return nullptr;
    }
    const Matrix matrix = outer * node.matrix();
    Pick inner = *this;
    bool nearButton = false;
    const bool candidate = missed && node.handCursor() && node.touchable();
    if (candidate) {
        inner.near = &nearButton;
    }
    const auto miss = [&]() -> Node* {
        if (candidate && nearButton) {
            missed->push_back({&node, outer});
            if (near) {
                *near = true;
            }
        }
        return nullptr;
    };
    if (!node.maskAdmits(point)) {
        return miss();
    }
    if (!container) {
        if (!matrix.invertible()) {
            return nullptr;
        }
        const Point local = matrix.inverted().apply(point);
        const Rect bounds = node.localBounds();
        if (bounds.contains(local) && (!byShape || node.shapeContains(local, matrix))) {
            return &node;
        }
        if (inner.near && !*inner.near) {
            const double reach =
                slack / std::sqrt(std::abs(matrix.a * matrix.d - matrix.b * matrix.c));
            *inner.near = bounds.grown(reach).contains(local);
        }
        return miss();
    }
    // Inside a container that takes input as a whole, only the container can be missed.
    inner.missed = container->childrenTouchable() ? missed : nullptr;
    const std::vector<NodePtr>& children = container->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        Node* found = inner.under(**child, matrix);
        if (found && container->childrenTouchable() && !isPartOfParent(*found)) {
            return found;
        }
        if (found && node.touchable()) {
            return &node;
        }
    }
    return miss();
}

// Whether a press on the target would reach anything but the stage.
bool answers(Node* target) {
    for (Node* node = target; node && node->parent(); node = node->parent()) {
        if (node->handCursor() || asEditable(node) || node->listensTo(PointerPhase::Press) ||
            node->listensTo(PointerPhase::Move) || node->listensTo(PointerPhase::Release) ||
            node->listensTo(PointerPhase::Click)) {
            return true;
        }
    }
    return false;
}

// Whether one of them holds the other, or they are one.
bool related(const Node& one, const Node& other) {
    const auto holds = [](const Node& outer, const Node& node) {
        const Container* container = outer.asContainer();
        return container ? container->contains(node) : &outer == &node;
    };
    return holds(one, other) || holds(other, one);
}

// What takes input at the nearest point within the slack at which one of the missed buttons shows
// uncovered.
Node* reachNear(Stage& stage, const std::vector<NearButton>& missed, Point point) {
    for (int ring = 1; ring <= slackRings; ++ring) {
        const double radius = slack * ring / slackRings;
        for (int direction = 0; direction < slackDirections; ++direction) {
            const double angle = 2 * std::numbers::pi * direction / slackDirections;
            const Pick around{point + Point{std::cos(angle), std::sin(angle)} * radius};
            for (const NearButton& near : missed) {
                if (!around.under(*near.button, near.outer)) {
                    continue;
                }
                Node* found = around.under(stage, {});
                if (found && related(*found, *near.button)) {
                    return found;
                }
            }
        }
    }
    return nullptr;
}

} // namespace

Node& Stage::targetAt(Point point) {
    std::vector<NearButton> missed;
    Node* target = Pick{point, true, &missed}.under(*this, {});
    if (!missed.empty() && !answers(target)) {
        if (Node* reached = reachNear(*this, missed, point)) {
            return *reached;
        }
    }
    return target ? *target : *this;
}

Node& Stage::targetByRectangleAt(Point point) {
    Node* target = Pick{point, false}.under(*this, {});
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
    _held = true;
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
    _held = false;
    const auto pressed = std::exchange(_pressed, {});
    bubble(PointerPhase::Release, chain);

    // The click goes to the innermost object that took both the press and the release.
    std::erase_if(chain, [&](const NodePtr& node) {
        return std::ranges::none_of(pressed, [&](const auto& weak) { return weak.lock() == node; });
    });
    bubble(PointerPhase::Click, chain);
}

void Stage::endPress() {
    if (_held) {
        pointerUp(_pointer);
    }
}

void Stage::deactivate() {
    endPress();
    deactivated.emit();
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
    for (const Node* node = &targetAt(_pointer); node; node = node->parent()) {
        if (node->handCursor()) {
            return true;
        }
    }
    return false;
}

} // namespace engine
