#pragma once
// Every sound the game plays: one line each, with the sound that stands in while its file is
// missing and what it is for. A name written in the code is checked against this table when
// compiling; the sound generator and the asset checks read the same list.
//   sound.sfx("coin");           // "cion" would not compile
//   for (const SoundInfo& s : SOUNDS) ...
#include <array>
#include <string_view>

#include "meta/table_key.hpp"

namespace session {

enum class SoundKind { effect, long_effect, track };

struct SoundInfo {
    std::string_view name;
    SoundKind kind;
    std::string_view fallback;  // "" for none
    std::string_view use;
};

inline constexpr auto SOUNDS = std::to_array<SoundInfo>({
    {"click", SoundKind::effect, "", "a button, a choice on screen"},
    {"hold", SoundKind::effect, "", "a die held or let go"},
    {"reroll", SoundKind::effect, "", "the reroll button"},
    {"roll", SoundKind::effect, "", "the dice tumbling"},
    {"trick", SoundKind::effect, "reroll", "a trick used"},
    {"stamp", SoundKind::effect, "hold", "a box scored for nothing, a face stamped on"},
    {"score", SoundKind::effect, "", "a box filled"},
    {"chip", SoundKind::effect, "", "the replay counting Chips"},
    {"mult", SoundKind::effect, "", "the replay counting Mult"},
    {"coin", SoundKind::effect, "", "money earned, a slam"},
    {"win", SoundKind::long_effect, "", "the run won"},
    {"lose", SoundKind::long_effect, "", "the run lost"},
    {"target", SoundKind::effect, "win", "the target made"},
    {"boss", SoundKind::effect, "", "the Pit Boss Point begins"},
    {"shatter", SoundKind::effect, "", "a Glass Face broken"},
    {"heat_up", SoundKind::effect, "chip", "Heat rising"},
    {"on_fire", SoundKind::effect, "target", "Heat at its cap"},
    {"fire_out", SoundKind::effect, "hold", "Heat gone"},
    {"bet_place", SoundKind::effect, "chip", "a wager on the Rail"},
    {"bet_win", SoundKind::effect, "coin", "a wager won"},
    {"bet_lose", SoundKind::effect, "hold", "a wager lost"},
    {"star", SoundKind::effect, "coin", "a star of the card rating"},
    {"comp", SoundKind::long_effect, "star", "a feat earned"},
    {"alley", SoundKind::effect, "boss", "the Back Alley"},
    {"buy", SoundKind::effect, "", "a purchase in the shop"},
    {"tear", SoundKind::effect, "buy", "a pack torn open"},
    {"music_menu", SoundKind::track, "", "the menu's music"},
    {"music_game", SoundKind::track, "", "the game's music"},
});

// A name of the table.
using SoundName = tumbra::TableKey<SoundInfo, SOUNDS, &SoundInfo::name>;

constexpr const SoundInfo* find_sound(std::string_view name) {
    return SoundName::find_row(name);
}

}  // namespace session
