#include "audio/sound.hpp"

#include <cstring>
#include <fstream>
#include <iterator>

namespace tumbra::audio {

Sound decode_sound(std::span<const uint8_t> bytes) {
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return decode_ogg(bytes);
    return decode_wav(bytes);
}

Sound load_sound(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return {};
    return decode_sound(bytes);
}

SoundPtr load_sound_ptr(const std::filesystem::path& path) {
    Sound sound = load_sound(path);
    if (sound.empty()) return nullptr;
    return std::make_shared<const Sound>(std::move(sound));
}

}  // namespace tumbra::audio
