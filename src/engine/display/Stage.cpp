#include "engine/display/Stage.h"

#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

// A finger is broad: a press this near a button, in stage units, still reaches it when it hits
// nothing that answers and no other shape is nearer.
constexpr double slack = 6;
constexpr int slackRings = 3;
constexpr int slackDirections = 12;

// A button that a press missed but that may lie within the slack of it, and what places it.
struct NearButton {
    Node* button;
    Matrix outer;
};

// The topmost object that takes input at the point. Buttons passed on the way, which lie above
// what was hit, are gathered into `near` if it is given.
Node* pick(Node& node, const Matrix& outer, Point point, std::vector<NearButton>* near) {
    const Container* container = node.asContainer();
    const bool takesInput = node.touchable() || (container && container->childrenTouchable());
    if (!takesInput || !node.visible() || node.isMask()) {
        return nullptr;
    }
    const Matrix matrix = outer * node.matrix();
    const auto missed = [&]() -> Node* {
        if (near && node.handCursor() && node.touchable() &&
            node.boundsUnder(matrix).grown(slack).contains(point)) {
            near->push_back({&node, outer});
        }
        return nullptr;
    };
    if (!node.maskAdmits(point)) {
        return missed();
    }
    if (!container) {
        if (!matrix.invertible()) {
            return nullptr;
        }
        const Point local = matrix.inverted().apply(point);
        const bool hit = node.localBounds().contains(local) && node.shapeContains(local, matrix);
        return hit ? &node : missed();
    }
    // Inside a container that takes input as a whole, only the container can be near.
    std::vector<NearButton>* inner = container->childrenTouchable() ? near : nullptr;
    const std::vector<NodePtr>& children = container->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        Node* found = pick(**child, matrix, point, inner);
        if (found && container->childrenTouchable() && !isPartOfParent(*found)) {
            return found;
        }
        if (found && node.touchable()) {
            return &node;
        }
    }
    return missed();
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

// What takes input at the nearest point within the slack at which one of the buttons shows
// uncovered.
Node* reachNear(Stage& stage, const std::vector<NearButton>& near, Point point) {
    for (int ring = 1; ring <= slackRings; ++ring) {
        const double radius = slack * ring / slackRings;
        for (int direction = 0; direction < slackDirections; ++direction) {
            const double angle = 2 * std::numbers::pi * direction / slackDirections;
            const Point around = point + Point{std::cos(angle), std::sin(angle)} * radius;
            for (const NearButton& candidate : near) {
                if (!pick(*candidate.button, candidate.outer, around, nullptr)) {
                    continue;
                }
                Node* found = pick(stage, {}, around, nullptr);
                if (found && related(*found, *candidate.button)) {
                    return found;
                }
            }
        }
    }
    return nullptr;
}

} // namespace

Node& Stage::targetAt(Point point) {
    std::vector<NearButton> near;
    Node* target = pick(*this, {}, point, &near);
    if (!near.empty() && !answers(target)) {
        if (Node* reached = reachNear(*this, near, point)) {
            return *reached;
        }
    }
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
