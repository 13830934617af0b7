#pragma once
// The player's settings: one line each, with its default, its name on the settings screen and
// what it does. A key written in the code is checked against this table when compiling, so a
// mistyped key is an error rather than a setting that silently reads as on.
//   if (meta.setting("fast")) ...          // "fsat" would not compile
//   for (const Setting& s : SETTINGS) ...  // the settings screen's rows
#include <array>
#include <optional>
#include <string_view>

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

constexpr const Setting* find_setting(std::string_view key) {
    for (const Setting& s : SETTINGS)
        if (s.key == key) return &s;
    return nullptr;
}

// A key of the table.
class SettingKey {
  public:
    // A key written in the code: one the table lacks does not compile.
    consteval SettingKey(const char* key) : row_(find_setting(key)) {
        if (!row_) throw "not a key of SETTINGS";
    }
    constexpr SettingKey(const Setting& row) : row_(&row) {}
    // A key read at run time (from a file or a recording); none for a key the table lacks.
    static std::optional<SettingKey> find(std::string_view key) {
        const Setting* row = find_setting(key);
        return row ? std::optional<SettingKey>(*row) : std::nullopt;
    }

    constexpr std::string_view key() const { return row_->key; }
    constexpr const Setting& row() const { return *row_; }
    constexpr operator std::string_view() const { return row_->key; }

  private:
    const Setting* row_;
};

}  // namespace tumbra
