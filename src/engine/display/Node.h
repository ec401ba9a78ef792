#pragma once

#include "engine/core/EventSource.h"
#include "engine/core/Geometry.h"
#include "engine/display/Filter.h"

#include <array>
#include <bitset>
#include <memory>
#include <string>

namespace engine {

class Container;
class Node;
using NodePtr = std::shared_ptr<Node>;

enum class PointerPhase { Press, Move, Release, Click };

struct PointerEvent {
    Node& target;   // the object under the pointer
    Point position; // on the stage
};

// What a timeline can key.
enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha, Drawn, Count };
inline constexpr auto propertyCount = static_cast<std::size_t>(Property::Count);

// Anything that can stand on the stage. Nodes live in shared pointers and are held by their parent.
class Node : public EventSource, public std::enable_shared_from_this<Node> {
public:
    using PointerHandler = Signal<const PointerEvent&>::Handler;

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    NodePtr shared() { return shared_from_this(); }
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    // The instance names from the stage down to this node, joined with '/'.
    std::string path() const;

    Container* parent() const { return _parent; }
    bool onStage() const;
    // On the stage and visible, as are all its ancestors.
    bool shown() const;
    // Does nothing without a parent. The node may be gone afterwards, unless code holds it.
    void removeFromParent();
    // Puts it above its siblings.
    void raise();

    // A property that code has set is no longer moved by the parent's timeline.
    double x() const { return get(Property::X); }
    double y() const { return get(Property::Y); }
    Point position() const { return {x(), y()}; }
    double scaleX() const { return get(Property::ScaleX); }
    double scaleY() const { return get(Property::ScaleY); }
    double rotation() const; // degrees clockwise, from -180 to 180
    double alpha() const { return get(Property::Alpha); }
    void setX(double x) { set(Property::X, x); }
    void setY(double y) { set(Property::Y, y); }
    void setPosition(Point position);
    void setScaleX(double scale) { set(Property::ScaleX, scale); }
    void setScaleY(double scale) { set(Property::ScaleY, scale); }
    void setScale(double scale);
    void setRotation(double degrees) { set(Property::Rotation, degrees); }
    void setAlpha(double alpha) { set(Property::Alpha, alpha); }
    double get(Property property) const { return _values.at(static_cast<std::size_t>(property)); }
    void set(Property property, double value);

    // Its size in its parent's coordinates.
    double width() const;
    double height() const;

    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    void show() { _visible = true; }
    void hide() { _visible = false; }

    const Filters& filters() const { return _filters; }
    void setFilters(Filters filters) { _filters = std::move(filters); }
    const ColorTransform& colorTransform() const { return _colorTransform; }
    void setColorTransform(const ColorTransform& transform) { _colorTransform = transform; }

    // Only what the mask covers is drawn and takes input; the mask itself is never drawn. A mask
    // without a parent lies in the coordinates of this node's parent. Null takes it off.
    void setMask(NodePtr mask);
    const NodePtr& mask() const { return _mask; }
    bool isMask() const { return _maskedCount > 0; }
    bool maskAdmits(Point stagePoint) const;

    Matrix matrix() const;
    Matrix stageMatrix() const;
    // From the coordinates of its mask to the stage's.
    Matrix maskStageMatrix() const;
    Point toStage(Point local) const { return stageMatrix().apply(local); }
    Point fromStage(Point point) const { return stageMatrix().inverted().apply(point); }

    // The upright rectangle around all that it holds, mapped by `matrix`.
    virtual Rect boundsUnder(const Matrix& matrix) const = 0;
    Rect localBounds() const { return boundsUnder({}); }
    Rect stageBounds() const { return boundsUnder(stageMatrix()); }
    bool overlaps(const Node& other) const { return stageBounds().overlaps(other.stageBounds()); }
    // Whether the shape of one of its leaves lies on a point of the stage, whatever else covers it.
    bool covers(Point stagePoint) const;
    // Whether a leaf's shape lies on a point of its own coordinates, as it is shown under
    // `toStage`. A picture counts where it covers; what knows no shape of its own, by its
    // rectangle.
    virtual bool shapeContains(Point local, const Matrix& toStage) const;

    // False lets input pass through to what lies under it. A container's children decide for
    // themselves.
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    bool handCursor() const { return _handCursor; }
    void setHandCursor(bool hand) { _handCursor = hand; }

    // Pointer events bubble from their target up to the stage. A handler takes the event or
    // nothing.
    Connection onPress(PointerHandler handler);
    Connection onMove(PointerHandler handler);
    Connection onRelease(PointerHandler handler);
    Connection onClick(PointerHandler handler);
    bool listensTo(PointerPhase phase) const;
    void dispatch(PointerPhase phase, const PointerEvent& event);

    // Follows the pointer, at the offset that it has now, until the connection is dropped.
    Connection startDrag();

    virtual Container* asContainer() { return nullptr; }
    virtual const Container* asContainer() const { return nullptr; }
    // What kind of leaf it is, which drawing asks of every leaf in every frame; a container is
    // none.
    enum class Leaf { None, Art, Bitmap, Line, Shape, Text };
    virtual Leaf leaf() const { return Leaf::None; }

protected:
    Node() = default;

    // Called on a node and all inside it when it is taken from its parent.
    virtual void removed() {}

private:
    friend class Container;
    friend class Clip;

    Connection listen(PointerPhase phase, PointerHandler handler);
    void setFromTimeline(Property property, double value);

    std::string _name;
    Container* _parent = nullptr;
    std::array<double, propertyCount> _values{0, 0, 1, 1, 0, 1, 1};
    std::bitset<propertyCount> _setByCode;
    int _track = -1; // the track of its parent that decides its depth, if any still does
    int _maskedCount = 0;
    bool _visible = true;
    bool _touchable = true;
    bool _handCursor = false;
    Filters _filters;
    ColorTransform _colorTransform;
    NodePtr _mask;
    std::unique_ptr<std::array<Signal<const PointerEvent&>, 4>> _pointerSignals;
};

} // namespace engine
