/*
 * Follows each frame's louder channel and turns both channels down above the threshold, by a
 * reduction in dB that process carries from block to block and that the constructor's slope and
 * smoothing factors steer.
 */
#include "audio/compressor.hpp"

#include <algorithm>
#include <cmath>

#include "audio/decibels.hpp"

namespace tumbra::audio {
namespace {

float smoothing_coeff(float seconds, int sample_rate) {
    if (seconds <= 0) return 0.0f;
    return std::exp(-1.0f / (seconds * static_cast<float>(sample_rate)));
}

}  // namespace

// At ratio 3 the slope is 2/3, so a steady 9 dB over is cut by 6 dB; ratios below 1 count as 1 and
// cut nothing.
Compressor::Compressor(const CompressorSettings& settings, int sample_rate)
    : threshold_db_(settings.threshold_db),
      slope_(1.0f - 1.0f / std::max(settings.ratio, 1.0f)),
      attack_coeff_(smoothing_coeff(settings.attack_seconds, sample_rate)),
      release_coeff_(smoothing_coeff(settings.release_seconds, sample_rate)) {}

void Compressor::process(float* stereo, int frames) {
    const float threshold_gain = db_to_gain(threshold_db_);
    for (int i = 0; i < frames; ++i) {
        float& left = stereo[2 * i];
        float& right = stereo[2 * i + 1];
        const float peak = std::max(std::fabs(left), std::fabs(right));
        // Quiet input with no reduction left to release needs no logarithms at all.
        if (peak <= threshold_gain && reduction_db_ == 0.0f) continue;
        const float over_db = peak > threshold_gain ? gain_to_db(peak) - threshold_db_ : 0.0f;
        const float target = over_db * slope_;
        const float coeff = target > reduction_db_ ? attack_coeff_ : release_coeff_;
        reduction_db_ = target + coeff * (reduction_db_ - target);
        // Decay alone only creeps towards zero; the snap lets the shortcut above take over again.
        if (reduction_db_ < 1e-4f) reduction_db_ = 0.0f;
        const float gain = std::pow(10.0f, -reduction_db_ / 20.0f);
        left *= gain;
        right *= gain;
    }
}

}  // namespace tumbra::audio
