#pragma once
// Slams: big gold words thrown across the window for the moments of the game ("POINT DONE!",
// "TARGET MADE!", "ON FIRE!", a feat's "COMP!"). They queue: each keeps the stage for a second
// before the next may start, so slams asked for together play one a second, in order.
//   _slam(main, "TARGET MADE!");
//   _slam(main, "POINT DONE!", [&] { main.refresh(); });   // after the slam has gone
//   main.ui().after(slam_free_at(main) - main.ui().now(), ...);   // when the queue is free
#include <functional>
#include <string>

#include "screens/kit/slam_queue.hpp"

namespace screens {

class Main;

// Queues a slam; `done` runs once it has played out and gone (about 1.15 s after it starts).
void _slam(Main& main, const std::string& text, std::function<void()> done = {});
// The time on the window's clock from which a new slam would start at once.
double slam_free_at(Main& main);

}  // namespace screens
