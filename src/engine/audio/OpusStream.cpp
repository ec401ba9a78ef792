/*
 * Decodes into a buffer, `_ahead`, where the samples from `_next` to `_end` are ready and not yet
 * handed out. next() and decodeAhead() fill it through decode(), while skip() uses it up and then
 * merely counts in `_skipped` what it passes over. The next decode() makes good that count by
 * opening the file afresh at the frame reached. A null `_file` means that the stream has run out,
 * for whatever reason, and it is not opened again. Places in the file are in frames, and buffer
 * counts in samples, two to a frame.
 */
#include "engine/audio/OpusStream.h"

#include <opus.h>
#include <opusfile.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// A decoder of the file's one stream, as it is laid out in the file; null if it has more, or
// more links, or its channels in another order.
OpusDecoder* decoderOf(OggOpusFile* file) {
    const OpusHead* head = file && op_link_count(file) == 1 ? op_head(file, 0) : nullptr;
    // A coupled stream carries two channels, so mono has none and stereo one: channel_count - 1.
    if (!head || head->stream_count != 1 || head->channel_count > 2 ||
        head->coupled_count != head->channel_count - 1 || head->mapping[0] != 0 ||
        (head->channel_count == 2 && head->mapping[1] != 1)) {
        return nullptr;
    }
    int error = OPUS_OK;
    OpusDecoder* decoder = opus_decoder_create(OpusStream::rate, head->channel_count, &error);
    // The header's gain is applied by the decoder, so this one must be told of it, or the file
    // would play at another level.
    if (decoder && opus_decoder_ctl(decoder, OPUS_SET_GAIN(head->output_gain)) != OPUS_OK) {
        opus_decoder_destroy(decoder);
        return nullptr;
    }
    return decoder;
}

// In the library's place, with the same results.
int decodePacket(void* decoder, OpusMSDecoder* /*unused*/, void* pcm, const ogg_packet* packet,
                 int frames, int /*channels*/, int format, int /*link*/) {
    if (format != OP_DEC_FORMAT_FLOAT) {
        return OP_DEC_USE_DEFAULT;
    }
    const int decoded = opus_decode_float(static_cast<OpusDecoder*>(decoder), packet->packet,
                                          static_cast<opus_int32>(packet->bytes),
                                          static_cast<float*>(pcm), frames, 0);
    if (decoded < 0) {
        return decoded;
    }
    // The library has already counted the packet's frames, so any other number is an error, and 0
    // means success.
    return decoded == frames ? 0 : OPUS_INVALID_PACKET;
}

} // namespace

OpusStream::OpusStream(const std::string& file, std::int64_t fromMilliseconds, bool loop)
    : _path(file), _file(nullptr, op_free), _decoder(nullptr, opus_decoder_destroy), _loop(loop) {
    // At 48 frames a millisecond, 250 ms is frame 12000.
    open(std::max<std::int64_t>(fromMilliseconds, 0) * (rate / 1000));
}

void OpusStream::open(std::int64_t frame) {
    // The old file goes before the old decoder, which its callback points to.
    _file.reset(op_open_file(_path.c_str(), nullptr));
    _decoder.reset(decoderOf(_file.get()));
    if (_decoder) {
        op_set_decode_callback(_file.get(), decodePacket, _decoder.get());
    }
    _length = _file ? std::max<std::int64_t>(op_pcm_total(_file.get(), -1), 0) : 0;
    if (_loop && _length > 0) {
        frame %= _length;
    }
    // This also catches a length of 0, from a file that failed to open or has no known length.
    // Frame 0 needs no seek in a file just opened.
    if (frame >= _length || (frame > 0 && !seek(frame))) {
        _file.reset();
    }
    _stereo = _file && op_link_count(_file.get()) == 1 && op_channel_count(_file.get(), 0) == 2;
}

std::span<const float> OpusStream::next(std::size_t count) {
    if (ahead() < count) {
        // With 300 samples left and 960 wanted, the 300 move to the front and 660 are decoded
        // behind them.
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

std::size_t OpusStream::skip(std::size_t count) {
    const std::size_t dropped = std::min(count, ahead());
    _next += dropped;
    std::size_t passed = _file ? count - dropped : 0;
    // The file's own position does not move while skipping, so what was skipped before is taken
    // off: 1000 frames left and 1200 samples skipped leave 800 samples to pass. A loop has no end
    // to stop at.
    if (!_loop && passed > 0) {
        const std::int64_t left =
            _length - std::clamp<std::int64_t>(op_pcm_tell(_file.get()), 0, _length);
        passed = std::min(passed, static_cast<std::size_t>(left) * channels - _skipped);
    }
    _skipped += passed;
    return dropped + passed;
}

void OpusStream::catchUp() {
    if (_skipped == 0 || !_file) {
        return;
    }
    // Afresh: seeking a little forward, the library decodes on from where it was, which would give
    // other samples than decoding from the start.
    open(op_pcm_tell(_file.get()) +
         static_cast<std::int64_t>(std::exchange(_skipped, 0) / channels));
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
    catchUp();
    std::size_t filled = 0;
    // A loop that gives nothing even after a rewind ends here instead of rewinding for ever.
    bool justRewound = false;
    while (_file && samples.size() - filled >= channels) {
        const auto room = samples.subspan(filled);
        const int size = static_cast<int>(room.size());
        const int frames = _stereo ? op_read_float(_file.get(), room.data(), size, nullptr)
                                   : op_read_float_stereo(_file.get(), room.data(), size);
        if (frames > 0) {
            filled += static_cast<std::size_t>(frames) * channels;
            justRewound = false;
        } else if (frames == 0 && _loop && !justRewound && seek(0)) {
            justRewound = true;
        } else if (frames != OP_HOLE) {
            _file.reset();
        }
    }
    return filled;
}

bool OpusStream::seek(std::int64_t frame) {
    // The library starts its own decoder afresh, and decodes what leads up to the frame.
    if (_decoder) {
        opus_decoder_ctl(_decoder.get(), OPUS_RESET_STATE);
    }
    return op_pcm_seek(_file.get(), frame) == 0;
}

} // namespace engine
