#include "services/keys/GlobalKeyBoardController.h"

#include "engine/core/Clock.h"
#include "services/filters/ColorFilters.h"
#include "services/shell/Lifetime.h"

#include <algorithm>

namespace services {

namespace {

using engine::Key;

bool isArrow(Key key) {
    return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
}

const KeyData* itemAt(const KeysListData& list, int index) {
    const bool named = !list.ifCustom && index >= 0 && index < std::ssize(list.list);
    return named ? &list.list[static_cast<std::size_t>(index)] : nullptr;
}

// The least opacity, within the object, of its parts that show at all. Its own alpha and its
// parents' do not count: they fade the mark together with the object.
double faintestPart(const engine::Node& node, double above = 1) {
    double least = 1;
    if (const engine::Container* container = node.asContainer()) {
        for (const engine::NodePtr& child : container->children()) {
            if (const double alpha = above * std::min(child->alpha(), 1.0);
                child->visible() && alpha > 0) {
                least = std::min({least, alpha, faintestPart(*child, alpha)});
            }
        }
    }
    return least;
}

void unmark(const KeysListData& list, int index) {
    if (const KeyData* item = itemAt(list, index)) {
        item->btn->setFilters({});
    }
}

// Up lands on the last item of the group above, and down on the first of the group below.
int neighbour(const std::vector<KeyData>& items, int from, Key arrow) {
    const int count = static_cast<int>(items.size());
    const auto here = items.begin() + from;
    const auto inGroup = [&](const KeyData& item) {
        return item.categoryType == here->categoryType;
    };
    const auto before = [&](auto index) { return static_cast<int>((index + count - 1) % count); };
    switch (arrow) {
    case Key::Left:
        return before(from);
    case Key::Up:
        return before(std::ranges::find_if(items, inGroup) - items.begin());
    case Key::Down:
        return inGroup(items.back())
                   ? 0
                   : static_cast<int>(std::find_if_not(here, items.end(), inGroup) - items.begin());
    default:
        return (from + 1) % count;
    }
}

} // namespace

void GlobalKeyBoardController::addNewInteractiveList(KeysListData list, bool force,
                                                     unsigned index) {
    if (force && !list.ifCustom) {
        list.currentIndex = static_cast<int>(index);
    }
    push(std::move(list));
}

engine::Connection GlobalKeyBoardController::hold(KeysListData list) {
    struct Holder : engine::Connection::Link {
        std::weak_ptr<KeysListData> list;

        ~Holder() {
            if (const ListPtr held = list.lock(); held && exists()) {
                keys().remove(held);
                // A list that replaces this one may have its mark on the same object.
                keys().restoreFocus();
            }
        }
    };
    auto holder = std::make_shared<Holder>();
    holder->list = push(std::move(list));
    return engine::Connection(std::move(holder));
}

GlobalKeyBoardController::ListPtr GlobalKeyBoardController::push(KeysListData list) {
    auto added = std::make_shared<KeysListData>(std::move(list));
    const auto place = std::ranges::find_if(
        _stack, [&](const ListPtr& other) { return added->modal || !other->modal; });
    _stack.insert(place, added);
    if (added == _stack.front()) {
        restoreFocus();
    }
    return added;
}

void GlobalKeyBoardController::clearInteractiveListByName(std::string_view name) {
    const auto oldest = std::find_if(_stack.rbegin(), _stack.rend(), [&](const ListPtr& list) {
        return list->interactiveName == name;
    });
    if (oldest != _stack.rend()) {
        remove(*oldest);
    }
}

// A copy of the pointer, since it may be the stack's own, which the removal destroys.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void GlobalKeyBoardController::remove(ListPtr list) {
    const bool wasInFront = frontList() == list.get();
    if (_stack.remove(list) > 0) {
        unmark(*list, list->currentIndex);
    }
    if (wasInFront) {
        restoreFocus();
    }
}

void GlobalKeyBoardController::clearAllInteractiveList() {
    _stack.remove_if([](const ListPtr& list) { return !list->modal; });
    restoreFocus();
}

void GlobalKeyBoardController::clearCurrentInteractiveList() {
    if (!_stack.empty()) {
        _stack.pop_front();
        restoreFocus();
    }
}

// Only the front list shows its mark: the others keep their focus, and show it again when they
// come to the front. A mark that a cleared list left goes when another list comes to the front.
void GlobalKeyBoardController::restoreFocus() {
    const KeysListData* front = frontList();
    const KeyData* focused = front ? itemAt(*front, front->currentIndex) : nullptr;
    const auto unmarkUnlessFocused = [&](engine::Node& node) {
        if (!focused || &node != focused->btn.get()) {
            node.setFilters({});
        }
    };
    for (const ListPtr& list : _stack) {
        if (const KeyData* item = itemAt(*list, list->currentIndex); item && list.get() != front) {
            unmarkUnlessFocused(*item->btn);
        }
    }
    if (const engine::NodePtr marked = _marked.lock(); marked && front) {
        unmarkUnlessFocused(*marked);
    }
    _focus = noFocus;
    _waitingMark = {};
    if (focused) {
        _focus = front->currentIndex;
        markWhenShown(focused->btn);
    }
}

// A glow shows through the faint parts of an item that fades or grows in, as a red flood. So the
// mark waits until the item is opaque within, or until it has stayed as faint for a frame: a part
// that is faint by design does not keep the mark away.
void GlobalKeyBoardController::markWhenShown(const engine::NodePtr& item) {
    _marked = item;
    _waitingMark = {};
    double faintness = faintestPart(*item);
    if (faintness >= 1 || !engine::Clock::exists()) {
        setFilter(*item);
        return;
    }
    _waitingMark = engine::onEndOfFrame([this, weak = std::weak_ptr(item), faintness]() mutable {
        const engine::NodePtr waiting = weak.lock();
        const double now = waiting ? faintestPart(*waiting) : 1;
        if (waiting && now < 1 && now != faintness) {
            faintness = now;
            return;
        }
        if (waiting) {
            setFilter(*waiting);
        }
        _waitingMark = {};
    });
}

void GlobalKeyBoardController::setFilter(engine::Node& node) {
    ColorFilters::setGlowFilter(node, 0xFF0000, 1, 10, 10, 10);
}

void GlobalKeyBoardController::rebuild() {
    _keyUp = engine::stage().keyUp.connect([this](Key key) { keyReleased(key); });
}

void GlobalKeyBoardController::keyReleased(Key key) {
    if (_stack.empty() || !(key == Key::Enter || isArrow(key))) {
        return;
    }
    KeysListData& front = *_stack.front();
    if (!_keyboardEnabled && !front.modal) {
        return;
    }
    if (front.ifCustom) {
        callIfSet(front.customCallBack, key);
    } else if (isArrow(key)) {
        moveFocus(front, key);
    } else if (const KeyData* item = itemAt(front, _focus)) {
        // The item's object must outlive a callback that clears its list.
        const KeyData activated = *item;
        callIfSet(activated.callBackFun);
    }
}

void GlobalKeyBoardController::moveFocus(KeysListData& list, Key arrow) {
    if (_focus == noFocus && !list.list.empty()) {
        _focus = 0;
    }
    if (list.list.size() >= 2) {
        unmark(list, _focus);
        _focus = list.currentIndex = neighbour(list.list, _focus, arrow);
        markWhenShown(list.list[static_cast<std::size_t>(_focus)].btn);
    }
}

std::vector<std::string> GlobalKeyBoardController::listNames() const {
    std::vector<std::string> names;
    for (const ListPtr& list : _stack) {
        names.push_back(list->interactiveName);
    }
    return names;
}

const KeysListData* GlobalKeyBoardController::frontList() const {
    return _stack.empty() ? nullptr : _stack.front().get();
}

engine::Node* GlobalKeyBoardController::focusedItem() const {
    const KeyData* item = _stack.empty() ? nullptr : itemAt(*_stack.front(), _focus);
    return item ? item->btn.get() : nullptr;
}

} // namespace services
