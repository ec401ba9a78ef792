#pragma once

#include "services/random/Chance.h"

#include <algorithm>

namespace services {

// Both work in place, on a vector or an array, and hand the same list back.
struct ArrRandomMain {
    // As often as the list is long, moves an element drawn at random to its end.
    template <typename List>
    static List& onRandomNum(List& list) {
        for (std::size_t round = 0; round < list.size(); ++round) {
            const auto drawn = list.begin() + static_cast<std::ptrdiff_t>(randomIndex(list.size()));
            std::rotate(drawn, drawn + 1, list.end());
        }
        return list;
    }

    template <typename List>
    static List& onSmalltoBig(List& list) {
        std::sort(list.begin(), list.end());
        return list;
    }
};

} // namespace services
