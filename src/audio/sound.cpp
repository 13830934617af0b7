/*
 * Turns encoded bytes or a file on disk into a Sound, with failure passed along as an empty value:
 * unreadable files become no bytes, no bytes become an empty Sound, and that becomes a null
 * pointer.
 */
#include "audio/sound.hpp"

#include <cstring>
#include <fstream>

namespace tumbra::audio {

Sound decode_sound(std::span<const uint8_t> bytes) {
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return decode_ogg(bytes);
    return decode_wav(bytes);
}

std::vector<uint8_t> read_sound_file(const std::filesystem::path& path) {
    // Reading a directory or a vanishing file must fail quietly, never throw.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return {};
    const auto size = std::filesystem::file_size(path, error);
    if (error) return {};
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // A file that shrank since it was measured makes the read fall short and fail, so no
    // zero-filled remainder is returned.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return {};
    return bytes;
}

Sound load_sound(const std::filesystem::path& path) {
    return decode_sound(read_sound_file(path));
}

SoundPtr load_sound_ptr(const std::filesystem::path& path) {
    Sound sound = load_sound(path);
    if (sound.empty()) return nullptr;
    return std::make_shared<const Sound>(std::move(sound));
}

}  // namespace tumbra::audio
