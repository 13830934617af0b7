#pragma once
// One playing sound on the audio thread: a read position into the sound that advances by the
// playback rate, a gain that may ramp (a fade-in), and the bus it mixes into.
#include <cstdint>

#include "audio/music_stream.hpp"
#include "audio/sound.hpp"

namespace tumbra::audio {

struct Voice {
    const Sound* sound = nullptr;   // kept alive by the mixer's main-thread side while playing
    MusicStream* stream = nullptr;  // a streamed track instead of a sound, kept alive the same way
    double position = 0;            // in source frames
    double step = 1;                // source frames per output frame: pitch × source rate ÷ output rate
    float gain = 1;                 // current gain
    float target_gain = 1;          // gain once any fade is over
    float fade_factor = 1;          // gain is multiplied by this each frame while fading
    int fade_frames_left = 0;
    int bus = 0;
    uint32_t serial = 0;
    bool loop = false;
    bool active = false;

    // Adds up to `frames` frames into interleaved stereo `out`; returns false once the sound has
    // played to its end (never, for a looping voice).
    bool mix_into(float* out, int frames);
};

}  // namespace tumbra::audio
