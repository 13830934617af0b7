#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "audio/compressor.hpp"
#include "audio/low_pass.hpp"
#include "audio/reverb.hpp"

namespace tumbra::audio {
namespace {

constexpr int kRate = 48000;

std::vector<float> stereo_sine(double hz, int frames, float amplitude) {
    std::vector<float> out(2 * static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        out[2 * i] = out[2 * i + 1] =
            amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / kRate));
    return out;
}

float peak_after(const std::vector<float>& stereo, int from_frame) {
    float p = 0;
    for (size_t i = 2 * static_cast<size_t>(from_frame); i < stereo.size(); ++i)
        p = std::max(p, std::fabs(stereo[i]));
    return p;
}

// Runs an effect over a buffer in blocks, as the mixer does.
void run(Effect& effect, std::vector<float>& stereo) {
    const int frames = static_cast<int>(stereo.size() / 2);
    for (int at = 0; at < frames; at += 256)
        effect.process(stereo.data() + 2 * at, std::min(256, frames - at));
}

TEST(LowPass, CutsHighFrequenciesAndPassesLowOnes) {
    struct Case {
        double hz;
        float min_gain, max_gain;
    };
    // A 12 dB-per-octave filter at 2600 Hz: flat well below, -3 dB at the cutoff, deep cut at 10 kHz.
    for (const Case& c : {Case{200, 0.99f, 1.01f}, Case{2600, 0.68f, 0.73f}, Case{10000, 0.0f, 0.08f},
                          Case{16000, 0.0f, 0.03f}}) {
        SCOPED_TRACE(c.hz);
        LowPass filter(LowPassSettings{.cutoff_hz = 2600.0f}, kRate);
        std::vector<float> signal = stereo_sine(c.hz, kRate / 4, 0.5f);
        run(filter, signal);
        const float gain = peak_after(signal, kRate / 8) / 0.5f;  // skip the filter's settling
        EXPECT_GE(gain, c.min_gain);
        EXPECT_LE(gain, c.max_gain);
    }
}

TEST(Compressor, PullsLoudPeaksDownAndLeavesQuietOnesAlone) {
    Compressor compressor(CompressorSettings{}, kRate);  // -16 dB threshold, 3:1
    std::vector<float> loud = stereo_sine(440, kRate / 2, 1.0f);
    run(compressor, loud);
    // 16 dB over the threshold at 3:1 comes out about 5.3 dB over it: -10.7 dB, a gain near 0.29.
    EXPECT_NEAR(peak_after(loud, kRate / 4), 0.29f, 0.04f);

    Compressor untouched(CompressorSettings{}, kRate);
    std::vector<float> quiet = stereo_sine(440, kRate / 2, 0.1f);  // -20 dB: under the threshold
    const std::vector<float> before = quiet;
    run(untouched, quiet);
    EXPECT_EQ(quiet, before);
}

TEST(Compressor, RecoversAfterTheLoudPartEnds) {
    Compressor compressor(CompressorSettings{.release_seconds = 0.05f}, kRate);
    std::vector<float> signal = stereo_sine(440, kRate, 1.0f);
    for (size_t i = signal.size() / 2; i < signal.size(); ++i) signal[i] *= 0.1f;  // quiet second half
    run(compressor, signal);
    // Long after the release time the quiet half is back at its own level.
    EXPECT_NEAR(peak_after(signal, 3 * kRate / 4), 0.1f, 0.002f);
}

TEST(Reverb, KeepsTheDrySoundAndAddsADecayingTail) {
    Reverb reverb(ReverbSettings{.room_size = 0.25f, .damping = 0.7f, .wet = 0.08f, .dry = 1.0f}, kRate);
    std::vector<float> signal(2 * kRate, 0.0f);
    signal[0] = signal[1] = 1.0f;  // one click
    run(reverb, signal);
    EXPECT_FLOAT_EQ(signal[0], 1.0f);  // the shortest delay is far longer than one frame
    const auto window_peak = [&](int from_ms, int to_ms) {
        float p = 0;
        for (int i = from_ms * kRate / 1000; i < to_ms * kRate / 1000; ++i)
            p = std::max({p, std::fabs(signal[2 * i]), std::fabs(signal[2 * i + 1])});
        return p;
    };
    const float early = window_peak(20, 120);
    const float late = window_peak(700, 1000);
    EXPECT_GT(early, 1e-3f);
    EXPECT_LT(late, early / 10.0f);
}

TEST(Effects, SilenceInGivesExactSilenceOut) {
    Reverb reverb(ReverbSettings{}, kRate);
    Compressor compressor(CompressorSettings{}, kRate);
    LowPass filter(LowPassSettings{}, kRate);
    std::vector<float> signal(2 * 4096, 0.0f);
    for (Effect* e : std::initializer_list<Effect*>{&reverb, &compressor, &filter}) run(*e, signal);
    for (float v : signal) ASSERT_EQ(v, 0.0f);
}

}  // namespace
}  // namespace tumbra::audio
