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

// What of the rectangle the cover leaves open, where that is a rectangle: none if it holds the
// rectangle, less by a side of it that it spans.
Rect uncovered(const Rect& rect, const Rect& cover) {
    if (cover.empty()) {
        return rect;
    }
    const bool across = cover.x <= rect.x && cover.right() >= rect.right();
    const bool along = cover.y <= rect.y && cover.bottom() >= rect.bottom();
    Rect open = rect;
    if (across && cover.y <= rect.y && cover.bottom() > rect.y) {
        open = {rect.x, cover.bottom(), rect.width, rect.bottom() - cover.bottom()};
    } else if (across && cover.bottom() >= rect.bottom() && cover.y < rect.bottom()) {
        open = {rect.x, rect.y, rect.width, cover.y - rect.y};
    } else if (along && cover.x <= rect.x && cover.right() > rect.x) {
        open = {cover.right(), rect.y, rect.right() - cover.right(), rect.height};
    } else if (along && cover.right() >= rect.right() && cover.x < rect.right()) {
        open = {rect.x, rect.y, cover.x - rect.x, rect.height};
    }
    return open.empty() ? Rect{} : open;
}

// Where a sprite that changed could change pixels: its reach, but for what sprites above it that
// stay as they are cover.
Rect exposed(const Sprites& sprites, std::size_t index, const std::vector<bool>& stays) {
    Rect rect = sprites[index].reach();
    for (std::size_t above = index + 1; above < sprites.size() && !rect.empty(); ++above) {
        if (stays[above] && sprites[above].box.overlaps(rect)) {
            rect = uncovered(rect, sprites[above].cover());
        }
    }
    return rect;
}

} // namespace

// Sprites that are in both lists, and in the same order, do no damage; every other one does where
// it is not hidden under an opaque one of those.
std::vector<Rect> damageBetween(const Sprites& before, const Sprites& after) {
    // The earlier sprites by fingerprint, and among equal ones by place.
    std::vector<std::pair<std::uint64_t, std::size_t>> earlier;
    earlier.reserve(before.size());
    for (std::size_t index = 0; index < before.size(); ++index) {
        earlier.emplace_back(before[index].fingerprint(), index);
    }
    std::ranges::sort(earlier);
    std::vector<bool> matched(before.size());
    std::vector<bool> stays(after.size());
    // Each match lies beyond the last, so that what was matched before it is never looked at again.
    std::size_t earliest = 0;
    for (std::size_t index = 0; index < after.size(); ++index) {
        const std::uint64_t fingerprint = after[index].fingerprint();
        const auto match = std::ranges::lower_bound(earlier, std::pair{fingerprint, earliest});
        if (match != earlier.end() && match->first == fingerprint) {
            earliest = match->second + 1;
            matched[match->second] = true;
            stays[index] = true;
        }
    }
    std::vector<Rect> damage;
    for (std::size_t index = 0; index < after.size(); ++index) {
        if (!stays[index]) {
            include(damage, exposed(after, index, stays));
        }
    }
    for (std::size_t index = 0; index < before.size(); ++index) {
        if (!matched[index]) {
            include(damage, exposed(before, index, matched));
        }
    }
    return damage;
}

} // namespace engine
