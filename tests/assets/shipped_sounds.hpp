#pragma once
// The sounds the game asks for by name, and how each is read back from the build's assets.
#include <filesystem>
#include <string_view>
#include <vector>

#include "audio/sound.hpp"
#include "session/sound_table.hpp"

namespace assets_test {

enum class Kind { effect, long_effect, track };

struct Named {
    std::string_view name;
    Kind kind;
};

// The game's own table of sounds: every sound it names ships.
inline const std::vector<Named>& shipped_sounds() {
    static const std::vector<Named> all = [] {
        std::vector<Named> v;
        for (const session::SoundInfo& s : session::SOUNDS)
            v.push_back({s.name, s.kind == session::SoundKind::track         ? Kind::track
                                 : s.kind == session::SoundKind::long_effect ? Kind::long_effect
                                                                             : Kind::effect});
        return v;
    }();
    return all;
}

inline std::filesystem::path audio_dir() {
    return std::filesystem::path(ASSETS_DIR) / "audio";
}

inline std::filesystem::path file_of(const Named& n) {
    return audio_dir() / (std::string(n.name) + (n.kind == Kind::track ? ".ogg" : ".wav"));
}

}  // namespace assets_test
