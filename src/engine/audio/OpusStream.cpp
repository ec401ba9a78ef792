#include "engine/audio/OpusStream.h"

#include <opusfile.h>

#include <algorithm>

namespace engine {

OpusStream::OpusStream(const std::string& file, std::int64_t fromMilliseconds, bool loop)
    : _file(op_open_file(file.c_str(), nullptr), op_free), _loop(loop) {
    const std::int64_t length = _file ? op_pcm_total(_file.get(), -1) : 0;
    std::int64_t from = std::max<std::int64_t>(fromMilliseconds, 0) * (rate / 1000);
    if (loop && length > 0) {
        from %= length;
    }
    if (from >= length || (from > 0 && op_pcm_seek(_file.get(), from) != 0)) {
        _file.reset();
    }
}

std::size_t OpusStream::read(std::span<float> samples) {
    const std::size_t held = std::min(samples.size(), ahead());
    const auto first = _ahead.begin() + static_cast<std::ptrdiff_t>(_next);
    std::copy_n(first, held, samples.begin());
    _next += held;
    return held + decode(samples.subspan(held));
}

void OpusStream::decodeAhead() {
    _ahead.erase(_ahead.begin(), _ahead.begin() + static_cast<std::ptrdiff_t>(_next));
    _next = 0;
    const std::size_t held = _ahead.size();
    _ahead.resize(mostAhead);
    _ahead.resize(held + decode(std::span(_ahead).subspan(held)));
}

std::size_t OpusStream::decode(std::span<float> samples) {
    std::size_t filled = 0;
    bool justRewound = false;
    while (_file && samples.size() - filled >= channels) {
        const auto room = samples.subspan(filled);
        const int frames =
            op_read_float_stereo(_file.get(), room.data(), static_cast<int>(room.size()));
        if (frames > 0) {
            filled += static_cast<std::size_t>(frames) * channels;
            justRewound = false;
        } else if (frames == 0 && _loop && !justRewound && op_pcm_seek(_file.get(), 0) == 0) {
            justRewound = true;
        } else if (frames != OP_HOLE) {
            _file.reset();
        }
    }
    return filled;
}

} // namespace engine
