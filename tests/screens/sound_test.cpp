// Music, effects and vibration: the settings, the substitutes, the pool of six and the buses.
#include "session/sound.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "art/art.hpp"
#include "platform/null/null_platform.hpp"
#include "silent_wav.hpp"

namespace {

namespace fs = std::filesystem;

// Runs the sound session against a real mixer and a null platform, with audio files that each test
// creates as it needs them. The installed art looks files up in a temporary folder, so a sound
// exists only once add() has written it. Settings and volumes are read through callbacks into two
// maps, and a test changes a setting by writing to its map. Results are read from return values,
// the music counters, the mixer's output and the recorded vibrations.
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the folder, so files left by one test can't be found by
        // another.
        root = fs::temp_directory_path() /
               ("tumbra_sound_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "assets" / "audio");
        art::install_art(std::make_unique<art::Art>([this](std::string_view rel) -> std::optional<fs::path> {
            const fs::path p = root / std::string(rel);
            // Checked at each lookup, so a file added in the middle of a test is found from then
            // on.
            if (fs::exists(p)) return p;
            return std::nullopt;
        }));
        platform = platform::make_null_platform();
        sound = std::make_unique<session::Sound>(
            &mixer, *platform,
            [this](std::string_view k) {
                auto it = settings.find(std::string(k));
                // A setting that is not in the map counts as on.
                return it == settings.end() || it->second;
            },
            [this](std::string_view k) {
                auto it = values.find(std::string(k));
                // A volume that is not in the map is 100, full.
                return it == values.end() ? 100 : it->second;
            });
        sound->setup_buses();
    }
    void TearDown() override {
        // The sound goes first, as it was given the mixer, the platform and callbacks into this
        // fixture. The art goes before the folder it looks in is deleted.
        sound.reset();
        art::install_art(nullptr);
        fs::remove_all(root);
    }
    void add(const char* name) { write_wav(root / "assets" / "audio" / (std::string(name) + ".wav")); }

    fs::path root;
    tumbra::audio::Mixer mixer;
    std::unique_ptr<platform::NullPlatform> platform;
    std::map<std::string, bool> settings;
    std::map<std::string, int> values;
    std::unique_ptr<session::Sound> sound;
};

TEST_F(SoundTest, BusesAreMadeOnce) {
    EXPECT_TRUE(mixer.find_bus("SFX").valid());
    EXPECT_TRUE(mixer.find_bus("Count").valid());
    // A second call must leave the buses usable.
    sound->setup_buses();
    EXPECT_TRUE(mixer.find_bus("Count").valid());
}

// The chain would be "on_fire" to "target" to "win", but only the first step is taken, so a lone
// "win" file doesn't help.
TEST_F(SoundTest, SubstituteIsOneStepOnly) {
    add("win");
    EXPECT_FALSE(sound->sfx("on_fire"));  // "target" has no file, and "win" is not asked for
    add("target");
    EXPECT_TRUE(sound->sfx("on_fire"));
    EXPECT_EQ(sound->last_sfx(), "target");
    EXPECT_EQ(session::SFX_FALLBACK("click"), "");
    EXPECT_FALSE(sound->sfx("click"));
}

TEST_F(SoundTest, SoundOffPlaysNothing) {
    add("click");
    settings["sound"] = false;
    EXPECT_FALSE(sound->sfx("click"));
    // The setting holds for effects sent to another bus too.
    EXPECT_FALSE(sound->sfx("click", 1.0f, 0.0f, "Count"));
    settings["sound"] = true;
    EXPECT_TRUE(sound->sfx("click", 1.0f, -6.0f));
}

TEST_F(SoundTest, ASeventhEffectIsNotHeard) {
    add("chip");
    // Nothing renders the mixer between these calls, so the earlier one-second sounds are still
    // playing and fill the pool.
    for (int i = 0; i < session::Sound::POOL; ++i) EXPECT_TRUE(sound->sfx("chip")) << i;
    EXPECT_FALSE(sound->sfx("chip"));
}

TEST_F(SoundTest, MusicIsNotRestartedAndStopsWhenOff) {
    sound->play_music("music_game");
    EXPECT_EQ(sound->music_name(), "");  // no file: nothing starts
    add("music_game");
    add("music_menu");
    sound->play_music("music_game");
    sound->play_music("music_game");
    // Asking for the track that is already playing is not a new start.
    EXPECT_EQ(sound->music_starts(), 1);
    sound->play_music("music_menu");
    EXPECT_EQ(sound->music_starts(), 2);
    EXPECT_EQ(sound->music_name(), "music_menu");
    settings["music"] = false;
    sound->play_music("music_menu");
    // With music off, the same request stops the track and clears its name.
    EXPECT_EQ(sound->music_name(), "");
    settings["music"] = true;
    sound->play_music("music_menu");
    // After the stop the same track counts as started again: game, menu, menu makes three.
    EXPECT_EQ(sound->music_starts(), 3);
}

// A quiet looping tone, well below the effects' compressor, so what comes out is in proportion.
tumbra::audio::SoundPtr quiet_tone() {
    auto tone = std::make_shared<tumbra::audio::Sound>();
    tone->format = tumbra::audio::SoundFormat::wav;
    tone->sample_rate = 48000;
    tone->channels = 1;
    // 4800 samples are a tenth of a second, exactly 44 cycles of 440 Hz, so the loop joins without
    // a click. A peak of 300 out of 32768 is about 0.009, above the 0.001 that the volume test
    // asks for.
    for (int i = 0; i < 4800; ++i)
        tone->samples.push_back(static_cast<int16_t>(300 * std::sin(2 * 3.14159265 * 440 * i / 48000.0)));
    return tone;
}

// The loudest sample of half a second of output, after the bus gain has settled.
float loudest(tumbra::audio::Mixer& mixer) {
    // 24000 frames of two channels, half a second at 48000.
    std::vector<float> out(2 * 24000);
    mixer.render(out.data(), 24000);
    mixer.render(out.data(), 24000);
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::abs(v));
    return peak;
}

TEST_F(SoundTest, AVolumeScalesItsBusGain) {
    struct Case {
        const char* key;
        const char* bus;
    };
    for (const Case c : {Case{"music_volume", "Track"}, Case{"sound_volume", "SFX"}}) {
        SCOPED_TRACE(c.key);
        // Looped, so that one voice lasts through all the measurements of its case.
        const auto voice = mixer.play(quiet_tone(), {.bus = mixer.find_bus(c.bus), .loop = true});
        ASSERT_TRUE(voice.valid());
        const float full = loudest(mixer);
        ASSERT_GT(full, 0.001f);
        values[c.key] = 50;
        sound->apply_volumes();
        // Compared with the full level, so the test doesn't depend on the bus's own gain: a volume
        // of 50 must halve the peak.
        EXPECT_NEAR(loudest(mixer) / full, 0.5f, 0.03f);
        values[c.key] = 0;
        sound->apply_volumes();
        // Exactly zero: a volume of 0 is silence, not just a very quiet sound.
        EXPECT_EQ(loudest(mixer), 0.0f);
        // And back to full.
        values[c.key] = 100;
        sound->apply_volumes();
        EXPECT_NEAR(loudest(mixer) / full, 1.0f, 0.03f);
        // The voice would otherwise still sound during the next case and add to its peak.
        mixer.stop(voice);
        values.clear();
    }
}

TEST_F(SoundTest, BuzzOnlyOnPhonesWithHapticsOn) {
    // The null platform doesn't count as mobile until told to, so this first buzz leaves no
    // record.
    sound->buzz(35, 0.7f);
    EXPECT_TRUE(platform->vibrations().empty());
    platform->set_mobile(true);
    sound->buzz(35, 0.7f);
    ASSERT_EQ(platform->vibrations().size(), 1u);
    EXPECT_EQ(platform->vibrations()[0].milliseconds, 35);
    settings["haptics"] = false;
    sound->buzz();
    // Still the one earlier vibration: with haptics off nothing was added.
    EXPECT_EQ(platform->vibrations().size(), 1u);
}

}  // namespace
