#include "audio/voice.hpp"

#include <cmath>

namespace tumbra::audio {
namespace {

constexpr float kSampleScale = 1.0f / 32768.0f;

// Reads one source sample; outside the sound it is silence, or wraps round for a loop.
float source_sample(const Sound& s, int64_t frame, int channel, bool loop) {
    const int64_t frames = s.frames();
    if (frame < 0 || frame >= frames) {
        if (!loop) return 0.0f;
        frame %= frames;
        if (frame < 0) frame += frames;
    }
    return static_cast<float>(s.samples[static_cast<size_t>(frame * s.channels + channel)]) * kSampleScale;
}

// Four-point cubic (Catmull-Rom) interpolation between y1 and y2: smoother than linear when a sound
// is pitched or comes at another rate, and exact at whole positions.
float interpolate(float y0, float y1, float y2, float y3, float t) {
    const float c1 = 0.5f * (y2 - y0);
    const float c2 = y0 - 2.5f * y1 + 2.0f * y2 - 0.5f * y3;
    const float c3 = 0.5f * (y3 - y0) + 1.5f * (y1 - y2);
    return ((c3 * t + c2) * t + c1) * t + y1;
}

}  // namespace

bool Voice::mix_into(float* out, int frames) {
    const Sound& s = *sound;
    const int64_t length = s.frames();
    for (int i = 0; i < frames; ++i) {
        if (position >= static_cast<double>(length)) {
            if (!loop) return false;
            position = std::fmod(position, static_cast<double>(length));
        }
        const auto index = static_cast<int64_t>(position);
        const auto t = static_cast<float>(position - static_cast<double>(index));
        float value[2] = {0.0f, 0.0f};
        for (int c = 0; c < s.channels; ++c)
            value[c] =
                interpolate(source_sample(s, index - 1, c, loop), source_sample(s, index, c, loop),
                            source_sample(s, index + 1, c, loop), source_sample(s, index + 2, c, loop), t);
        if (s.channels == 1) value[1] = value[0];
        out[2 * i] += value[0] * gain;
        out[2 * i + 1] += value[1] * gain;

        if (fade_frames_left > 0) {
            gain = --fade_frames_left == 0 ? target_gain : gain * fade_factor;
        }
        position += step;
    }
    return loop || position < static_cast<double>(length);
}

}  // namespace tumbra::audio
