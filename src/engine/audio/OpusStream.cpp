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
    _stereo = _file && op_link_count(_file.get()) == 1 && op_channel_count(_file.get(), 0) == 2;
}

std::span<const float> OpusStream::next(std::size_t count) {
    if (ahead() < count) {
        makeRoom(count);
        _end += decode(std::span(_ahead).subspan(_end, count - ahead()));
    }
    const std::span<const float> samples(_ahead.data() + _next, std::min(count, ahead()));
    _next += samples.size();
    return samples;
}

void OpusStream::decodeAhead() {
    makeRoom(mostAhead);
    _end += decode(std::span(_ahead).subspan(_end));
}

void OpusStream::makeRoom(std::size_t count) {
    std::copy(_ahead.begin() + static_cast<std::ptrdiff_t>(_next),
              _ahead.begin() + static_cast<std::ptrdiff_t>(_end), _ahead.begin());
    _end -= _next;
    _next = 0;
    if (_ahead.size() < count) {
        _ahead.resize(count);
    }
}

std::size_t OpusStream::decode(std::span<float> samples) {
    std::size_t filled = 0;
    bool justRewound = false;
    while (_file && samples.size() - filled >= channels) {
        const auto room = samples.subspan(filled);
        const int size = static_cast<int>(room.size());
        const int frames = _stereo ? op_read_float(_file.get(), room.data(), size, nullptr)
                                   : op_read_float_stereo(_file.get(), room.data(), size);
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
