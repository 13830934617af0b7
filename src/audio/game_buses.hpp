#pragma once
// The game's two effect buses: "SFX" (a small room, then a compressor, into the main output) and
// "Count" (the score replay's counting ticks: dulled by a low-pass, then on through "SFX").
#include "audio/mixer.hpp"

namespace tumbra::audio {

inline constexpr std::string_view kSfxBus = "SFX";
inline constexpr std::string_view kCountBus = "Count";

// Creates the buses once: does nothing when "Count" already exists.
void add_game_buses(Mixer& mixer);

}  // namespace tumbra::audio
