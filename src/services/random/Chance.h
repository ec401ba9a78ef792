#pragma once

#include "engine/host/Host.h"

#include <vector>

namespace services {

// A position from 0 to count - 1.
inline std::size_t randomIndex(std::size_t count) {
    return static_cast<std::size_t>(engine::random() * static_cast<double>(count));
}

// Takes `count` elements at random out of `pool`, or all of them if it holds fewer.
template <typename T>
std::vector<T> drawFrom(std::vector<T> pool, std::size_t count) {
    std::vector<T> drawn;
    while (drawn.size() < count && !pool.empty()) {
        const auto element = pool.begin() + static_cast<std::ptrdiff_t>(randomIndex(pool.size()));
        drawn.push_back(std::move(*element));
        pool.erase(element);
    }
    return drawn;
}

} // namespace services
