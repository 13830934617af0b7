#include "audio/music_stream.hpp"

#include <algorithm>

#include "audio/ogg_pages.hpp"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace tumbra::audio {

std::shared_ptr<MusicStream> MusicStream::open(std::vector<uint8_t> bytes, bool loop) {
    // The same checks as a whole decoding: stb_vorbis is only handed a sound file.
    if (bytes.size() > static_cast<size_t>(INT32_MAX) || !ogg_structure_sound(bytes)) return nullptr;
    int error = 0;
    stb_vorbis* vorbis =
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
    if (!vorbis) return nullptr;
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    if (info.channels < 1 || info.channels > 2 || info.sample_rate == 0 || info.sample_rate > 384000) {
        stb_vorbis_close(vorbis);
        return nullptr;
    }
    // The decoder keeps pointers into the bytes; moving a vector keeps its buffer where it is.
    return std::shared_ptr<MusicStream>(new MusicStream(std::move(bytes), vorbis, loop));
}

MusicStream::MusicStream(std::vector<uint8_t> bytes, stb_vorbis* vorbis, bool loop)
    : bytes_(std::move(bytes)), vorbis_(vorbis), loop_(loop) {
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis_);
    rate_ = static_cast<int>(info.sample_rate);
    channels_ = info.channels;
    // Room for twice the lead, so decoding ahead never waits for the audio thread to catch up.
    capacity_ = 1;
    while (capacity_ < 2 * static_cast<int64_t>(rate_) * AHEAD_MS / 1000) capacity_ *= 2;
    ring_.assign(static_cast<size_t>(capacity_ * channels_), 0);
}

MusicStream::~MusicStream() {
    stb_vorbis_close(vorbis_);
}

void MusicStream::top_up() {
    if (ended()) return;
    const int64_t lead = static_cast<int64_t>(rate_) * AHEAD_MS / 1000;
    int64_t written = written_.load(std::memory_order_relaxed);
    bool restarted = false;  // a track that gives nothing after a restart is not looped forever
    for (;;) {
        const int64_t released = released_.load(std::memory_order_acquire);
        if (written - released >= lead) break;
        // Decode straight into the ring, up to its wrap or the frames still held.
        const int64_t at = written & (capacity_ - 1);
        const int64_t room = std::min(capacity_ - at, released + capacity_ - written);
        const int got = stb_vorbis_get_samples_short_interleaved(
            vorbis_, channels_, ring_.data() + at * channels_, static_cast<int>(room * channels_));
        if (got > 0) {
            written += got;
            written_.store(written, std::memory_order_release);
            restarted = false;
            continue;
        }
        if (!loop_ || restarted || !stb_vorbis_seek_start(vorbis_)) {
            ended_.store(true, std::memory_order_release);
            break;
        }
        restarted = true;
    }
}

float MusicStream::sample(int64_t frame, int channel) const {
    if (frame < 0 || frame >= available() || frame < released_.load(std::memory_order_relaxed)) return 0.0f;
    return static_cast<float>(ring_[static_cast<size_t>((frame & (capacity_ - 1)) * channels_ + channel)]) *
           (1.0f / 32768.0f);
}

void MusicStream::release(int64_t frame) {
    if (frame > released_.load(std::memory_order_relaxed)) released_.store(frame, std::memory_order_release);
}

}  // namespace tumbra::audio
