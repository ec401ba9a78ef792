#include "engine/render/Damage.h"

#include <algorithm>
#include <set>

namespace engine {

namespace {

double areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

// Two rectangles that overlap become one where that draws no more than both would; otherwise both
// are drawn, what they share twice, which gives the same pixels.
void include(std::vector<Rect>& damage, Rect rect) {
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
    std::set<std::pair<std::uint64_t, std::size_t>> unmatched;
    for (std::size_t index = 0; index < before.size(); ++index) {
        unmatched.emplace(before[index].fingerprint(), index);
    }
    std::vector<Rect> damage;
    std::size_t earliest = 0;
    for (const Sprite& sprite : after) {
        const std::uint64_t fingerprint = sprite.fingerprint();
        const auto match = unmatched.lower_bound({fingerprint, earliest});
        if (match != unmatched.end() && match->first == fingerprint) {
            earliest = match->second + 1;
            unmatched.erase(match);
        } else {
            include(damage, sprite.box);
        }
    }
    for (const auto& [fingerprint, index] : unmatched) {
        include(damage, before[index].box);
    }
    return damage;
}

} // namespace engine
