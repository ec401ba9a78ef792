#pragma once

#include "services/random/Chance.h"

#include <algorithm>
#include <optional>

namespace services {

// Shuffles a vector or an array in place, with a second pass from the other end on request.
template <typename List>
List& mixAll(List& list, bool twice = false) {
    for (std::size_t position = 0; position < list.size(); ++position) {
        std::swap(list[position], list[randomIndex(list.size())]);
    }
    if (twice) {
        std::ranges::reverse(list);
        std::ranges::reverse(mixAll(list));
    }
    return list;
}

// Picks from the caller's list, which it shuffles in place and which must outlive it.
template <typename T>
class RandomChoose final {
public:
    explicit RandomChoose(std::vector<T>& list) : _beChooseArray(mixAll(list)) {}

    // These two answer nothing for an empty list.
    std::optional<T> chooseSomeone() { return first(mixAll(_beChooseArray)); }
    // Not the value that it gave last, if there is another.
    std::optional<T> chooseSomeoneDifferent() {
        std::vector<T> others = _beChooseArray;
        if (_chosen && others.size() > 1) {
            if (const auto last = std::ranges::find(others, *_chosen); last != others.end()) {
                others.erase(last);
            }
        }
        return _chosen = first(mixAll(others));
    }

    const T& getOneByIndex(std::size_t index) const { return _beChooseArray.at(index); }

    // Up to `count` values; with `exclude` not the one at `index`, or at 0 if that is past the end.
    std::vector<T> getManyExceptOne(bool exclude = false, std::size_t index = 0,
                                    std::size_t count = 0) const {
        std::vector<T> pool = _beChooseArray;
        if (exclude && !pool.empty()) {
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index < pool.size() ? index : 0));
        }
        return drawFrom(std::move(pool), count);
    }

private:
    static std::optional<T> first(const std::vector<T>& list) {
        return list.empty() ? std::nullopt : std::optional<T>(list.front());
    }

    std::vector<T>& _beChooseArray;
    std::optional<T> _chosen;
};

} // namespace services
