#pragma once
// A decoded sound: 16-bit samples at the file's own rate, mono or stereo, interleaved. The mixer
// resamples while mixing, so a sound is stored once whatever pitch it is played at.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace tumbra::audio {

enum class SoundFormat { none, wav, ogg };

struct Sound {
    SoundFormat format = SoundFormat::none;
    int sample_rate = 0;
    int channels = 0;              // 1 or 2 when not empty
    std::vector<int16_t> samples;  // frames × channels, interleaved

    bool empty() const { return samples.empty(); }
    int64_t frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
    double seconds() const { return sample_rate > 0 ? static_cast<double>(frames()) / sample_rate : 0.0; }
};

using SoundPtr = std::shared_ptr<const Sound>;

// Each decoder returns an empty Sound for anything it cannot read whole: a corrupt or truncated
// file never yields half a sound.
Sound decode_wav(std::span<const uint8_t> bytes);
Sound decode_ogg(std::span<const uint8_t> bytes);

// Picks the decoder by the file's own signature ("RIFF"/"WAVE" or "OggS"), not by its name.
Sound decode_sound(std::span<const uint8_t> bytes);
// The file's bytes; none when it cannot be read.
std::vector<uint8_t> read_sound_file(const std::filesystem::path& path);
Sound load_sound(const std::filesystem::path& path);

// The shared form the mixer plays; null when the file gave nothing.
SoundPtr load_sound_ptr(const std::filesystem::path& path);

}  // namespace tumbra::audio
