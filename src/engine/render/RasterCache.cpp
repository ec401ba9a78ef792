#include "engine/render/RasterCache.h"

#include <algorithm>

namespace engine {

namespace {

// A looping animation comes back to a picture within so many frames.
constexpr std::uint64_t comingBack = 125;
// A frame makes no more of them than this part of their share.
constexpr std::size_t madeInAFrame = 16;

std::size_t bytesOf(const Raster& raster) {
    return raster.pixels().size() * sizeof(std::uint32_t);
}

} // namespace

RasterPtr RasterCache::get(const Fingerprint& key, Keep keep, const std::function<Raster()>& make) {
    auto found = _entries.find(key.value());
    if (found == _entries.end()) {
        auto raster = std::make_shared<const Raster>(make());
        _bytes += bytesOf(*raster);
        found = _entries.emplace(key.value(), Entry{std::move(raster), keep}).first;
    }
    found->second.lastUsed = _frame;
    return found->second.raster;
}

RasterPtr RasterCache::getIfItComesBack(const Fingerprint& key,
                                        const std::function<Raster()>& make) {
    if (const auto found = _entries.find(key.value()); found != _entries.end()) {
        found->second.lastUsed = _frame;
        return found->second.raster;
    }
    const auto [asked, first] = _asked.try_emplace(key.value(), _frame);
    if (first || _comingBackBytes >= _comingBackShare ||
        _comingBackMade >= _comingBackShare / madeInAFrame) {
        asked->second = _frame;
        return nullptr;
    }
    _asked.erase(asked);
    RasterPtr raster = get(key, Keep::WhileItComesBack, make);
    _comingBackBytes += bytesOf(*raster);
    _comingBackMade += bytesOf(*raster);
    return raster;
}

void RasterCache::trim(std::size_t limitBytes) {
    std::erase_if(_entries, [this](const auto& pair) {
        const Entry& entry = pair.second;
        const bool stale =
            (entry.keep == Keep::WhileShown && entry.lastUsed != _frame) ||
            (entry.keep == Keep::WhileItComesBack && entry.lastUsed + comingBack < _frame);
        if (stale) {
            _bytes -= bytesOf(*entry.raster);
            _comingBackBytes -= entry.keep == Keep::WhileItComesBack ? bytesOf(*entry.raster) : 0;
        }
        return stale;
    });
    std::erase_if(_asked, [this](const auto& pair) { return pair.second + comingBack < _frame; });
    _comingBackMade = 0;
    shed(limitBytes);
    ++_frame;
}

void RasterCache::shed(std::size_t limitBytes) {
    while (_bytes > limitBytes) {
        const auto oldest = std::ranges::min_element(
            _entries, {}, [](const auto& pair) { return pair.second.lastUsed; });
        if (oldest->second.lastUsed == _frame) {
            break;
        }
        _bytes -= bytesOf(*oldest->second.raster);
        if (oldest->second.keep == Keep::WhileItComesBack) {
            _comingBackBytes -= bytesOf(*oldest->second.raster);
        }
        _entries.erase(oldest);
    }
}

void RasterCache::clear() {
    _entries.clear();
    _asked.clear();
    _bytes = 0;
    _comingBackBytes = 0;
}

} // namespace engine
