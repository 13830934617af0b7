#pragma once
// The frame loop: waits for input while nothing moves (a game left on its menu sleeps), and
// runs update and draw at the display's rate while something animates.
//   platform::FrameLoop loop(*p);
//   loop.run({.event = [&](const platform::Event& e) { ui.handle(e); },
//             .update = [&](double dt) { return ui.update(dt); },   // true while animating
//             .draw = [&] { renderer.draw(list); }});
// Any event, request_redraw() or a wake time that has come brings one more frame. The time step
// of the first frame after a rest is zero, so a tween started by a tap starts at its beginning;
// one-shot timers keep their deadline on the platform's clock (now_ms) and call wake_at.
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/platform.hpp"

namespace platform {

class FrameLoop {
  public:
    struct Handlers {
        std::function<void(const Event&)> event;
        std::function<bool(double seconds)> update;  // true: keep the frames coming
        std::function<void()> draw;
    };

    // The longest nap while idle; a wake time or an event ends it sooner.
    static constexpr int IDLE_WAIT_MS = 1000;
    // A frame's time step is never longer than this (after a nap or a stall).
    static constexpr double MAX_STEP_SECONDS = 0.1;
    // Animating frames come at most this often: where swapping doesn't wait for the display
    // (no vsync, a virtual display) the loop waits out the rest itself instead of spinning a core.
    static constexpr int MIN_FRAME_MS = 16;
    // While only ambience moves (dust, a breathing button), frames come at most 30 a second.
    static constexpr int AMBIENT_FRAME_MS = 34;

    explicit FrameLoop(Platform& platform) : platform_(platform) {}

    void request_redraw() { redraw_ = true; }
    // Asks for a frame at this time on the platform's clock (a one-shot timer); the earliest wins.
    void wake_at(std::uint64_t ms);
    // Only ambience moves: the next frames come at the ambient rate (the update handler says so
    // each frame).
    void set_ambient_only(bool on) { ambient_only_ = on; }
    void quit() { running_ = false; }
    bool running() const { return running_; }

    // One turn: sleeps if idle, delivers the waiting events, then updates and draws when needed.
    // Returns whether a frame was drawn.
    bool step(const Handlers& handlers);
    void run(const Handlers& handlers);

  private:
    Platform& platform_;
    bool running_ = true;
    bool redraw_ = true;
    bool animating_ = false;
    bool ambient_only_ = false;
    std::optional<std::uint64_t> wake_;
    std::optional<std::uint64_t> last_frame_;
};

}  // namespace platform
