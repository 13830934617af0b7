#pragma once
// The player's settings: one line each, with its default, its name on the settings screen, what it
// does and the heading it sits under. A key written in the code is checked against this table
// when compiling, so a mistyped key is an error rather than a setting that silently reads as on.
//   if (meta.setting("fast")) ...          // a switch; "fsat" would not compile
//   meta.value("speed")                    // a setting with steps: 1, 2 or 4
//   for (const Setting& s : SETTINGS) ...  // the settings screen's rows
// A switch is stored as true or false; a setting with steps as the step's number.
#include <array>
#include <span>
#include <string_view>

#include "meta/table_key.hpp"

namespace tumbra {

// The settings screen's headings, in the screen's order.
enum class SettingGroup { Play, Look, Sound };

inline constexpr std::array<std::string_view, 3> SETTING_GROUP_TITLES{"Play", "Look", "Sound"};

inline constexpr int SPEED_STEPS[] = {1, 2, 4};
inline constexpr int TEXT_SIZE_STEPS[] = {100, 115, 130};
inline constexpr int VOLUME_STEPS[] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

struct Setting {
    std::string_view key;
    // The default, for a profile that never stored it: 0 or 1 for a switch, else one of `steps`.
    int initial;
    std::string_view label, description;
    SettingGroup group;
    std::span<const int> steps = {};  // none for a switch
    std::string_view unit = {};       // after a step's number on screen: "2×", "115 %"

    constexpr bool is_switch() const { return steps.empty(); }
};

inline constexpr auto SETTINGS = std::to_array<Setting>({
    {"speed", 1, "Game speed", "Dice, scoring, chips and screens all move this much faster",
     SettingGroup::Play, SPEED_STEPS, "×"},
    {"fast", false, "Fast scoring", "Plays the scoring replay at double speed", SettingGroup::Play},
    {"haptics", true, "Vibration", "Short buzzes when you hold, reroll and score", SettingGroup::Play},
    {"stats", true, "Share play stats",
     "Anonymous counts (runs started, Nights cleared) that help us balance the game. No personal data",
     SettingGroup::Play},
    {"text_size", 100, "Text size", "Makes every text larger", SettingGroup::Look, TEXT_SIZE_STEPS, " %"},
    {"motion", false, "Reduced motion", "No shake, no drifting dust, dice turn without tumbling",
     SettingGroup::Look},
    {"contrast", false, "High contrast", "Colours that stay apart for colour-blind eyes", SettingGroup::Look},
    {"retro", false, "Retro screen", "CRT scanlines and a slight colour fringe", SettingGroup::Look},
    {"music", true, "Music", "Background music in the menu and the game", SettingGroup::Sound},
    {"music_volume", 100, "Music volume", "How loud the music plays", SettingGroup::Sound, VOLUME_STEPS,
     " %"},
    {"sound", true, "Sound", "Dice, chips and cash sounds", SettingGroup::Sound},
    {"sound_volume", 100, "Sound volume", "How loud the dice, chips and cash sound", SettingGroup::Sound,
     VOLUME_STEPS, " %"},
});

// A key of the table.
using SettingKey = TableKey<Setting, SETTINGS, &Setting::key>;

constexpr const Setting* find_setting(std::string_view key) {
    return SettingKey::find_row(key);
}

// The step nearest to `value` (the lower one between two), so a hand-edited or older number
// still lands on a step the screen can show.
constexpr int nearest_step(const Setting& s, int value) {
    int best = s.initial;
    long best_gap = -1;
    for (int step : s.steps) {
        const long gap = value > step ? long{value} - step : long{step} - value;
        if (best_gap < 0 || gap < best_gap) best = step, best_gap = gap;
    }
    return best;
}

}  // namespace tumbra
