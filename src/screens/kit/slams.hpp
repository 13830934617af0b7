#pragma once
// Slams: big gold words thrown across the window for the moments of the game ("POINT DONE!",
// "TARGET MADE!", "ON FIRE!", a feat's "COMP!"). They queue: each keeps the stage for a second
// before the next may start, so slams asked for together play one a second, in order.
//   _slam(main, "TARGET MADE!", {}, "target");
//   _slam(main, "POINT DONE!", [&] { main.refresh(); });   // after the slam has gone
//   main.ui().after(slam_free_at(main) - main.ui().now(), ...);   // when the queue is free
#include <functional>
#include <string>
#include <string_view>

#include "screens/kit/slam_queue.hpp"
#include "session/sound_table.hpp"

namespace screens {

class KitHost;

// Queues a slam with its sound ("coin", "target", "win"); `done` runs once it has played out
// and gone (about 1.15 s after it starts).
void _slam(KitHost& main, const std::string& text, std::function<void()> done = {},
           session::SoundName sound = "coin");
// A screen's title thrown as a slam ("POINT DONE!", "NIGHT CLEARED!"): toasts asked for until
// it has gone wait for it, so nothing covers the moment.
void _title_slam(KitHost& main, const std::string& text, std::function<void()> done = {},
                 session::SoundName sound = "coin");
// The time on the window's clock from which a new slam would start at once.
double slam_free_at(KitHost& main);

}  // namespace screens
