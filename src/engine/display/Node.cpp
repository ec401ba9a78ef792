/*
 * Gives nodes their place in the tree, their transform, mask, hit test and pointer signals.
 * Property values feed matrix(), and stageMatrix() multiplies these from the root down; hit tests
 * take a stage point back through the inverse to a leaf's own coordinates. Values set by code and
 * by the timeline share one array, with a bit for each property that settles which wins.
 */
#include "engine/display/Node.h"

#include "engine/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// `matrix` maps the node's coordinates to the stage. Hidden children and masks are skipped, but
// the node that the search starts from is not checked for either, which lets maskAdmits() use this
// on a mask.
bool leafLiesOn(const Node& node, const Matrix& matrix, Point point) {
    if (const Container* container = node.asContainer()) {
        return std::ranges::any_of(container->children(), [&](const NodePtr& child) {
            return child->visible() && !child->isMask() &&
                   leafLiesOn(*child, matrix * child->matrix(), point);
        });
    }
    // A leaf scaled to 0 has no inverse to take the point back through, so it covers nothing.
    if (!matrix.invertible()) {
        return false;
    }
    const Point local = matrix.inverted().apply(point);
    return node.localBounds().contains(local) && node.shapeContains(local, matrix);
}

} // namespace

Node::~Node() {
    // Lowers the mask's count, so that a mask that outlives this node does not go on counting as
    // one.
    setMask(nullptr);
}

std::string Node::path() const {
    const std::string above = _parent ? _parent->path() : std::string();
    // Unnamed nodes add no separator: "a", an unnamed node and "b" give "a/b".
    return above.empty() || _name.empty() ? above + _name : above + '/' + _name;
}

bool Node::onStage() const {
    const Node* root = this;
    while (root->_parent) {
        root = root->_parent;
    }
    // Asks whether a stage exists before calling stage(), as a node may be used without one.
    return Stage::exists() && root == &stage();
}

bool Node::shown() const {
    return _visible && (_parent ? _parent->shown() : onStage());
}

void Node::removeFromParent() {
    if (_parent) {
        _parent->remove(*this);
    }
}

void Node::raise() {
    if (_parent) {
        _parent->add(shared());
    }
}

double Node::rotation() const {
    // The stored angle stays unwrapped; only this reading is brought into range, so 270 reads as
    // -90.
    return std::remainder(get(Property::Rotation), 360.0);
}

void Node::setPosition(Point position) {
    setX(position.x);
    setY(position.y);
}

void Node::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::set(Property property, double value) {
    const auto index = static_cast<std::size_t>(property);
    _values.at(index) = value;
    // Marks the property even if the value is unchanged; from then on setFromTimeline() leaves it
    // alone.
    _setByCode.set(index);
}

void Node::setFromTimeline(Property property, double value) {
    if (const auto index = static_cast<std::size_t>(property); !_setByCode.test(index)) {
        _values.at(index) = value;
    }
}

double Node::width() const {
    return boundsUnder(matrix()).width;
}

double Node::height() const {
    return boundsUnder(matrix()).height;
}

void Node::setMask(NodePtr mask) {
    // Several nodes can share a mask, hence a count and not a flag. Setting the same mask again
    // adds one and takes one away. The old mask must be counted down before the assignment below,
    // which may destroy it.
    if (mask) {
        ++mask->_maskedCount;
    }
    if (_mask) {
        --_mask->_maskedCount;
    }
    _mask = std::move(mask);
}

Matrix Node::matrix() const {
    const Matrix scaled{scaleX(), 0, 0, scaleY(), x(), y()};
    const double degrees = get(Property::Rotation);
    if (degrees == 0) {
        return scaled;
    }
    // Applied from right to left: scale, then rotate, then move, so the node turns about its own
    // origin.
    return Matrix::translation(position()) * Matrix::rotation(degrees) *
           Matrix::scaling(scaleX(), scaleY());
}

Matrix Node::stageMatrix() const {
    return _parent ? _parent->stageMatrix() * matrix() : matrix();
}

Matrix Node::maskStageMatrix() const {
    // Needs a mask to be set, which maskAdmits() checks before it calls this.
    const bool borrowsParent = !_mask->_parent && _parent;
    return borrowsParent ? _parent->stageMatrix() * _mask->matrix() : _mask->stageMatrix();
}

bool Node::covers(Point stagePoint) const {
    return leafLiesOn(*this, stageMatrix(), stagePoint);
}

bool Node::shapeContains(Point local, const Matrix& /*toStage*/) const {
    return localBounds().contains(local);
}

bool Node::maskAdmits(Point stagePoint) const {
    return !_mask || leafLiesOn(*_mask, maskStageMatrix(), stagePoint);
}

Connection Node::listen(PointerPhase phase, PointerHandler handler) {
    // The four signals, one for each phase, are made at the first listener, so a node without any
    // holds just a null pointer.
    if (!_pointerSignals) {
        _pointerSignals = std::make_unique<std::array<Signal<const PointerEvent&>, 4>>();
    }
    return _pointerSignals->at(static_cast<std::size_t>(phase)).connect(std::move(handler));
}

Connection Node::onPress(PointerHandler handler) {
    return listen(PointerPhase::Press, std::move(handler));
}

Connection Node::onMove(PointerHandler handler) {
    return listen(PointerPhase::Move, std::move(handler));
}

Connection Node::onRelease(PointerHandler handler) {
    return listen(PointerPhase::Release, std::move(handler));
}

Connection Node::onClick(PointerHandler handler) {
    return listen(PointerPhase::Click, std::move(handler));
}

bool Node::listensTo(PointerPhase phase) const {
    return _pointerSignals && !_pointerSignals->at(static_cast<std::size_t>(phase)).empty();
}

void Node::dispatch(PointerPhase phase, const PointerEvent& event) {
    if (_pointerSignals) {
        _pointerSignals->at(static_cast<std::size_t>(phase)).emit(event);
    }
}

Connection Node::startDrag() {
    const auto inParent = [](const Node& node, Point point) {
        return node._parent ? node._parent->fromStage(point) : point;
    };
    // The grip is kept in the parent's coordinates: with the node at x 100 and the pointer at 130
    // it is -30, and a pointer at 150 then puts the node at 120.
    const Point grip = position() - inParent(*this, stage().pointer());
    // The weak pointer keeps the drag from holding the node alive. The parent is looked up at each
    // move, so a node that changes parents still follows the pointer.
    return stage()._pointerMoved.connect([weak = weak_from_this(), grip, inParent](Point pointer) {
        if (const NodePtr node = weak.lock()) {
            node->setPosition(inParent(*node, pointer) + grip);
        }
    });
}

} // namespace engine
