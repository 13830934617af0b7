/*
 * Turns redraw requests, a wake time and the update handler's answer into waits and frames. What
 * one turn leaves in these fields decides how the next one waits: idle, paced or not at all.
 * Events are drained after the wait, so input that ends it is handled in the same turn.
 */
#include "platform/frame_loop.hpp"

#include <algorithm>

namespace platform {

void FrameLoop::wake_at(std::uint64_t ms) {
    // One slot holds the deadline, so a later one is dropped while an earlier one is pending and
    // its owner must ask again.
    wake_ = wake_ ? std::min(*wake_, ms) : ms;
}

bool FrameLoop::step(const Handlers& handlers) {
    if (!running_) return false;
    const int nap = handlers.background ? std::clamp(handlers.background(), 0, IDLE_WAIT_MS) : IDLE_WAIT_MS;
    if (!redraw_ && !animating_) {
        int timeout = nap;
        if (wake_) {
            const std::uint64_t now = platform_.now_ms();
            timeout =
                *wake_ > now
                    ? static_cast<int>(std::min<std::uint64_t>(*wake_ - now, static_cast<std::uint64_t>(nap)))
                    : 0;
        }
        if (timeout > 0) platform_.wait_event(timeout);
    } else if (animating_ && last_frame_) {
        const std::uint64_t since = platform_.now_ms() - *last_frame_;
        // A frame 10 ms ago with only ambience moving leaves 34 - 10 = 24 ms to wait.
        const std::uint64_t gap = redraw_ || !ambient_only_ ? MIN_FRAME_MS : AMBIENT_FRAME_MS;
        if (since < gap) platform_.wait_event(static_cast<int>(gap - since));
    }
    Event e;
    while (platform_.poll_event(e)) {
        redraw_ = true;
        stirred_ = true;
        if (e.type == EventType::Quit) running_ = false;
        if (handlers.event) handlers.event(e);
    }
    const std::uint64_t now = platform_.now_ms();
    if (wake_ && *wake_ <= now) {
        wake_.reset();
        redraw_ = true;
    }
    if (!running_ || (!redraw_ && !animating_)) return false;
    // Cleared before the handlers run, so a redraw requested during update or draw survives to the
    // next turn.
    redraw_ = false;
    // Time spent resting moves nothing: the first frame after a rest steps by zero.
    const double dt = animating_ && last_frame_
                          ? std::min(static_cast<double>(now - *last_frame_) / 1000.0, MAX_STEP_SECONDS)
                          : 0.0;
    last_frame_ = now;
    animating_ = handlers.update ? handlers.update(dt) : false;
    // Must follow update, which sets both the animating answer and the ambient flag read here.
    note_activity(now);
    if (handlers.draw) handlers.draw();
    platform_.swap_buffers();
    return true;
}

void FrameLoop::note_activity(std::uint64_t now) {
    if (stirred_ || (animating_ && !ambient_only_)) last_activity_ = now;
    stirred_ = false;
    resting_ = animating_ && ambient_only_ && now - last_activity_ >= REST_AFTER_MS;
    // Sends the next step to the idle wait and makes the next frame's time step zero.
    if (resting_) animating_ = false;
}

void FrameLoop::run(const Handlers& handlers) {
    while (running_) step(handlers);
}

}  // namespace platform
