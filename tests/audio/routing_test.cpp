#include <gtest/gtest.h>

#include "audio/game_buses.hpp"
#include "audio/low_pass.hpp"
#include "audio/mixer.hpp"
#include "signals.hpp"

namespace tumbra::audio {
namespace {

using test::peak;
using test::render;
using test::rms;
using test::sine_sound;

constexpr int kRate = 48000;

// A mixer with the game's buses, as the game sets it up at start-up.
struct GameMixer {
    // The left channel's RMS while `sound` plays on `bus`, past the first tenth of a second.
    float level_on(std::string_view bus, const SoundPtr& sound, float volume_db = -12.0f) {
        mixer.play(sound, {.bus = mixer.find_bus(bus), .volume_db = volume_db});
        return rms(render(mixer, kRate / 2), kRate / 10);
    }

    Mixer mixer;
    const GameBusIds buses = add_game_buses(mixer);
    const BusId sfx = buses.sfx;
    const BusId count = buses.count;
};

// Each measurement gets a fresh mixer, so no voice or reverb tail carries over into the next.
float level_on(std::string_view bus, const SoundPtr& sound) {
    return GameMixer().level_on(bus, sound);
}

class GameBuses : public testing::Test, public GameMixer {};

TEST_F(GameBuses, AreCreatedOnceWithTheirNames) {
    EXPECT_EQ(mixer.find_bus("Master"), Mixer::master());
    EXPECT_TRUE(sfx.valid());
    EXPECT_TRUE(count.valid());
    const GameBusIds again = add_game_buses(mixer);
    EXPECT_EQ(again.sfx, sfx);
    EXPECT_EQ(again.count, count);
    EXPECT_EQ(mixer.find_bus("SFX"), sfx);
    EXPECT_EQ(mixer.find_bus("Count"), count);
    EXPECT_FALSE(mixer.add_bus("Count", Mixer::master()).valid());
    EXPECT_FALSE(mixer.find_bus("Music").valid());
}

TEST_F(GameBuses, ASoundOnSfxReachesTheOutput) {
    EXPECT_GT(level_on("SFX", sine_sound(440, 1.0)), 0.05f);
}

TEST_F(GameBuses, CountSendsThroughSfx) {
    mixer.set_bus_muted(sfx, true);
    EXPECT_EQ(level_on("Count", sine_sound(440, 1.0)), 0.0f);
    mixer.set_bus_muted(sfx, false);
    mixer.set_bus_muted(count, true);
    EXPECT_GT(level_on("SFX", sine_sound(440, 1.0)), 0.05f);  // muting Count leaves SFX alone
}

TEST_F(GameBuses, MutingMasterSilencesEverything) {
    mixer.set_bus_muted(Mixer::master(), true);
    mixer.play(sine_sound(440, 1.0));
    mixer.play(sine_sound(440, 1.0), {.bus = sfx});
    EXPECT_EQ(level_on("Count", sine_sound(440, 1.0)), 0.0f);
}

TEST_F(GameBuses, CountCutsHighFrequenciesAndPassesLowOnes) {
    const float high_direct = audio::level_on("SFX", sine_sound(10000, 1.0));
    const float high_counted = audio::level_on("Count", sine_sound(10000, 1.0));
    const float low_direct = audio::level_on("SFX", sine_sound(200, 1.0));
    const float low_counted = audio::level_on("Count", sine_sound(200, 1.0));
    EXPECT_GT(high_direct / high_counted, 12.0f);  // more than 21 dB down at 10 kHz
    EXPECT_NEAR(low_counted / low_direct, 1.0f, 0.03f);
}

// The peak over the second quarter second, and what still sounds 50 ms after a short sound ends,
// for one sound played on SFX or straight on Master.
struct Played {
    float settled_peak;
    float tail_peak;
};
Played play_alone(BusId bus, const SoundPtr& sound) {
    GameMixer game;
    game.mixer.play(sound, {.bus = bus});
    const std::vector<float> out = render(game.mixer, kRate / 2);
    return {peak(out, kRate / 4), peak(out, static_cast<size_t>(sound->frames()) + kRate / 20)};
}

TEST(GameBusEffects, SfxCompressesLoudSoundsAndMusicOnMasterDoesNot) {
    const SoundPtr loud = sine_sound(440, 1.0, kRate, 1.0f);
    const BusId sfx = GameMixer().sfx;
    EXPECT_LT(play_alone(sfx, loud).settled_peak, 0.45f);
    EXPECT_GT(play_alone(Mixer::master(), loud).settled_peak, 0.99f);
}

TEST(GameBusEffects, SfxAddsAReverbTailThatMasterDoesNotHave) {
    const SoundPtr blip = sine_sound(440, 0.05);
    EXPECT_GT(play_alone(GameMixer().sfx, blip).tail_peak, 1e-3f);
    EXPECT_EQ(play_alone(Mixer::master(), blip).tail_peak, 0.0f);
}

TEST_F(GameBuses, BusVolumeInDecibelsScalesWhatPassesThrough) {
    const float full = audio::level_on("Count", sine_sound(200, 1.0));
    mixer.set_bus_volume_db(count, -6.0206f);
    const float half = level_on("Count", sine_sound(200, 1.0));
    EXPECT_NEAR(half / full, 0.5f, 0.01f);
}

TEST(Buses, AddBusRefusesBadParentsAndRunsOutOfRoomQuietly) {
    Mixer mixer;
    EXPECT_FALSE(mixer.add_bus("Orphan", BusId{}).valid());
    EXPECT_FALSE(mixer.add_bus("Forward", BusId{3}).valid());
    EXPECT_FALSE(mixer.add_bus("Master", Mixer::master()).valid());
    BusId parent = Mixer::master();
    for (int i = 1; i < Mixer::kMaxBuses; ++i) {
        parent = mixer.add_bus("bus" + std::to_string(i), parent);
        ASSERT_TRUE(parent.valid());
    }
    EXPECT_FALSE(mixer.add_bus("one too many", Mixer::master()).valid());
    // A chain of seven buses still delivers its sound, each bus a step down the tree.
    mixer.play(test::dc_sound(8192, 1000), {.bus = parent});
    EXPECT_FLOAT_EQ(render(mixer, 100)[10], 0.25f);
}

TEST(Buses, EffectsRunOnlyOnTheirOwnBus) {
    const auto level_through = [](bool dull) {
        Mixer mixer;
        std::vector<std::unique_ptr<Effect>> effects;
        effects.push_back(std::make_unique<LowPass>(LowPassSettings{.cutoff_hz = 500.0f}, kRate));
        const BusId dull_bus = mixer.add_bus("Dull", Mixer::master(), std::move(effects));
        const BusId plain_bus = mixer.add_bus("Plain", Mixer::master());
        mixer.play(sine_sound(8000, 1.0), {.bus = dull ? dull_bus : plain_bus});
        return rms(render(mixer, kRate / 4), kRate / 10);
    };
    const float through_plain = level_through(false);
    EXPECT_NEAR(through_plain, 0.5f / std::sqrt(2.0f), 0.01f);
    EXPECT_LT(level_through(true), through_plain / 100.0f);
}

}  // namespace
}  // namespace tumbra::audio
