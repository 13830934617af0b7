#pragma once
// The sound output of the browser: a Web Audio context at the mixer's rate whose audio worklet
// plays stereo blocks that the mixer's callback renders on the page's one thread when the worklet
// asks (the older processor node where there are no worklets). Browsers keep sound off
// until the player first touches the page, so the context starts on the first touch, click or
// key press after opening.
#include "platform/platform.hpp"

namespace platform {

class WebAudio {
  public:
    WebAudio() = default;
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;
    ~WebAudio() { close(); }

    // False when the browser has no Web Audio or no context at AUDIO_RATE.
    bool open(AudioCallback callback);
    void close();
    // While the page is in the background.
    void pause();
    void resume();

    // Fills `frames` interleaved stereo frames (silence when closed); the page's node calls it.
    void render(float* interleaved, int frames);

  private:
    AudioCallback callback_;
    bool open_ = false;
};

}  // namespace platform
