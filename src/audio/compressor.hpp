#pragma once
// A feed-forward peak compressor, both channels sharing one gain so the stereo image holds still.
#include "audio/effect.hpp"

namespace tumbra::audio {

struct CompressorSettings {
    float threshold_db = -16.0f;
    float ratio = 3.0f;             // above the threshold, 3 dB in give 1 dB out
    float attack_seconds = 0.002f;  // how fast the gain drops when a peak arrives
    float release_seconds = 0.18f;  // how fast it recovers afterwards
};

class Compressor final : public Effect {
  public:
    Compressor(const CompressorSettings& settings, int sample_rate);
    void process(float* stereo, int frames) override;

  private:
    float threshold_db_, slope_, attack_coeff_, release_coeff_;
    float reduction_db_ = 0;  // smoothed gain reduction, >= 0
};

}  // namespace tumbra::audio
