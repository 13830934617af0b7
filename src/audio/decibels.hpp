#pragma once
#include <cmath>

namespace tumbra::audio {

// Below this a level counts as silence: -inf dB has no finite gain.
constexpr float kSilenceDb = -80.0f;

inline float db_to_gain(float db) {
    return db <= kSilenceDb ? 0.0f : std::pow(10.0f, db / 20.0f);
}
inline float gain_to_db(float gain) {
    return gain <= 1e-4f ? kSilenceDb : 20.0f * std::log10(gain);
}

}  // namespace tumbra::audio
