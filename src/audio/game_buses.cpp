/*
 * Sets up the mixer's buses parent first, looking each one up by name before building it, so a
 * repeated call hands back the same ids instead of adding duplicates.
 */
#include "audio/game_buses.hpp"

#include "audio/compressor.hpp"
#include "audio/low_pass.hpp"
#include "audio/reverb.hpp"

namespace tumbra::audio {

GameBusIds add_game_buses(Mixer& mixer) {
    BusId music = mixer.find_bus(kMusicBus);
    if (!music.valid()) music = mixer.add_bus(std::string(kMusicBus), Mixer::master());
    // Count is the last bus added here, so once it exists there are no effects left to build.
    if (const BusId count = mixer.find_bus(kCountBus); count.valid())
        return {music, mixer.find_bus(kSfxBus), count};
    BusId sfx = mixer.find_bus(kSfxBus);
    if (!sfx.valid()) {
        std::vector<std::unique_ptr<Effect>> effects;
        effects.push_back(std::make_unique<Reverb>(
            ReverbSettings{.room_size = 0.25f, .damping = 0.7f, .wet = 0.08f, .dry = 1.0f},
            mixer.sample_rate()));
        effects.push_back(std::make_unique<Compressor>(
            CompressorSettings{
                .threshold_db = -16.0f, .ratio = 3.0f, .attack_seconds = 0.002f, .release_seconds = 0.18f},
            mixer.sample_rate()));
        sfx = mixer.add_bus(std::string(kSfxBus), Mixer::master(), std::move(effects));
    }
    std::vector<std::unique_ptr<Effect>> effects;
    effects.push_back(std::make_unique<LowPass>(LowPassSettings{.cutoff_hz = 2600.0f}, mixer.sample_rate()));
    // SFX has to exist by now, as add_bus refuses a parent it does not know.
    return {music, sfx, mixer.add_bus(std::string(kCountBus), sfx, std::move(effects))};
}

}  // namespace tumbra::audio
