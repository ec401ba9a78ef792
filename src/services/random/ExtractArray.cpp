/*
 * Draws random numbers and lists from a set of candidates. The list functions strip the candidates
 * of what the list already holds and pass the rest to drawFrom, which takes each position at most
 * once. extractArr then shuffles the whole, so the fixed values do not stay in front.
 */
#include "services/random/ExtractArray.h"

#include <cmath>

namespace services {

namespace {

std::vector<int> range(int from, int to) {
    std::vector<int> numbers;
    for (int number = from; number <= to; ++number) {
        numbers.push_back(number);
    }
    return numbers;
}

// Appends candidates that the list lacks, at random, until it holds `count`.
void fillUp(std::vector<int>& list, std::size_t count, std::vector<int> candidates) {
    std::erase_if(candidates, [&](int value) { return std::ranges::count(list, value) > 0; });
    // The min keeps the unsigned subtraction from wrapping: 5 held and 3 wanted gives 3 - 3 = 0.
    const std::size_t lacking = count - std::min(count, list.size());
    for (const int value : drawFrom(std::move(candidates), lacking)) {
        list.push_back(value);
    }
}

} // namespace

double ExtractArray::NumRandoms(double min, double max, double step) {
    // From 0 to 10 by 3 this is floor(3.33) + 1 = 4 members: 0, 3, 6 and 9.
    const double members = std::floor((max - min) / step) + 1;
    return min + std::floor(engine::random() * members) * step;
}

void ExtractArray::randomArr(std::vector<int>& list, std::size_t count, int min, int max) {
    fillUp(list, count, range(min, max));
}

std::vector<int> ExtractArray::extractArr(std::vector<int> fixed, std::size_t total, int from,
                                          int to, const std::optional<std::vector<int>>& pool) {
    fillUp(fixed, total, pool.value_or(to == 0 ? std::vector<int>{} : range(from, to)));
    return disarrangeArr(fixed);
}

} // namespace services
