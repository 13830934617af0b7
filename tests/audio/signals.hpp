#pragma once
// Test signals made in code: sine sounds, WAV files built byte by byte, and level measurements.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <span>
#include <vector>

#include "audio/mixer.hpp"
#include "audio/sound.hpp"

namespace tumbra::audio::test {

inline SoundPtr sine_sound(double hz, double seconds, int rate = 48000, float amplitude = 0.5f) {
    Sound s;
    s.format = SoundFormat::wav;
    s.sample_rate = rate;
    s.channels = 1;
    const auto frames = static_cast<size_t>(seconds * rate);
    s.samples.resize(frames);
    for (size_t i = 0; i < frames; ++i)
        s.samples[i] = static_cast<int16_t>(std::lround(
            32767.0 * amplitude * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate)));
    return std::make_shared<const Sound>(std::move(s));
}

// A constant level: easy to compare exactly after gains.
inline SoundPtr dc_sound(int16_t level, int64_t frames, int rate = 48000) {
    Sound s;
    s.format = SoundFormat::wav;
    s.sample_rate = rate;
    s.channels = 1;
    s.samples.assign(static_cast<size_t>(frames), level);
    return std::make_shared<const Sound>(std::move(s));
}

inline void put_u16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void put_u32(std::vector<uint8_t>& b, uint32_t v) {
    put_u16(b, static_cast<uint16_t>(v));
    put_u16(b, static_cast<uint16_t>(v >> 16));
}
inline void put_tag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// A WAV file around raw sample bytes; `extensible` writes the WAVE_FORMAT_EXTENSIBLE header form.
inline std::vector<uint8_t> wav_file(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                                     std::span<const uint8_t> data, bool extensible = false) {
    std::vector<uint8_t> fmt;
    put_u16(fmt, extensible ? 0xFFFE : tag);
    put_u16(fmt, channels);
    put_u32(fmt, rate);
    put_u32(fmt, rate * channels * bits / 8);
    put_u16(fmt, static_cast<uint16_t>(channels * bits / 8));
    put_u16(fmt, bits);
    if (extensible) {
        put_u16(fmt, 22);
        put_u16(fmt, bits);
        put_u32(fmt, channels == 2 ? 3 : 4);
        put_u16(fmt, tag);  // the sub-format GUID starts with the real format code
        const uint8_t rest[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                  0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        fmt.insert(fmt.end(), rest, rest + 14);
    }
    std::vector<uint8_t> file;
    put_tag(file, "RIFF");
    put_u32(file, static_cast<uint32_t>(4 + 8 + fmt.size() + 8 + data.size()));
    put_tag(file, "WAVE");
    put_tag(file, "fmt ");
    put_u32(file, static_cast<uint32_t>(fmt.size()));
    file.insert(file.end(), fmt.begin(), fmt.end());
    put_tag(file, "data");
    put_u32(file, static_cast<uint32_t>(data.size()));
    file.insert(file.end(), data.begin(), data.end());
    if (data.size() & 1) file.push_back(0);
    return file;
}

inline std::vector<float> render(Mixer& mixer, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2, 123.0f);  // render must overwrite it
    mixer.render(out.data(), frames);
    return out;
}

// Largest absolute sample of the left channel over frames [from, to).
inline float peak(const std::vector<float>& stereo, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0;
    for (size_t i = from; i < std::min(to, stereo.size() / 2); ++i) p = std::max(p, std::fabs(stereo[2 * i]));
    return p;
}

inline float rms(const std::vector<float>& stereo, size_t from = 0, size_t to = SIZE_MAX) {
    double sum = 0;
    size_t n = 0;
    for (size_t i = from; i < std::min(to, stereo.size() / 2); ++i, ++n) sum += stereo[2 * i] * stereo[2 * i];
    return n ? static_cast<float>(std::sqrt(sum / static_cast<double>(n))) : 0.0f;
}

// Index one past the last frame whose left sample is not exactly zero.
inline size_t sounding_length(const std::vector<float>& stereo) {
    for (size_t i = stereo.size() / 2; i > 0; --i)
        if (stereo[2 * (i - 1)] != 0.0f) return i;
    return 0;
}

}  // namespace tumbra::audio::test
