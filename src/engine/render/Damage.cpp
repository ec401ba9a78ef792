#include "engine/render/Damage.h"

#include <algorithm>

namespace engine {

namespace {

double areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

// Two rectangles that overlap become one where that draws no more than both would; otherwise both
// are drawn, what they share twice, which gives the same pixels.
void include(std::vector<Rect>& damage, Rect rect) {
    if (rect.empty()) {
        return;
    }
    const auto touched = [&] {
        return std::ranges::find_if(damage, [&](const Rect& other) {
            return other.overlaps(rect) &&
                   areaOf(other.united(rect)) <= areaOf(other) + areaOf(rect);
        });
    };
    for (auto other = touched(); other != damage.end(); other = touched()) {
        rect = rect.united(*other);
        damage.erase(other);
    }
    damage.push_back(rect);
}

} // namespace

// Sprites that are in both lists, and in the same order, do no damage; every other one does.
std::vector<Rect> damageBetween(const Sprites& before, const Sprites& after) {
    // The earlier sprites by fingerprint, and among equal ones by place.
    std::vector<std::pair<std::uint64_t, std::size_t>> earlier;
    earlier.reserve(before.size());
    for (std::size_t index = 0; index < before.size(); ++index) {
        earlier.emplace_back(before[index].fingerprint(), index);
    }
    std::ranges::sort(earlier);
    std::vector<bool> matched(before.size());
    std::vector<Rect> damage;
    // Each match lies beyond the last, so that what was matched before it is never looked at again.
    std::size_t earliest = 0;
    for (const Sprite& sprite : after) {
        const std::uint64_t fingerprint = sprite.fingerprint();
        const auto match = std::ranges::lower_bound(earlier, std::pair{fingerprint, earliest});
        if (match != earlier.end() && match->first == fingerprint) {
            earliest = match->second + 1;
            matched[match->second] = true;
        } else {
            include(damage, sprite.reach());
        }
    }
    for (const auto& [fingerprint, index] : earlier) {
        if (!matched[index]) {
            include(damage, before[index].reach());
        }
    }
    return damage;
}

} // namespace engine
