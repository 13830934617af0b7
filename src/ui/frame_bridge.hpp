#pragma once
// Connects a Ui to the platform's frame loop: pointer events in, frames on the platform's clock
// (so timers fall due while the loop rests), a wake-up for the next timer, and whether the
// frames must keep coming.
//   ui::FrameBridge bridge(ui, *platform, loop);
//   loop.run({.event = [&](const platform::Event& e) { bridge.event(e); },
//             .update = [&](double dt) { return bridge.update(dt); },
//             .draw = [&] { list.clear(); ui.draw(list); renderer.draw(list, ...); }});   // the loop swaps
#include <cstdint>
#include <optional>

#include "platform/frame_loop.hpp"
#include "ui/ui.hpp"

namespace ui {

class FrameBridge {
  public:
    FrameBridge(Ui& ui, platform::Platform& platform, platform::FrameLoop& loop)
        : ui_(ui), platform_(platform), loop_(loop) {}

    // Pointer events go to the Ui; a resize resizes it. Other kinds are the caller's.
    void event(const platform::Event& e);
    // One frame; true while something animates.
    bool update(double dt);

  private:
    double clock() const;
    Ui& ui_;
    platform::Platform& platform_;
    platform::FrameLoop& loop_;
    std::optional<std::uint64_t> start_ms_;
};

}  // namespace ui
