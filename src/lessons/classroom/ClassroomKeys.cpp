/*
 * Turns lists of buttons into focus lists that are held as long as their connections are kept. A
 * new stage list clears the panel's as well.
 */
#include "lessons/classroom/ClassroomKeys.h"

#include "services/Services.h"

namespace lessons {

using namespace services;

namespace {

engine::Connection hold(std::string name, ClassroomKeys::Items items, std::optional<int> focus) {
    for (const KeyData& item : items) {
        item.btn->setFilters({});
    }
    const int last = static_cast<int>(items.size()) - 1;
    return keys().hold({std::move(name), focus.value_or(last), std::move(items)});
}

} // namespace

void ClassroomKeys::show(std::string name, Items items, std::optional<int> focus) {
    clear();
    keys().clearAllInteractiveList();
    Items list = accessor().frameButtonKeys();
    // The caller counts from its own items, but the frame buttons come first: after three of them,
    // focus 0 becomes 3.
    if (focus) {
        *focus += static_cast<int>(list.size());
    }
    list.insert(list.end(), items.begin(), items.end());
    _stage = hold(std::move(name), std::move(list), focus);
}

void ClassroomKeys::showPanel(Items items) {
    // The old panel list goes first; assignment alone would hold the new one before letting go of
    // the old.
    dropPanel();
    _panel = hold("pic_mc", std::move(items), {});
}

void ClassroomKeys::clear() {
    dropPanel();
    _stage = {};
}

} // namespace lessons
