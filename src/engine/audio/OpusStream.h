#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct OggOpusFile;

namespace engine {

// Decodes an Ogg Opus file a little at a time, as interleaved stereo at 48 kHz. A file that is
// missing or damaged simply runs out.
class OpusStream {
public:
    static constexpr int rate = 48'000;
    static constexpr int channels = 2;

    OpusStream(const std::string& file, std::int64_t fromMilliseconds, bool loop);

    bool loops() const { return _loop; }
    // Returns how many samples it wrote: fewer than there is room for only at the end.
    std::size_t read(std::span<float> samples);

private:
    std::unique_ptr<OggOpusFile, void (*)(OggOpusFile*)> _file;
    bool _loop;
};

} // namespace engine
