#pragma once
// The game's buses: "Track" (the music, straight into the main output), "SFX" (a small room, then a
// compressor, into the main output) and "Count" (the score replay's counting ticks: dulled by a
// low-pass, then on through "SFX"). The music and effects volumes are the gains of "Track" and "SFX".
#include "audio/mixer.hpp"

namespace tumbra::audio {

inline constexpr std::string_view kMusicBus = "Track";
inline constexpr std::string_view kSfxBus = "SFX";
inline constexpr std::string_view kCountBus = "Count";

struct GameBusIds {
    BusId music;
    BusId sfx;
    BusId count;
};

// Creates the buses once (nothing is created when "Count" already exists) and returns them.
GameBusIds add_game_buses(Mixer& mixer);

}  // namespace tumbra::audio
