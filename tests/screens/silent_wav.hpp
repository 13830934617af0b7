#pragma once
// A second of silence as a 16-bit mono WAV file, for tests that need a sound to be found.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

inline void write_wav(const std::filesystem::path& path) {
    const std::uint32_t rate = 48000, frames = rate, bytes = frames * 2;
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    std::vector<char> zeros(bytes, 0);
    f.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}
