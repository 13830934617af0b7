/*
 * Turns float clips into 16-bit samples, wraps those in a WAV header and puts finished bytes on
 * disk. to_pcm16 feeds wav_bytes and also serves the check of existing files, so a change in its
 * rounding affects both. write_file takes bytes of either format.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <system_error>

#include "sound_files.hpp"

namespace sounds {

std::vector<std::int16_t> to_pcm16(const Clip& c) {
    std::vector<std::int16_t> pcm(c.samples.size());
    std::transform(c.samples.begin(), c.samples.end(), pcm.begin(), [](float s) {
        // Clamping comes first because the cast can't hold larger values. 0.5 becomes 16384, and
        // -1 becomes -32767.
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

std::vector<std::uint8_t> wav_bytes(const Clip& c) {
    const std::vector<std::int16_t> pcm = to_pcm16(c);
    const auto data_size = static_cast<std::uint32_t>(pcm.size() * 2);
    const auto channels = static_cast<std::uint16_t>(c.channels);
    std::vector<std::uint8_t> out;
    out.reserve(44 + data_size);
    // Copies exactly four characters, hence the trailing space in "fmt ".
    auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(s[i]));
    };
    auto u32 = [&](std::uint32_t v) {
        // Lowest byte first, as WAV requires: 0x12345678 is stored as 78 56 34 12.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    text("RIFF");
    // Counts what follows this field: the 44 header bytes less the first 8, plus the samples.
    u32(36 + data_size);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(channels);
    u32(kRate);
    u32(kRate * 2u * channels);
    u16(static_cast<std::uint16_t>(2 * channels));
    u16(16);
    text("data");
    u32(data_size);
    for (std::int16_t s : pcm) u16(static_cast<std::uint16_t>(s));
    return out;
}

bool write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // Written beside the target and renamed over it, so an interrupted run leaves the old file.
    const std::filesystem::path temp = path.string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Also catches a failed open or write, so the rename is reached only with complete data.
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

}  // namespace sounds
