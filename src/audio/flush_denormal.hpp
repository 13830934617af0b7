#pragma once
#include <cmath>

namespace tumbra::audio {

// Feedback states that decay towards zero would otherwise linger as denormals, which are slow on
// most CPUs and keep a silent bus from ever reading exactly zero.
inline float flush_denormal(float x) {
    return std::fabs(x) < 1e-15f ? 0.0f : x;
}

}  // namespace tumbra::audio
