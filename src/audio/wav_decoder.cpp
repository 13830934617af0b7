// RIFF WAVE reader: PCM 8/16/24/32-bit and IEEE float 32-bit, mono or stereo, any rate.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "audio/sound.hpp"

namespace tumbra::audio {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr uint32_t kMaxSampleRate = 384000;

uint16_t read_u16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t read_u32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct WavFormat {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t sample_rate = 0;
    uint16_t bits = 0;
};

// Accepts only what convert_sample can handle; anything else yields nullopt, which makes
// decode_wav give up on the file. The byte rate and block align at offsets 8 to 13 are skipped, as
// decode_wav works out the frame size itself.
std::optional<WavFormat> parse_format(std::span<const uint8_t> chunk) {
    if (chunk.size() < 16) return std::nullopt;
    WavFormat f;
    f.tag = read_u16(&chunk[0]);
    f.channels = read_u16(&chunk[2]);
    f.sample_rate = read_u32(&chunk[4]);
    f.bits = read_u16(&chunk[14]);
    if (f.tag == kFormatExtensible) {
        // The real format code is the first two bytes of the sub-format GUID.
        if (chunk.size() < 26) return std::nullopt;
        f.tag = read_u16(&chunk[24]);
    }
    const bool pcm = f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool flt = f.tag == kFormatFloat && f.bits == 32;
    if (!pcm && !flt) return std::nullopt;
    if (f.channels < 1 || f.channels > 2) return std::nullopt;
    if (f.sample_rate == 0 || f.sample_rate > kMaxSampleRate) return std::nullopt;
    return f;
}

int16_t clamp_to_i16(int32_t v) {
    return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

// Needs a format that passed parse_format and bits / 8 readable bytes at p. The default case is
// therefore 32-bit PCM.
int16_t convert_sample(const uint8_t* p, const WavFormat& f) {
    if (f.tag == kFormatFloat) {
        float x;
        std::memcpy(&x, p, sizeof x);
        // std::clamp would let a NaN through to lround, so non-finite samples become silence.
        if (!std::isfinite(x)) return 0;
        // 1.0 scales to 32768, one past the range, and is brought back to 32767.
        return clamp_to_i16(static_cast<int32_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32768.0f)));
    }
    switch (f.bits) {
        case 8:
            // 8-bit samples are unsigned around 128: 0 gives -32768, 128 gives 0 and 255 gives
            // 32512.
            return static_cast<int16_t>((p[0] - 128) * 256);
        case 16:
            return static_cast<int16_t>(read_u16(p));
        case 24: {
            // Sign-extend the 24-bit value, then round away the low byte.
            const int32_t v =
                static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 8 | static_cast<uint32_t>(p[1]) << 16 |
                                     static_cast<uint32_t>(p[2]) << 24) >>
                8;
            // Adding 128 rounds to nearest; the largest input, 8388607, then shifts to 32768,
            // which is why the clamp is needed.
            return clamp_to_i16((v + 128) >> 8);
        }
        default: {
            // Widened to 64 bits because adding 32768 near the top of the 32-bit range would
            // overflow.
            const int64_t v = static_cast<int32_t>(read_u32(p));
            return clamp_to_i16(static_cast<int32_t>((v + 32768) >> 16));
        }
    }
}

}  // namespace

// Walks the chunks first and converts afterwards, so fmt and data may come in either order; if one
// is repeated, the last counts. Unknown chunks are skipped.
Sound decode_wav(std::span<const uint8_t> bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return {};
    std::optional<WavFormat> format;
    std::span<const uint8_t> data;
    bool have_data = false;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint8_t* header = bytes.data() + pos;
        const uint64_t size = read_u32(header + 4);
        pos += 8;
        if (size > bytes.size() - pos) return {};  // a chunk that runs past the end: truncated
        const auto body = bytes.subspan(pos, static_cast<size_t>(size));
        if (std::memcmp(header, "fmt ", 4) == 0) {
            format = parse_format(body);
            if (!format) return {};
        } else if (std::memcmp(header, "data", 4) == 0) {
            data = body;
            have_data = true;
        }
        // A size of 5 advances 6. If the last chunk lacks its pad byte, pos ends one past the data
        // and the loop stops.
        pos += static_cast<size_t>(size + (size & 1));  // chunks are padded to an even length
    }
    if (!format || !have_data) return {};

    const size_t frame_bytes = static_cast<size_t>(format->channels) * (format->bits / 8);
    // A partial frame at the end is dropped: 10 bytes of 16-bit stereo make 2 frames of 4 bytes.
    // frame_bytes cannot be zero, given the channel and bit limits in parse_format.
    const size_t frames = data.size() / frame_bytes;
    if (frames == 0) return {};
    Sound sound;
    sound.format = SoundFormat::wav;
    sound.sample_rate = static_cast<int>(format->sample_rate);
    sound.channels = format->channels;
    sound.samples.resize(frames * format->channels);
    const size_t sample_bytes = format->bits / 8;
    for (size_t i = 0; i < sound.samples.size(); ++i)
        sound.samples[i] = convert_sample(data.data() + i * sample_bytes, *format);
    return sound;
}

}  // namespace tumbra::audio
