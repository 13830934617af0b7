#pragma once
// A Freeverb-style room: eight damped feedback combs in parallel, then four allpasses in series, per
// channel, with the right channel's delays a little longer for width.
#include <array>
#include <cstddef>
#include <vector>

#include "audio/effect.hpp"

namespace tumbra::audio {

struct ReverbSettings {
    float room_size = 0.5f;  // 0..1: longer tail
    float damping = 0.5f;    // 0..1: duller tail
    float wet = 0.3f;        // gain of the reverberated sound
    float dry = 1.0f;        // gain of the sound as it came in
};

class Reverb final : public Effect {
  public:
    Reverb(const ReverbSettings& settings, int sample_rate);
    void process(float* stereo, int frames) override;

  private:
    struct Comb {
        std::vector<float> buffer;
        std::size_t index = 0;
        float filter_store = 0;
    };
    struct Allpass {
        std::vector<float> buffer;
        std::size_t index = 0;
    };
    static constexpr int kCombs = 8;
    static constexpr int kAllpasses = 4;

    float feedback_, damp_, wet_, dry_;
    std::array<std::array<Comb, kCombs>, 2> combs_;
    std::array<std::array<Allpass, kAllpasses>, 2> allpasses_;
};

}  // namespace tumbra::audio
