#pragma once

#include "engine/render/Raster.h"

#include <array>
#include <bit>
#include <deque>
#include <list>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace engine {

// A hash of everything that decides what a raster shows.
class Fingerprint {
public:
    template <typename... Parts>
    Fingerprint& add(const Parts&... parts) {
        (mix(parts), ...);
        return *this;
    }
    std::uint64_t value() const { return _value; }

private:
    void mix(std::uint64_t bits) {
        _value = (std::rotl(_value, 23) ^ bits) * 0x9E3779B97F4A7C15;
        _value ^= _value >> 32;
    }
    void mix(double number) { mix(std::bit_cast<std::uint64_t>(number + 0.0)); }
    void mix(int number) { mix(static_cast<std::uint64_t>(number)); }
    void mix(std::string_view text) { mix(std::uint64_t{std::hash<std::string_view>()(text)}); }
    void mix(const Color& color) { add(std::uint64_t{color.rgb}, color.alpha); }
    void mix(const Rect& rect) { add(rect.x, rect.y, rect.width, rect.height); }
    void mix(const Matrix& m) { add(m.a, m.b, m.c, m.d, m.tx, m.ty); }

    std::uint64_t _value = 1;
};

class RasterCache {
public:
    // Art and text may be wanted again later. A composed picture seldom is, once it has changed.
    // A turned picture is, if it loops.
    enum class Keep { WhileThereIsRoom, WhileShown, WhileItComesBack };

    template <typename Make>
    RasterPtr get(const Fingerprint& key, Keep keep, const Make& make) {
        if (const RasterPtr* raster = find(key.value())) {
            return *raster;
        }
        return add(key.value(), keep, make());
    }
    // For a picture worth keeping only if it comes back: null the first time it is asked for, and
    // made and kept if it is asked for again within a few seconds. The pictures so kept hold no
    // more than their share of the cache: when it is full, one that came back in more frames of
    // the last few seconds (by two, so that near equals do not take turns) takes the place of the
    // kept one that came back in fewest, for it saves more drawing for its bytes; that one is
    // looked for about once a second, not in every frame. A frame makes few, so that none is slow
    // for them. A kept one that no longer comes back is dropped.
    // `ifItWasAway`: made only for a picture that comes back after frames without it, as one in a
    // loop does, not for one that stays where it is, which is seldom drawn again.
    template <typename Make>
    RasterPtr getIfItComesBack(const Fingerprint& key, const Make& make, bool ifItWasAway = false) {
        const auto [asked, stayed] = askedFor(key.value());
        if (const RasterPtr* raster = find(key.value())) {
            return *raster;
        }
        if ((ifItWasAway && stayed) || !comesBack(asked->frames)) {
            return nullptr;
        }
        RasterPtr raster = add(key.value(), Keep::WhileItComesBack, make(), asked);
        _comingBackBytes += bytesOf(*raster);
        _comingBackMade += bytesOf(*raster);
        return raster;
    }
    void setComingBackShare(std::size_t bytes) { _comingBackShare = bytes; }
    // Ends a frame: drops what it did not use, the oldest first, down to the limit.
    void trim(std::size_t limitBytes);
    // Drops what this frame has not used, the oldest first, down to the limit.
    void shed(std::size_t limitBytes);
    void clear();
    std::size_t bytes() const { return _bytes; }

private:
    // Of each picture that may come back, kept or not, the last frame that asked for it and how
    // many of the last few seconds' frames did.
    struct Asked {
        std::uint64_t frame;
        std::uint32_t frames;
    };
    struct Entry;
    using Kept = std::pair<const std::uint64_t, Entry>;
    using Order = std::list<Kept*>;
    struct Entry {
        RasterPtr raster;
        Keep keep;
        std::uint64_t lastUsed;
        Order::iterator place; // in _byUse[keep]
        const Asked* asked;    // of one that may come back, which it outlives
    };
    using Entries = std::unordered_map<std::uint64_t, Entry>;

    static std::size_t bytesOf(const Raster& raster) { return raster.bytes(); }
    // The raster kept under the key, which counts as used in this frame; null if there is none.
    const RasterPtr* find(std::uint64_t key);
    RasterPtr add(std::uint64_t key, Keep keep, Raster raster, const Asked* asked = nullptr);
    // Counts that a picture that may come back is asked for in this frame: in how many frames of
    // the last few seconds it was, and whether the frame before was one of them.
    struct Asking {
        const Asked* asked;
        bool lastFrameToo;
    };
    Asking askedFor(std::uint64_t key);
    // Whether a picture that may come back, asked for in so many frames and not kept, is to be
    // made and kept; while their share is full, that drops the kept one that came back in fewest
    // frames if that is fewer by two.
    bool comesBack(std::uint32_t frames);
    void use(Entry& entry);
    void drop(const Kept& kept);

    Entries _entries;
    // The entries of each kind, the least lately used first, so that a frame's end looks only at
    // what it drops.
    std::array<Order, 3> _byUse;
    std::unordered_map<std::uint64_t, Asked> _asked;
    // Every frame that asked for one, key and frame, the earliest first.
    std::deque<std::pair<std::uint64_t, std::uint64_t>> _askings;
    std::uint64_t _frame = 0;
    std::size_t _bytes = 0;
    std::size_t _comingBackBytes = 0;
    std::size_t _comingBackShare = 0;
    std::size_t _comingBackMade = 0; // in this frame
    // In how few frames the kept one that came back in fewest did, when it was looked for, which
    // holds for a while: in a frame the kept ones only come back in more frames, and over frames
    // they come back in fewer only as their frames grow old, which takes seconds.
    struct Fewest {
        std::uint32_t frames;
        std::uint64_t until; // the frame from which it is looked for again
    };
    std::optional<Fewest> _fewestKept;
};

} // namespace engine
