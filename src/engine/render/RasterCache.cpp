#include "engine/render/RasterCache.h"

#include <algorithm>

namespace engine {

namespace {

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

void RasterCache::trim(std::size_t limitBytes) {
    std::erase_if(_entries, [this](const auto& pair) {
        const Entry& entry = pair.second;
        const bool stale = entry.keep == Keep::WhileShown && entry.lastUsed != _frame;
        _bytes -= stale ? bytesOf(*entry.raster) : 0;
        return stale;
    });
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
        _entries.erase(oldest);
    }
}

void RasterCache::clear() {
    _entries.clear();
    _bytes = 0;
}

} // namespace engine
