#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct OggOpusFile;
struct OpusDecoder;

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
    // Hands out the next `count` samples, fewer only at the end: what was decoded ahead, and what
    // is decoded now to make up the rest. They are the stream's own, and stay as they are until it
    // is next asked for samples or to decode ahead.
    std::span<const float> next(std::size_t count);
    // Decodes what follows, up to mostAhead samples, for next() to hand out. Many packets at once
    // cost much less than one at a time, for the decoder's code and tables stay in the cache.
    void decodeAhead();
    // How many samples are decoded and not yet handed out.
    std::size_t ahead() const { return _end - _next; }
    // Passes over the next `count` samples, fewer only at the end, and says how many. What was not
    // decoded ahead is not decoded at all: the stream seeks to where it is when next asked for
    // samples.
    std::size_t skip(std::size_t count);

private:
    // Opens the file at a frame, which a loop takes round its length. A file that cannot be read
    // there has run out.
    void open(std::int64_t frame);
    // Moves what is left to the front, with room behind it for `count` samples in all.
    void makeRoom(std::size_t count);
    std::size_t decode(std::span<float> samples);
    // Seeks past what skip() passed over.
    void catchUp();
    // Goes to a frame of the file, and says whether it could.
    bool seek(std::int64_t frame);

    std::string _path;
    std::unique_ptr<OggOpusFile, void (*)(OggOpusFile*)> _file;
    // Decodes the packets of a file of one stream, mono or stereo, which is all ours are. The
    // library's own decoder takes any number of streams, and costs more a packet for it.
    std::unique_ptr<OpusDecoder, void (*)(OpusDecoder*)> _decoder;
    bool _loop;
    std::int64_t _length = 0; // in frames
    bool _stereo = false;     // taken as the decoder gives it, which spares the copy into stereo
    std::vector<float> _ahead;
    std::size_t _next = 0;    // in _ahead
    std::size_t _end = 0;     // of what is decoded in _ahead
    std::size_t _skipped = 0; // samples passed over beyond what the file was read to
};

} // namespace engine
