// The mixer's cost for one second of audio (48000 frames) in the game's busiest case: six effects
// playing on "SFX" and "Count" at assorted pitches, plus looping music fading in, all effects on.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "audio/game_buses.hpp"
#include "audio/mixer.hpp"

namespace tumbra::audio {
namespace {

constexpr int kRate = 48000;

SoundPtr tone(double hz, double seconds, int rate, int channels) {
    Sound s;
    s.format = SoundFormat::wav;
    s.sample_rate = rate;
    s.channels = channels;
    const auto frames = static_cast<size_t>(seconds * rate);
    s.samples.resize(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < s.samples.size(); ++i)
        s.samples[i] = static_cast<int16_t>(
            12000.0 * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i / channels) / rate));
    return std::make_shared<const Sound>(std::move(s));
}

void BM_RenderOneSecondSixVoicesAndMusic(benchmark::State& state) {
    const int callback_frames = static_cast<int>(state.range(0));
    Mixer mixer(kRate);
    const GameBusIds buses = add_game_buses(mixer);
    // Sounds at 44.1 kHz, as most effect files are, so every voice resamples.
    const SoundPtr effect = tone(660, 2.0, 44100, 1);
    const SoundPtr music = tone(220, 4.0, 44100, 2);
    std::vector<float> out(2 * static_cast<size_t>(kRate));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<VoiceHandle> voices;
        for (int i = 0; i < 6; ++i)
            voices.push_back(mixer.play(effect, {.bus = i % 3 == 0 ? buses.count : buses.sfx,
                                                 .pitch = 0.97f + 0.01f * static_cast<float>(i),
                                                 .volume_db = -6.0f}));
        voices.push_back(mixer.play(
            music, {.volume_db = -12, .loop = true, .fade_in_seconds = 0.8f, .fade_from_db = -30}));
        state.ResumeTiming();
        for (int at = 0; at < kRate; at += callback_frames)
            mixer.render(out.data() + 2 * at, std::min(callback_frames, kRate - at));
        benchmark::DoNotOptimize(out.data());
        state.PauseTiming();
        for (const VoiceHandle& v : voices) mixer.stop(v);
        mixer.render(out.data(), 1);
        state.ResumeTiming();
    }
    state.SetLabel("per second of audio");
}
BENCHMARK(BM_RenderOneSecondSixVoicesAndMusic)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tumbra::audio

BENCHMARK_MAIN();
