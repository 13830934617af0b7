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
// When only ambience has moved for REST_AFTER_MS (no input, no real motion), the loop rests
// entirely: no frame until input, a wake time or a redraw request; the first input brings the
// ambience back at once.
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
        // Work for every turn, drawn or not (decoding the music ahead); returns the longest the
        // loop may then sleep, in milliseconds.
        std::function<int()> background = {};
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
    // How long ambience alone keeps the frames coming. A player reading a screen or weighing a
    // hold still sees the dust drift (a screen that freezes at once looks hung); a phone put
    // down stops drawing well before its screen locks (30 s on most).
    static constexpr int REST_AFTER_MS = 20000;

    explicit FrameLoop(Platform& platform) : platform_(platform) {}

    void request_redraw() {
        redraw_ = true;
        stirred_ = true;
    }
    // Asks for a frame at this time on the platform's clock (a one-shot timer); the earliest wins.
    void wake_at(std::uint64_t ms);
    // Only ambience moves: the next frames come at the ambient rate (the update handler says so
    // each frame).
    void set_ambient_only(bool on) { ambient_only_ = on; }
    // Something moves on its own, more than ambience (a tween, a rolling die).
    bool moving() const { return animating_ && !ambient_only_; }
    void quit() { running_ = false; }
    bool running() const { return running_; }
    // Only ambience has moved for REST_AFTER_MS: the frames stop until something happens. A
    // loop driven by its host (a browser's frame callback) asks this to stop asking for frames.
    bool resting() const { return resting_; }

    // One turn: sleeps if idle, delivers the waiting events, then updates and draws when needed.
    // Returns whether a frame was drawn.
    bool step(const Handlers& handlers);
    void run(const Handlers& handlers);

  private:
    // After a frame: input or real motion restarts the ambience's time; ambience alone for too
    // long puts the loop to rest.
    void note_activity(std::uint64_t now);

    Platform& platform_;
    bool running_ = true;
    bool redraw_ = true;
    bool animating_ = false;
    bool ambient_only_ = false;
    bool resting_ = false;
    bool stirred_ = true;              // input or a redraw request since the last frame
    std::uint64_t last_activity_ = 0;  // the last frame with input or real motion
    std::optional<std::uint64_t> wake_;
    std::optional<std::uint64_t> last_frame_;
};

}  // namespace platform
