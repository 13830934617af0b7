/*
 * Adds a decaying tail to interleaved stereo audio in place. The constructor sizes the delay lines
 * for the sample rate and fills them with silence; process then mixes the two channels to mono,
 * sums the combs of each side and sends that sum through its allpasses. Delay contents, positions
 * and filter memories persist between calls, so consecutive buffers must go to the same object in
 * playing order.
 */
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

// Truncates to whole samples: 1116 at 48000 Hz gives 1214. The floor of one matters because
// process reads buffer[index] before it checks for the wrap, so an empty line would be read out of
// bounds.
size_t scaled_length(int samples_at_44k, int sample_rate) {
    return static_cast<size_t>(
        std::max(1, static_cast<int>(static_cast<long long>(samples_at_44k) * sample_rate / 44100)));
}

}  // namespace

// Feedback lands between 0.7 and 0.98, below one so the tail dies away; a room size of 0.5 gives
// 0.84. Wet and dry are not clamped.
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
    // Each delay line runs over a whole chunk at a time, so its state stays in registers.
    constexpr int kChunk = 256;
    float input[kChunk];
    float wet[kChunk];
    for (int start = 0; start < frames; start += kChunk) {
        const int n = std::min(kChunk, frames - start);
        float* frame = stereo + 2 * start;
        // Both channels feed one mono input, as in the classic design; the tails differ by delay.
        for (int i = 0; i < n; ++i) input[i] = (frame[2 * i] + frame[2 * i + 1]) * kInputGain;
        // The mono input is taken before this loop because the first pass overwrites the left
        // samples.
        for (int c = 0; c < 2; ++c) {
            std::fill_n(wet, n, 0.0f);
            for (Comb& comb : combs_[c]) {
                float* buffer = comb.buffer.data();
                const size_t size = comb.buffer.size();
                size_t index = comb.index;
                float store = comb.filter_store;
                for (int i = 0; i < n; ++i) {
                    const float delayed = buffer[index];
                    // One-pole low-pass inside the loop; its two weights add up to one, so damping
                    // dulls the tail without raising the loop gain.
                    store = flush_denormal(delayed * (1.0f - damp_) + store * damp_);
                    buffer[index] = input[i] + store * feedback_;
                    if (++index == size) index = 0;
                    wet[i] += delayed;
                }
                comb.index = index;
                comb.filter_store = store;
            }
            for (Allpass& allpass : allpasses_[c]) {
                float* buffer = allpass.buffer.data();
                const size_t size = allpass.buffer.size();
                size_t index = allpass.index;
                for (int i = 0; i < n; ++i) {
                    const float delayed = buffer[index];
                    // wet[i] is still the allpass input here; the output replaces it only after
                    // the line has stored it.
                    buffer[index] = flush_denormal(wet[i] + delayed * kAllpassFeedback);
                    if (++index == size) index = 0;
                    wet[i] = delayed - wet[i];
                }
                allpass.index = index;
            }
            for (int i = 0; i < n; ++i) frame[2 * i + c] = frame[2 * i + c] * dry_ + wet[i] * wet_;
        }
    }
}

}  // namespace tumbra::audio
