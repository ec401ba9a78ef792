#pragma once

#include "engine/core/Service.h"
#include "engine/display/Container.h"

#include <string_view>

namespace engine {

enum class Key { Up, Down, Left, Right, Enter, Back, Menu, Backspace };

// The root of all that is shown, and the place where the host's input comes in. It hears every
// pointer event, also one that hits nothing.
class Stage : public Container, public Service<Stage> {
public:
    explicit Stage(const Rect& area) : _area(area) {}

    // What is always in view.
    const Rect& area() const { return _area; }
    Point pointer() const { return _pointer; }

    // A key has no effect but what its listeners give it. A held key goes down once.
    Signal<Key> keyDown;
    Signal<Key> keyUp;
    Signal<> activated;
    Signal<> deactivated;

    // The topmost object that takes input at a point, or the stage itself.
    Node& targetAt(Point point);
    // The same as if every leaf counted by its rectangle and no button had slack around it: only
    // for measuring what shapes cost.
    Node& targetByRectangleAt(Point point);

    // The text field that the keyboard writes into. It loses the focus when it is no longer shown.
    TextField* focus() const;
    void setFocus(TextField* field);

    // For hosts.
    void pointerDown(Point point);
    void pointerMove(Point point);
    void pointerUp(Point point);
    // Whether a press is under way: a finger or button is down.
    bool pointerHeld() const { return _held; }
    // A press under way ends as a release where the pointer was last, for a host that will not hear
    // the real one.
    void endPress();
    // The app leaves the foreground: a press under way ends first, so that nothing stays held.
    void deactivate();
    void activate() { activated.emit(); }
    void pressKey(Key key);
    void releaseKey(Key key) { keyUp.emit(key); }
    void typeText(std::string_view text);
    void composeText(std::string_view text);
    bool wantsHandCursor();

private:
    friend class Node;
    using Chain = std::vector<NodePtr>; // a target and its ancestors

    Chain chainAt(Point point);
    void movePointer(Point point);
    void bubble(PointerPhase phase, const Chain& chain);
    void showPressed(const Chain& under);

    Rect _area;
    Point _pointer;
    std::vector<std::weak_ptr<Node>> _pressed;
    std::weak_ptr<Node> _focus;
    bool _held = false;
    Signal<Point> _pointerMoved;
};

inline Stage& stage() {
    return Stage::current();
}

} // namespace engine
