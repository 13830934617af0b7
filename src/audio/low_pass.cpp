#include "audio/low_pass.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/flush_denormal.hpp"

namespace tumbra::audio {

LowPass::LowPass(const LowPassSettings& settings, int sample_rate) {
    // The usual bilinear-transform low-pass; a cutoff at or past Nyquist is clamped just below it.
    const float cutoff = std::clamp(settings.cutoff_hz, 10.0f, 0.49f * static_cast<float>(sample_rate));
    const float w0 = 2.0f * std::numbers::pi_v<float> * cutoff / static_cast<float>(sample_rate);
    const float alpha = std::sin(w0) / (2.0f * std::max(settings.q, 0.1f));
    const float cosw = std::cos(w0);
    const float a0 = 1.0f + alpha;
    b0_ = (1.0f - cosw) * 0.5f / a0;
    b1_ = (1.0f - cosw) / a0;
    b2_ = b0_;
    a1_ = -2.0f * cosw / a0;
    a2_ = (1.0f - alpha) / a0;
}

void LowPass::process(float* stereo, int frames) {
    for (int c = 0; c < 2; ++c) {
        float z1 = z1_[c], z2 = z2_[c];
        for (int i = 0; i < frames; ++i) {
            float& x = stereo[2 * i + c];
            // Transposed direct form II: two state values per channel.
            const float y = b0_ * x + z1;
            z1 = b1_ * x - a1_ * y + z2;
            z2 = b2_ * x - a2_ * y;
            x = y;
        }
        z1_[c] = flush_denormal(z1);
        z2_[c] = flush_denormal(z2);
    }
}

}  // namespace tumbra::audio
