#pragma once
// A rendered sound in floating point, before it is written: mono or stereo, interleaved, at the
// generator's one sample rate. Every recipe builds one of these.
#include <cstddef>
#include <vector>

namespace sounds {

inline constexpr int kRate = 44100;

struct Clip {
    int channels = 1;
    std::vector<float> samples;  // frames × channels

    static Clip mono(double seconds);
    static Clip stereo(double seconds);

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    double seconds() const { return static_cast<double>(frames()) / kRate; }
    // Adds one sample at a frame (both sides of a stereo clip, spread by pan in -1..1); frames past
    // the end are dropped.
    void add(std::size_t frame, float value, float pan = 0.0f);
    // Adds another clip from a time on, growing this one as needed; mono into stereo takes the pan.
    void mix(const Clip& other, double at_seconds, float gain = 1.0f, float pan = 0.0f);
    void scale(float gain);
};

inline std::size_t frame_at(double seconds) {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(seconds * kRate + 0.5);
}

float peak(const Clip& c);
float rms(const Clip& c);
float to_db(float amplitude);
float from_db(float db);

// The finishing every effect gets: no silent lead-in, no silent tail, a short fade at the end
// so nothing stops on a click, and the peak set to `peak_db`.
void finish_effect(Clip& c, float peak_db);

}  // namespace sounds
