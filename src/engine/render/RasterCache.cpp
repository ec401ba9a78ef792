/*
 * Keeps drawn rasters by key and decides which to let go. Entries live in one map, and each also
 * sits in the list for its Keep, ordered by last use. The frame counter ties this together: a
 * lookup stamps its entry with it, shed() spares entries that bear the current number, and trim()
 * ends the frame and advances it. Pictures that may come back also have a count of the recent
 * frames that asked for them, which decides whether they are made.
 */
#include "engine/render/RasterCache.h"

#include <algorithm>

namespace engine {

namespace {

// A looping animation comes back to a picture within so many frames.
constexpr std::uint64_t comingBack = 125;
// A frame makes no more of them than this part of their share.
constexpr std::size_t madeInAFrame = 16;
// The kept one that came back in fewest frames is looked for again after so many frames, for
// looking goes through all of them.
constexpr std::uint64_t fewestHolds = 25;

} // namespace

const RasterPtr* RasterCache::find(std::uint64_t key) {
    const auto found = _entries.find(key);
    if (found == _entries.end()) {
        return nullptr;
    }
    use(found->second);
    return &found->second.raster;
}

// The key must not be kept yet; both callers look with find() first. The list holds a pointer to
// the map's element, which stays valid when the map rehashes.
RasterPtr RasterCache::add(std::uint64_t key, Keep keep, Raster raster, const Asked* asked) {
    auto kept = std::make_shared<const Raster>(std::move(raster));
    _bytes += bytesOf(*kept);
    Order& order = _byUse[static_cast<std::size_t>(keep)];
    Kept& entry = *_entries.emplace(key, Entry{kept, keep, _frame, {}, asked}).first;
    entry.second.place = order.insert(order.end(), &entry);
    return kept;
}

RasterCache::Asking RasterCache::askedFor(std::uint64_t key) {
    const auto [asked, first] = _asked.try_emplace(key, Asked{_frame, 0});
    // Read before the record is overwritten with this frame. Asking twice in one frame counts
    // once: asked for in frames 7, 8 and 8, a picture has a count of 2.
    const bool lastFrameToo = !first && asked->second.frame + 1 == _frame;
    if (first || asked->second.frame != _frame) {
        asked->second = {_frame, asked->second.frames + 1};
        _askings.emplace_back(key, _frame);
    }
    return {&asked->second, lastFrameToo};
}

bool RasterCache::comesBack(std::uint32_t frames) {
    // Checked before making, so the picture that crosses the mark is still made: with a share of
    // 1600 bytes, making stops once 100 or more were made in this frame.
    if (frames < 2 || _comingBackMade >= _comingBackShare / madeInAFrame) {
        return false;
    }
    const Order& kept = _byUse[static_cast<std::size_t>(Keep::WhileItComesBack)];
    while (_comingBackBytes >= _comingBackShare) {
        // A fewest of 5 refuses 6, as 5 + 2 > 6, and lets 7 through to the search.
        if (_fewestKept && _frame < _fewestKept->until && _fewestKept->frames + 2 > frames) {
            return false;
        }
        // The one that came back in fewest frames, and of those the largest.
        const Kept* fewest = nullptr;
        std::uint32_t fewestFrames = 0;
        for (const Kept* each : kept) {
            const std::uint32_t its = each->second.asked->frames;
            if (!fewest || its < fewestFrames ||
                (its == fewestFrames &&
                 each->second.raster->bytes() > fewest->second.raster->bytes())) {
                fewest = each;
                fewestFrames = its;
            }
        }
        if (!fewest || fewestFrames + 2 > frames) {
            _fewestKept = Fewest{fewest ? fewestFrames : frames, _frame + fewestHolds};
            return false;
        }
        drop(*fewest);
        _fewestKept.reset();
    }
    return true;
}

void RasterCache::use(Entry& entry) {
    entry.lastUsed = _frame;
    Order& order = _byUse[static_cast<std::size_t>(entry.keep)];
    order.splice(order.end(), order, entry.place);
}

void RasterCache::drop(const Kept& kept) {
    const Entry& entry = kept.second;
    _bytes -= bytesOf(*entry.raster);
    if (entry.keep == Keep::WhileItComesBack) {
        _comingBackBytes -= bytesOf(*entry.raster);
    }
    _byUse[static_cast<std::size_t>(entry.keep)].erase(entry.place);
    const std::uint64_t key = kept.first; // which erasing it takes away
    _entries.erase(key);
}

void RasterCache::trim(std::size_t limitBytes) {
    const auto dropWhile = [this](Keep keep, auto stale) {
        Order& order = _byUse[static_cast<std::size_t>(keep)];
        while (!order.empty() && stale(order.front()->second.lastUsed)) {
            drop(*order.front());
        }
    };
    dropWhile(Keep::WhileShown, [this](std::uint64_t lastUsed) { return lastUsed != _frame; });
    // A picture last used in frame 100 survives the trim of frame 225 and goes in that of 226.
    // This comes before the counts below expire, for the entries point to them.
    dropWhile(Keep::WhileItComesBack,
              [this](std::uint64_t lastUsed) { return lastUsed + comingBack < _frame; });
    while (!_askings.empty() && _askings.front().second + comingBack < _frame) {
        const auto asked = _asked.find(_askings.front().first);
        if (--asked->second.frames == 0) {
            _asked.erase(asked);
        }
        _askings.pop_front();
    }
    _comingBackMade = 0;
    shed(limitBytes);
    ++_frame;
}

// The front of each list is its stalest, so comparing the fronts finds the oldest of all. What the
// current frame used stays, even if that leaves the cache over the limit.
void RasterCache::shed(std::size_t limitBytes) {
    while (_bytes > limitBytes) {
        const Kept* oldest = nullptr;
        for (const Order& order : _byUse) {
            if (!order.empty() &&
                (!oldest || order.front()->second.lastUsed < oldest->second.lastUsed)) {
                oldest = order.front();
            }
        }
        if (!oldest || oldest->second.lastUsed == _frame) {
            break;
        }
        drop(*oldest);
    }
}

void RasterCache::clear() {
    _entries.clear();
    for (Order& order : _byUse) {
        order.clear();
    }
    _asked.clear();
    _askings.clear();
    _bytes = 0;
    _comingBackBytes = 0;
    _fewestKept.reset();
}

} // namespace engine
