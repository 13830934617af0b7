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

// Position split into the source frame before it and the fraction past that frame.
struct Place {
    int64_t index;
    float t;
};
Place place(double position) {
    const auto index = static_cast<int64_t>(position);
    return {index, static_cast<float>(position - static_cast<double>(index))};
}

// One output frame well inside the sound, where all four neighbours exist.
template <int Channels>
void read_inside(const Sound& s, Place at, float value[2]) {
    const int16_t* p = s.samples.data() + (at.index - 1) * Channels;
    for (int c = 0; c < Channels; ++c)
        value[c] = interpolate(static_cast<float>(p[c]) * kSampleScale,
                               static_cast<float>(p[Channels + c]) * kSampleScale,
                               static_cast<float>(p[2 * Channels + c]) * kSampleScale,
                               static_cast<float>(p[3 * Channels + c]) * kSampleScale, at.t);
    if (Channels == 1) value[1] = value[0];
}

// One output frame near either end, where neighbours are silence or wrap round.
template <int Channels>
void read_edge(const Sound& s, Place at, bool loop, float value[2]) {
    for (int c = 0; c < Channels; ++c)
        value[c] = interpolate(source_sample(s, at.index - 1, c, loop), source_sample(s, at.index, c, loop),
                               source_sample(s, at.index + 1, c, loop),
                               source_sample(s, at.index + 2, c, loop), at.t);
    if (Channels == 1) value[1] = value[0];
}

void add_frame(Voice& v, const float value[2], float* out) {
    out[0] += value[0] * v.gain;
    out[1] += value[1] * v.gain;
    if (v.fade_frames_left > 0) v.gain = --v.fade_frames_left == 0 ? v.target_gain : v.gain * v.fade_factor;
    v.position += v.step;
}

template <int Channels>
bool mix_frames(Voice& v, float* out, int frames) {
    const Sound& s = *v.sound;
    const auto length = static_cast<double>(s.frames());
    const double inside_end = length - 2.0;  // below this, frame index + 2 still exists
    float value[2] = {0.0f, 0.0f};
    int i = 0;
    while (i < frames) {
        // The long middle of the sound takes the direct path; only the edges pay for checks.
        if (v.position >= 1.0)
            for (; i < frames && v.position < inside_end; ++i) {
                read_inside<Channels>(s, place(v.position), value);
                add_frame(v, value, out + 2 * i);
            }
        if (i == frames) break;
        if (v.position >= length) {
            if (!v.loop) return false;
            v.position = std::fmod(v.position, length);
        }
        read_edge<Channels>(s, place(v.position), v.loop, value);
        add_frame(v, value, out + 2 * i);
        ++i;
    }
    return v.loop || v.position < length;
}

// A streamed track: the same interpolation, reading the ring. Should the decoding fall behind,
// the voice waits in silence rather than play what is not there yet.
template <int Channels>
bool mix_stream(Voice& v, float* out, int frames) {
    MusicStream& s = *v.stream;
    const int64_t available = s.available();
    const bool ended = s.ended();
    float value[2] = {0.0f, 0.0f};
    for (int i = 0; i < frames; ++i) {
        const Place at = place(v.position);
        if (at.index + 2 >= available && !ended) break;
        if (at.index >= available) return false;
        for (int c = 0; c < Channels; ++c)
            value[c] = interpolate(s.sample(at.index - 1, c), s.sample(at.index, c),
                                   s.sample(at.index + 1, c), s.sample(at.index + 2, c), at.t);
        if (Channels == 1) value[1] = value[0];
        add_frame(v, value, out + 2 * i);
    }
    s.release(place(v.position).index - 1);
    return true;
}

}  // namespace

bool Voice::mix_into(float* out, int frames) {
    if (stream)
        return stream->channels() == 1 ? mix_stream<1>(*this, out, frames)
                                       : mix_stream<2>(*this, out, frames);
    return sound->channels == 1 ? mix_frames<1>(*this, out, frames) : mix_frames<2>(*this, out, frames);
}

}  // namespace tumbra::audio
