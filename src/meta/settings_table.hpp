#pragma once
// The player's settings: one line each, with its default, its name on the settings screen and
// what it does. A key written in the code is checked against this table when compiling, so a
// mistyped key is an error rather than a setting that silently reads as on.
//   if (meta.setting("fast")) ...          // "fsat" would not compile
//   for (const Setting& s : SETTINGS) ...  // the settings screen's rows
#include <array>
#include <string_view>

#include "meta/table_key.hpp"

namespace tumbra {

struct Setting {
    std::string_view key;
    bool on;  // the default, for a profile that never stored it
    std::string_view label, description;
};

inline constexpr auto SETTINGS = std::to_array<Setting>({
    {"music", true, "Music", "Background music in the menu and the game"},
    {"sound", true, "Sound", "Dice, chips and cash sounds"},
    {"haptics", true, "Vibration", "Short buzzes when you hold, reroll and score"},
    {"fast", false, "Fast scoring", "Plays the scoring replay at double speed"},
    {"retro", false, "Retro screen", "CRT scanlines and a slight colour fringe"},
    {"stats", true, "Share play stats",
     "Anonymous counts (runs started, Nights cleared) that help us balance the game. No personal data"},
});

// A key of the table.
using SettingKey = TableKey<Setting, SETTINGS, &Setting::key>;

constexpr const Setting* find_setting(std::string_view key) {
    return SettingKey::find_row(key);
}

}  // namespace tumbra
