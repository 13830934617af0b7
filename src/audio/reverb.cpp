#include "audio/reverb.hpp"

#include <algorithm>

#include "audio/flush_denormal.hpp"

namespace tumbra::audio {
namespace {

// Delay lengths in samples at 44.1 kHz, mutually prime so the echoes do not pile up.
constexpr int kCombTuning[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassTuning[] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr float kInputGain = 0.015f;  // keeps eight summed combs from overloading
constexpr float kWetScale = 3.0f;
constexpr float kRoomScale = 0.28f;
constexpr float kRoomOffset = 0.7f;
constexpr float kDampScale = 0.4f;
constexpr float kAllpassFeedback = 0.5f;

size_t scaled_length(int samples_at_44k, int sample_rate) {
    return static_cast<size_t>(
        std::max(1, static_cast<int>(static_cast<long long>(samples_at_44k) * sample_rate / 44100)));
}

}  // namespace

Reverb::Reverb(const ReverbSettings& settings, int sample_rate)
    : feedback_(std::clamp(settings.room_size, 0.0f, 1.0f) * kRoomScale + kRoomOffset),
      damp_(std::clamp(settings.damping, 0.0f, 1.0f) * kDampScale),
      wet_(settings.wet * kWetScale),
      dry_(settings.dry) {
    for (int c = 0; c < 2; ++c) {
        const int spread = c * kStereoSpread;
        for (int i = 0; i < kCombs; ++i)
            combs_[c][i].buffer.assign(scaled_length(kCombTuning[i] + spread, sample_rate), 0.0f);
        for (int i = 0; i < kAllpasses; ++i)
            allpasses_[c][i].buffer.assign(scaled_length(kAllpassTuning[i] + spread, sample_rate), 0.0f);
    }
}

void Reverb::process(float* stereo, int frames) {
    for (int i = 0; i < frames; ++i) {
        // Both channels feed one mono input, as in the classic design; the tails differ by delay.
        const float input = (stereo[2 * i] + stereo[2 * i + 1]) * kInputGain;
        for (int c = 0; c < 2; ++c) {
            float out = 0;
            for (Comb& comb : combs_[c]) {
                const float delayed = comb.buffer[comb.index];
                comb.filter_store = flush_denormal(delayed * (1.0f - damp_) + comb.filter_store * damp_);
                comb.buffer[comb.index] = input + comb.filter_store * feedback_;
                if (++comb.index == comb.buffer.size()) comb.index = 0;
                out += delayed;
            }
            for (Allpass& allpass : allpasses_[c]) {
                const float delayed = allpass.buffer[allpass.index];
                allpass.buffer[allpass.index] = flush_denormal(out + delayed * kAllpassFeedback);
                if (++allpass.index == allpass.buffer.size()) allpass.index = 0;
                out = delayed - out;
            }
            float& sample = stereo[2 * i + c];
            sample = sample * dry_ + out * wet_;
        }
    }
}

}  // namespace tumbra::audio
