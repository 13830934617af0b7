// Ogg Vorbis through stb_vorbis, decoded whole at load time.
#include <algorithm>

#include "audio/ogg_pages.hpp"
#include "audio/sound.hpp"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace tumbra::audio {
namespace {

// A reservation hint only: a crafted header must not make us reserve gigabytes up front.
constexpr unsigned kMaxReservedFrames = 48000u * 600u;

// Closes the decoder on every way out of decode_ogg, early returns included.
struct VorbisCloser {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

}  // namespace

// Gives an empty Sound whenever the file is refused or holds no audio, so callers have one failure
// to test. The size limit comes first because stb_vorbis takes the length as an int.
Sound decode_ogg(std::span<const uint8_t> bytes) {
    if (bytes.size() > static_cast<size_t>(INT32_MAX) || !ogg_structure_sound(bytes)) return {};
    int error = 0;
    std::unique_ptr<stb_vorbis, VorbisCloser> vorbis(
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr));
    if (!vorbis) return {};
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    if (info.channels < 1 || info.channels > 2 || info.sample_rate == 0 || info.sample_rate > 384000)
        return {};

    const unsigned expected = stb_vorbis_stream_length_in_samples(vorbis.get());  // 0 when unknown
    Sound sound;
    sound.format = SoundFormat::ogg;
    sound.sample_rate = static_cast<int>(info.sample_rate);
    sound.channels = info.channels;
    // The cap limits only the reservation; a longer track still decodes in full, the vector
    // growing as chunks arrive.
    sound.samples.reserve(static_cast<size_t>(std::min(expected, kMaxReservedFrames)) * info.channels);

    constexpr int kChunkFrames = 4096;
    short chunk[kChunkFrames * 2];
    for (;;) {
        // The size passed counts shorts while the result counts frames per channel: a stereo chunk
        // has room for 8192 shorts and returns at most 4096, hence the multiplication in the
        // insert.
        const int got = stb_vorbis_get_samples_short_interleaved(vorbis.get(), info.channels, chunk,
                                                                 kChunkFrames * info.channels);
        if (got <= 0) break;
        sound.samples.insert(sound.samples.end(), chunk, chunk + static_cast<size_t>(got) * info.channels);
    }
    if (sound.samples.empty()) return {};
    return sound;
}

}  // namespace tumbra::audio
