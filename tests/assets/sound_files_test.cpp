// Every sound the game names is in the build's assets and fit to play: it decodes with our own
// decoders, never clips, starts at once, is as short as a tap needs, and the two tracks loop
// without a click and sit under the effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "shipped_sounds.hpp"

namespace {

using namespace assets_test;
namespace fs = std::filesystem;
using tumbra::audio::Sound;

double peak_db(const Sound& s) {
    int peak = 0;
    for (int16_t v : s.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return 20 * std::log10(std::max(peak, 1) / 32768.0);
}

double rms_db(const Sound& s) {
    double sum = 0;
    for (int16_t v : s.samples) sum += static_cast<double>(v) * v;
    return 10 * std::log10(std::max(sum / static_cast<double>(s.samples.size()), 1.0) / (32768.0 * 32768.0));
}

// Time until the sound first comes within 20 dB of its own peak.
double lead_in_seconds(const Sound& s) {
    int peak = 0;
    for (int16_t v : s.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    for (std::size_t i = 0; i < s.samples.size(); ++i)
        if (std::abs(static_cast<int>(s.samples[i])) * 10 >= peak)
            return static_cast<double>(i / static_cast<std::size_t>(s.channels)) / s.sample_rate;
    return s.seconds();
}

// The largest jump between neighbouring samples of one channel that 90 in 100 steps stay under:
// what the track's own motion looks like from sample to sample.
int typical_step(const Sound& s, int channel) {
    std::vector<int> steps;
    for (int64_t i = 1; i < s.frames(); ++i)
        steps.push_back(
            std::abs(s.samples[i * s.channels + channel] - s.samples[(i - 1) * s.channels + channel]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 9 / 10, steps.end());
    return steps[steps.size() * 9 / 10];
}

class SoundFiles : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (const Named& n : shipped_sounds()) decoded()[n.name] = tumbra::audio::load_sound(file_of(n));
    }
    static std::map<std::string_view, Sound>& decoded() {
        static std::map<std::string_view, Sound> m;
        return m;
    }
};

TEST_F(SoundFiles, EveryNamedSoundIsThereDecodesStartsAtOnceAndNeverClips) {
    for (const Named& n : shipped_sounds()) {
        SCOPED_TRACE(file_of(n).string());
        const Sound& s = decoded()[n.name];
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(s.format,
                  n.kind == Kind::track ? tumbra::audio::SoundFormat::ogg : tumbra::audio::SoundFormat::wav);
        EXPECT_LT(peak_db(s), -1.0);
        switch (n.kind) {
            case Kind::effect:
                EXPECT_LT(s.seconds(), 1.5);
                break;
            case Kind::long_effect:
                EXPECT_LT(s.seconds(), 4.0);
                break;
            case Kind::track:
                EXPECT_GE(s.seconds(), 60.0);
                EXPECT_LE(s.seconds(), 120.0);
                break;
        }
        if (n.kind != Kind::track) {
            EXPECT_LE(lead_in_seconds(s), 0.005);
        }
    }
}

TEST_F(SoundFiles, TracksLoopWithoutAClick) {
    for (const Named& n : shipped_sounds()) {
        if (n.kind != Kind::track) continue;
        const Sound& s = decoded()[n.name];
        ASSERT_FALSE(s.empty()) << n.name;
        for (int ch = 0; ch < s.channels; ++ch) {
            const int seam = std::abs(s.samples[ch] - s.samples[(s.frames() - 1) * s.channels + ch]);
            EXPECT_LE(seam, typical_step(s, ch)) << n.name << " channel " << ch;
        }
    }
}

TEST_F(SoundFiles, TracksSitUnderTheLoudestEffects) {
    double loudest = -200;
    for (const Named& n : shipped_sounds())
        if (n.kind != Kind::track) loudest = std::max(loudest, rms_db(decoded()[n.name]));
    for (const Named& n : shipped_sounds()) {
        if (n.kind != Kind::track) continue;
        const double under = loudest - rms_db(decoded()[n.name]);
        EXPECT_GE(under, 8.0) << n.name;
        EXPECT_LE(under, 14.0) << n.name;
    }
}

TEST_F(SoundFiles, TheWholeSetStaysUnderFourMegabytes) {
    std::uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(audio_dir())) total += entry.file_size();
    EXPECT_LT(total, 4u * 1024 * 1024);
}

}  // namespace
