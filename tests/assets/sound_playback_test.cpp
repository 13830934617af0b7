// The shipped sounds through the game's own path: the mixer plays an effect on the "SFX" bus, and
// an effect without its file still falls back to its substitute's.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "art/art.hpp"
#include "audio/game_buses.hpp"
#include "audio/mixer.hpp"
#include "platform/null/null_platform.hpp"
#include "session/sound.hpp"
#include "shipped_sounds.hpp"

namespace {

using namespace assets_test;
namespace fs = std::filesystem;

TEST(SoundPlayback, ARollIsHeardThroughTheSfxBus) {
    tumbra::audio::Mixer mixer;
    const auto buses = tumbra::audio::add_game_buses(mixer);
    auto roll = tumbra::audio::load_sound_ptr(audio_dir() / "roll.wav");
    ASSERT_NE(roll, nullptr);
    ASSERT_TRUE(mixer.play(roll, {.bus = buses.sfx}).valid());
    std::vector<float> out(2 * 48000 / 2);  // half a second of stereo
    mixer.render(out.data(), static_cast<int>(out.size() / 2));
    double sum = 0, peak = 0;
    for (float s : out)
        sum += static_cast<double>(s) * s, peak = std::max(peak, std::abs(static_cast<double>(s)));
    EXPECT_GT(10 * std::log10(sum / static_cast<double>(out.size()) + 1e-30), -40.0);  // well above silence
    EXPECT_LE(peak, 1.0);
}

// Art over the build's assets with some files hidden, as if they had not shipped.
class WithoutSomeFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        art::install_art(std::make_unique<art::Art>([this](std::string_view rel) -> std::optional<fs::path> {
            const fs::path p = fs::path(ASSETS_DIR).parent_path() / std::string(rel);
            if (hidden.count(p.filename().string()) || !fs::exists(p)) return std::nullopt;
            return p;
        }));
        platform = platform::make_null_platform();
        sound = std::make_unique<session::Sound>(&mixer, *platform, [](std::string_view) { return true; });
        sound->setup_buses();
    }
    void TearDown() override {
        sound.reset();
        art::install_art(nullptr);
    }

    std::set<std::string> hidden;
    tumbra::audio::Mixer mixer;
    std::unique_ptr<platform::NullPlatform> platform;
    std::unique_ptr<session::Sound> sound;
};

TEST_F(WithoutSomeFiles, AMissingEffectPlaysItsSubstituteOnceRemoved) {
    hidden = {"on_fire.wav"};
    EXPECT_TRUE(sound->sfx("on_fire"));
    EXPECT_EQ(sound->last_sfx(), "target");
    hidden = {"on_fire.wav", "target.wav"};
    EXPECT_FALSE(sound->sfx("on_fire"));  // not on to "win", though it is there
    EXPECT_TRUE(sound->sfx("win"));
}

TEST_F(WithoutSomeFiles, EveryEffectPlaysFromItsOwnFile) {
    // No mixer: the pool of six never fills, and the choice of file is still made.
    session::Sound choices(nullptr, *platform, [](std::string_view) { return true; });
    for (const Named& n : shipped_sounds()) {
        if (n.kind == Kind::track) continue;
        EXPECT_TRUE(choices.sfx(*session::SoundName::find(n.name))) << n.name;
        EXPECT_EQ(choices.last_sfx(), n.name);
    }
}

}  // namespace
