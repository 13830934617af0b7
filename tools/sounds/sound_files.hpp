#pragma once
// Writing a finished clip as the game reads it: effects as 16-bit PCM WAV, music as Ogg Vorbis.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "clip.hpp"

namespace sounds {

// 16-bit samples, rounded and held inside the 16-bit range.
std::vector<std::int16_t> to_pcm16(const Clip& c);

std::vector<std::uint8_t> wav_bytes(const Clip& c);
// Vorbis at a quality from -0.1 (smallest) to 1.0; empty when the encoder refuses the settings.
std::vector<std::uint8_t> ogg_bytes(const Clip& c, float quality);

// Writes the whole file or reports false (the old file then stays as it was).
bool write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace sounds
