#pragma once
// An effect on a bus: works in place on a block of interleaved stereo frames. Effects are built on
// the main thread (they allocate there) and then only process on the audio thread, never allocating.

namespace tumbra::audio {

class Effect {
  public:
    virtual ~Effect() = default;
    virtual void process(float* stereo, int frames) = 0;
};

}  // namespace tumbra::audio
