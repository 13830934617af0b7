/*
 * Holds sound as float samples, with the channels of a frame side by side, and gives the steps to
 * build and finish it. A clip is made silent at a set length, add and mix sum sound into it, and
 * finish_effect trims it and sets its level last. Nothing here limits the sum, so samples may pass
 * 1 until they are scaled.
 */
#include "clip.hpp"

#include <algorithm>
#include <cmath>

#include "kit.hpp"

namespace sounds {

Clip Clip::mono(double seconds) {
    return Clip{1, std::vector<float>(frame_at(seconds), 0.0f)};
}

Clip Clip::stereo(double seconds) {
    return Clip{2, std::vector<float>(2 * frame_at(seconds), 0.0f)};
}

// A frame past the end is dropped, not added to the clip, and a mono clip ignores the pan.
void Clip::add(std::size_t frame, float value, float pan) {
    if (frame >= frames()) return;
    if (channels == 1) {
        samples[frame] += value;
        return;
    }
    // Constant-power pan: a centred sound is 3 dB down on each side.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
    // Pan -1 gives angle 0, all left; pan 0 gives a quarter of pi, about 0.707 on each side; pan 1
    // gives all right.
    samples[2 * frame] += value * std::cos(angle);
    samples[2 * frame + 1] += value * std::sin(angle);
}

void Clip::mix(const Clip& other, double at_seconds, float gain, float pan) {
    const std::size_t start = frame_at(at_seconds);
    const std::size_t needed = start + other.frames();
    // Has to grow before the loop, since add drops frames past the end and the other branches
    // write without a check.
    if (needed > frames()) samples.resize(needed * static_cast<std::size_t>(channels), 0.0f);
    for (std::size_t i = 0; i < other.frames(); ++i) {
        // Pan acts only on mono going into stereo; clips with equal channels are summed as they
        // are, and stereo into mono takes the mean of both sides.
        if (other.channels == channels) {
            for (int ch = 0; ch < channels; ++ch)
                samples[(start + i) * channels + ch] += gain * other.samples[i * channels + ch];
        } else if (other.channels == 1) {
            add(start + i, gain * other.samples[i], pan);
        } else {
            samples[start + i] += gain * 0.5f * (other.samples[2 * i] + other.samples[2 * i + 1]);
        }
    }
}

void Clip::scale(float gain) {
    for (float& s : samples) s *= gain;
}

float peak(const Clip& c) {
    float p = 0;
    for (float s : c.samples) p = std::max(p, std::abs(s));
    return p;
}

float rms(const Clip& c) {
    if (c.samples.empty()) return 0;
    double sum = 0;
    for (float s : c.samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(c.samples.size())));
}

float to_db(float amplitude) {
    // Silence has no logarithm, so it gets a fixed floor of -200.
    return amplitude > 0 ? 20.0f * std::log10(amplitude) : -200.0f;
}

float from_db(float db) {
    return std::pow(10.0f, db / 20.0f);
}

// A silent clip is left as it is, which also keeps the division by the peak at the end from being
// by zero.
void finish_effect(Clip& c, float peak_db) {
    const float p = peak(c);
    if (p <= 0) return;
    // Lead-in: start half a millisecond before the first sample within 40 dB of the peak.
    const float floor_in = p * 0.01f;
    std::size_t first = 0;
    while (first < c.frames() && std::abs(c.samples[first * c.channels]) < floor_in) ++first;
    first = first > 22 ? first - 22 : 0;
    // Tail: stop where the sound has fallen 54 dB below its peak for good.
    const float floor_out = p * 0.002f;
    std::size_t last = c.frames();
    while (last > first && std::abs(c.samples[(last - 1) * c.channels]) < floor_out) --last;
    c.samples = std::vector<float>(c.samples.begin() + static_cast<std::ptrdiff_t>(first * c.channels),
                                   c.samples.begin() + static_cast<std::ptrdiff_t>(last * c.channels));
    fade_out(c, 0.012);
    // Uses the peak measured before the trim and fade: with p 0.5 and peak_db -6 the gain is 0.501
    // / 0.5, about 1.002.
    c.scale(from_db(peak_db) / p);
}

}  // namespace sounds
