#pragma once
// Game controllers in the browser. A page hears of a controller only once a button is pressed on
// it; from then on its buttons are read at every animation frame, and each press (never a
// button held down) comes out as the event the button stands for (platform::pad_event), for
// controllers in the browser's standard layout.
#include <array>
#include <functional>
#include <map>

#include "platform/platform.hpp"

namespace platform {

class WebGamepads {
  public:
    using Sink = std::function<void(Event)>;
    explicit WebGamepads(Sink sink);
    WebGamepads(const WebGamepads&) = delete;
    WebGamepads& operator=(const WebGamepads&) = delete;

    // Reads the controllers once; nothing while none is plugged in.
    void sample();

  private:
    static constexpr int BUTTONS = 16;  // the standard layout's face buttons, shoulders and d-pad
    Sink sink_;
    int plugged_ = 0;
    std::map<long, std::array<bool, BUTTONS>> down_;  // by the controller's index on the page
};

}  // namespace platform
