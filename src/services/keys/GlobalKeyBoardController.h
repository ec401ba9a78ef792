#pragma once

#include "services/keys/KeysListData.h"
#include "services/shell/Singleton.h"

#include <list>

namespace services {

// Remote-key navigation: a stack of focus lists, of which only the front one takes keys and shows
// its focus mark.
class GlobalKeyBoardController : public Singleton<GlobalKeyBoardController> {
public:
    GlobalKeyBoardController() { rebuild(); }

    // Puts a list in front and marks its focus, which `force` replaces by `index`. A focus that
    // names no item counts as none.
    void addNewInteractiveList(KeysListData list, bool force = false, unsigned index = 0);
    // The same as a handle: dropping it clears this very list, if it is still on the stack. A
    // screen that may be destroyed holds its lists this way.
    engine::Connection hold(KeysListData list);

    // Clears the oldest list of that name, and takes its mark off.
    void clearInteractiveListByName(std::string_view name);
    // These two take no mark off.
    void clearAllInteractiveList();
    void clearCurrentInteractiveList();

    bool keyboardEnabled() const { return _keyboardEnabled; }
    void setKeyboardEnabled(bool enabled) { _keyboardEnabled = enabled; }

    // Draws the focus mark on an object.
    static void setFilter(engine::Node& node);

    // Start and stop listening to the keys.
    void rebuild();
    void dispose() { _keyUp = {}; }

    // The names on the stack, the front one first.
    std::vector<std::string> listNames() const;
    // Null for an empty stack.
    const KeysListData* frontList() const;
    int focusIndex() const { return _focus; }
    // What enter would activate, or null.
    engine::Node* focusedItem() const;

private:
    using ListPtr = std::shared_ptr<KeysListData>;

    ListPtr push(KeysListData list);
    void remove(ListPtr list);
    void restoreFocus();
    void keyReleased(engine::Key key);
    void moveFocus(KeysListData& list, engine::Key arrow);
    void markWhenShown(const engine::NodePtr& item);

    std::list<ListPtr> _stack; // the front one first
    int _focus = noFocus;
    std::weak_ptr<engine::Node> _marked; // the last object that the controller marked
    engine::Connection _waitingMark;     // while the focused item is still faint within
    bool _keyboardEnabled = false;
    engine::Connection _keyUp;
};

inline GlobalKeyBoardController& keys() {
    return GlobalKeyBoardController::getInstance();
}

} // namespace services
