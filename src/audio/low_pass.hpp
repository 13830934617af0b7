#pragma once
// A second-order (12 dB per octave) low-pass biquad, one filter state per channel.
#include "audio/effect.hpp"

namespace tumbra::audio {

struct LowPassSettings {
    float cutoff_hz = 2600.0f;
    float q = 0.7071f;  // Butterworth: flat pass band, no peak at the cutoff
};

class LowPass final : public Effect {
  public:
    LowPass(const LowPassSettings& settings, int sample_rate);
    void process(float* stereo, int frames) override;

  private:
    float b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_[2] = {0, 0};
    float z2_[2] = {0, 0};
};

}  // namespace tumbra::audio
