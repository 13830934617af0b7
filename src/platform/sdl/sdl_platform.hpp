#pragma once
// The SDL2 backend: a resizable portrait window (about 450 × 900, sharp on high-DPI displays)
// with a GL ES 3.0 context and vsync, mouse and touch through one pointer path, and an audio
// device fed by the game's mixer.
//   auto p = platform::make_sdl_platform({.title = "Tumbra"});
//   if (!p) return 1;                         // no display, or no GL ES 3.0
#include <memory>
#include <string>

#include "platform/platform.hpp"

namespace platform {

struct SdlConfig {
    std::string title = "Tumbra";
    glm::ivec2 window_size{450, 900};  // logical pixels; shrunk to fit a small display
    bool hidden = false;               // no visible window (off-screen tests)
};

// nullptr when no window with a GL ES 3.0 context can be made; `error` then says why.
std::unique_ptr<Platform> make_sdl_platform(const SdlConfig& config = {}, std::string* error = nullptr);

}  // namespace platform
