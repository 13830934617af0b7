#pragma once
// The sounds the game asks for by name, and how each is read back from the build's assets.
#include <filesystem>
#include <string_view>
#include <vector>

#include "audio/sound.hpp"

namespace assets_test {

enum class Kind { effect, long_effect, track };

struct Named {
    std::string_view name;
    Kind kind;
};

inline const std::vector<Named>& shipped_sounds() {
    static const std::vector<Named> all = {
        {"click", Kind::effect},     {"hold", Kind::effect},      {"reroll", Kind::effect},
        {"roll", Kind::effect},      {"trick", Kind::effect},     {"stamp", Kind::effect},
        {"score", Kind::effect},     {"chip", Kind::effect},      {"mult", Kind::effect},
        {"coin", Kind::effect},      {"win", Kind::long_effect},  {"lose", Kind::long_effect},
        {"target", Kind::effect},    {"boss", Kind::effect},      {"shatter", Kind::effect},
        {"heat_up", Kind::effect},   {"on_fire", Kind::effect},   {"fire_out", Kind::effect},
        {"bet_place", Kind::effect}, {"bet_win", Kind::effect},   {"bet_lose", Kind::effect},
        {"star", Kind::effect},      {"comp", Kind::long_effect}, {"alley", Kind::effect},
        {"buy", Kind::effect},       {"tear", Kind::effect},      {"music_menu", Kind::track},
        {"music_game", Kind::track},
    };
    return all;
}

inline std::filesystem::path audio_dir() {
    return std::filesystem::path(ASSETS_DIR) / "audio";
}

inline std::filesystem::path file_of(const Named& n) {
    return audio_dir() / (std::string(n.name) + (n.kind == Kind::track ? ".ogg" : ".wav"));
}

}  // namespace assets_test
