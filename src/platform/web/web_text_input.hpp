#pragma once
// Typing into the game's text fields in the browser. While a field has the focus, a hidden input
// on the page holds the keyboard's focus too, so a phone shows its on-screen keyboard; what is
// typed there (or on a desktop's keys) comes out as Text and Erase events, and the input itself
// stays empty. Enter is the page's keydown (platform::WebPlatform).
#include <functional>

#include "platform/platform.hpp"

namespace platform {

class WebTextInput {
  public:
    using Sink = std::function<void(Event)>;
    explicit WebTextInput(Sink sink);
    ~WebTextInput();
    WebTextInput(const WebTextInput&) = delete;
    WebTextInput& operator=(const WebTextInput&) = delete;

    void set_active(bool on);
    bool active() const { return active_; }

    // From the page: text typed, or (for an empty text) the character before the caret erased.
    void typed(const char* text);

  private:
    Sink sink_;
    bool active_ = false;
};

}  // namespace platform
