#include "engine/render/RasterCache.h"

#include <algorithm>

namespace engine {

namespace {

// A looping animation comes back to a picture within so many frames.
constexpr std::uint64_t comingBack = 125;
// A frame makes no more of them than this part of their share.
constexpr std::size_t madeInAFrame = 16;

} // namespace

const RasterPtr* RasterCache::find(std::uint64_t key) {
    const auto found = _entries.find(key);
    if (found == _entries.end()) {
        return nullptr;
    }
    use(found->second);
    return &found->second.raster;
}

RasterPtr RasterCache::add(std::uint64_t key, Keep keep, Raster raster) {
    auto kept = std::make_shared<const Raster>(std::move(raster));
    _bytes += bytesOf(*kept);
    Order& order = _byUse[static_cast<std::size_t>(keep)];
    const auto place = order.insert(order.end(), key);
    _entries.emplace(key, Entry{kept, keep, _frame, place});
    return kept;
}

RasterCache::Asking RasterCache::askedFor(std::uint64_t key) {
    const auto [asked, first] = _asked.try_emplace(key, Asked{_frame, 0});
    const bool lastFrameToo = !first && asked->second.frame + 1 == _frame;
    if (first || asked->second.frame != _frame) {
        asked->second = {_frame, asked->second.frames + 1};
        _askings.emplace_back(key, _frame);
    }
    return {asked->second.frames, lastFrameToo};
}

bool RasterCache::comesBack(std::uint32_t frames) {
    if (frames < 2 || _comingBackMade >= _comingBackShare / madeInAFrame) {
        return false;
    }
    const Order& kept = _byUse[static_cast<std::size_t>(Keep::WhileItComesBack)];
    while (_comingBackBytes >= _comingBackShare) {
        // In a frame the kept ones only come back in more frames, and the fewest only grows.
        if (_fewestKept && *_fewestKept + 2 > frames) {
            return false;
        }
        // The one that came back in fewest frames, and of those the largest.
        Entries::iterator fewest = _entries.end();
        std::uint32_t fewestFrames = 0;
        for (const std::uint64_t key : kept) {
            const std::uint32_t its = _asked.at(key).frames;
            const auto found = _entries.find(key);
            if (fewest == _entries.end() || its < fewestFrames ||
                (its == fewestFrames &&
                 found->second.raster->bytes() > fewest->second.raster->bytes())) {
                fewest = found;
                fewestFrames = its;
            }
        }
        if (fewest == _entries.end() || fewestFrames + 2 > frames) {
            _fewestKept = fewest == _entries.end() ? frames : fewestFrames;
            return false;
        }
        drop(fewest);
    }
    return true;
}

void RasterCache::use(Entry& entry) {
    entry.lastUsed = _frame;
    Order& order = _byUse[static_cast<std::size_t>(entry.keep)];
    order.splice(order.end(), order, entry.place);
}

void RasterCache::drop(Entries::iterator found) {
    const Entry& entry = found->second;
    _bytes -= bytesOf(*entry.raster);
    if (entry.keep == Keep::WhileItComesBack) {
        _comingBackBytes -= bytesOf(*entry.raster);
    }
    _byUse[static_cast<std::size_t>(entry.keep)].erase(entry.place);
    _entries.erase(found);
}

void RasterCache::trim(std::size_t limitBytes) {
    const auto dropWhile = [this](Keep keep, auto stale) {
        Order& order = _byUse[static_cast<std::size_t>(keep)];
        while (!order.empty()) {
            const auto found = _entries.find(order.front());
            if (!stale(found->second.lastUsed)) {
                break;
            }
            drop(found);
        }
    };
    dropWhile(Keep::WhileShown, [this](std::uint64_t lastUsed) { return lastUsed != _frame; });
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
    _fewestKept.reset();
    shed(limitBytes);
    ++_frame;
}

void RasterCache::shed(std::size_t limitBytes) {
    while (_bytes > limitBytes) {
        Entries::iterator oldest = _entries.end();
        for (const Order& order : _byUse) {
            if (order.empty()) {
                continue;
            }
            const auto found = _entries.find(order.front());
            if (oldest == _entries.end() || found->second.lastUsed < oldest->second.lastUsed) {
                oldest = found;
            }
        }
        if (oldest == _entries.end() || oldest->second.lastUsed == _frame) {
            break;
        }
        drop(oldest);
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
}

} // namespace engine
