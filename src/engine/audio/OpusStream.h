#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct OggOpusFile;

namespace engine {

// Decodes an Ogg Opus file a little at a time, as interleaved stereo at 48 kHz. A file that is
// missing or damaged simply runs out.
class OpusStream {
public:
    static constexpr int rate = 48'000;
    static constexpr int channels = 2;
    // The most that decodeAhead() holds: 200 ms.
    static constexpr std::size_t mostAhead = std::size_t{rate / 5} * channels;

    OpusStream(const std::string& file, std::int64_t fromMilliseconds, bool loop);

    bool loops() const { return _loop; }
    // Returns how many samples it wrote: fewer than there is room for only at the end. What was
    // decoded ahead comes first.
    std::size_t read(std::span<float> samples);
    // Decodes what follows, up to mostAhead samples, for read() to hand out. Many packets at once
    // cost much less than one at a time, for the decoder's code and tables stay in the cache.
    void decodeAhead();
    // How many samples are decoded and not yet read.
    std::size_t ahead() const { return _ahead.size() - _next; }

private:
    std::size_t decode(std::span<float> samples);

    std::unique_ptr<OggOpusFile, void (*)(OggOpusFile*)> _file;
    bool _loop;
    std::vector<float> _ahead;
    std::size_t _next = 0; // in _ahead
};

} // namespace engine
