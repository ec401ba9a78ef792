#pragma once

#include "services/random/Chance.h"

#include <algorithm>
#include <optional>

namespace services {

struct ExtractArray {
    // One of min, min + step, min + 2 step and so on, not above max.
    static double NumRandoms(double min, double max, double step);

    // Appends numbers from min to max that the list lacks, until it holds `count` or they run out.
    static void randomArr(std::vector<int>& list, std::size_t count, int min, int max);

    // `fixed` and enough other numbers to make `total`, in random order. The others come from the
    // pool, or else from the range, which a `to` of 0 leaves empty.
    static std::vector<int> extractArr(std::vector<int> fixed, std::size_t total, int from = 1,
                                       int to = 0,
                                       const std::optional<std::vector<int>>& pool = {});

    // A copy in random order.
    template <typename T>
    static std::vector<T> disarrangeArr(const std::vector<T>& list) {
        return drawFrom(list, list.size());
    }

    // Every value once, in order of first appearance, but those that are repeated first.
    template <typename T>
    static std::vector<T> getRepeat(const std::vector<T>& list) {
        std::vector<T> distinct;
        for (const T& value : list) {
            if (std::ranges::find(distinct, value) == distinct.end()) {
                distinct.push_back(value);
            }
        }
        std::stable_partition(distinct.begin(), distinct.end(),
                              [&](const T& value) { return std::ranges::count(list, value) > 1; });
        return distinct;
    }
};

} // namespace services
