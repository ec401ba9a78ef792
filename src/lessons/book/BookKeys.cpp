/*
 * Builds the book's focus lists: the menu frame's buttons go in front, and every listed button
 * loses its filters before hold() takes the list.
 */
#include "lessons/book/BookKeys.h"

#include "services/Services.h"

namespace lessons {

engine::Connection addKeyListEvent(std::string name, KeyItems items) {
    for (const services::KeyData& item : items) {
        item.btn->setFilters({});
    }
    return services::keys().hold({std::move(name), 0, std::move(items)});
}

KeyItems afterFrameButtons(const KeyItems& items) {
    KeyItems all = services::accessor().frameButtonKeys();
    all.insert(all.end(), items.begin(), items.end());
    return all;
}

} // namespace lessons
