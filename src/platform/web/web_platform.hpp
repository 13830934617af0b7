#pragma once
// The browser backend (Emscripten): a canvas filling the page with a WebGL2 context, sharp at the
// device-pixel ratio; touches and the mouse through one pointer path; the safe area from the
// page's CSS env() insets; Web Audio fed by the game's mixer, started by the first touch; the
// player's files in the browser's localStorage and statistics sent with fetch.
//   auto p = platform::make_web_platform({.canvas = "#canvas"});
//   platform::run_frames([&] { return loop.step(handlers); });   // returns; the browser calls back
// When the page goes to the background, loses its WebGL context or shows its "turn upright" card
// (a phone on its side), the game is held: no frames come, the sound pauses and the game's clock
// stands still, until the page is back.
#include <functional>
#include <memory>
#include <string>

#include "platform/platform.hpp"

namespace platform {

struct WebConfig {
    std::string canvas = "#canvas";  // CSS selector of the page's canvas
};

// nullptr when the page has no such canvas or the browser gives no WebGL2 context.
std::unique_ptr<Platform> make_web_platform(const WebConfig& config = {});

// Calls `frame` once for every animation frame of the page, from now on; returns at once.
// `frame` says whether it drew: after the first drawn frame the page takes its loading screen
// away (the page's Module.onFirstFrame).
void run_frames(std::function<bool()> frame);

// A lost WebGL context pauses the game; when the browser gives it back, `remake` makes every
// GL object again (a new renderer), and the frames come again.
void on_context_restored(std::function<void()> remake);

// Routes the phone's back button through the game: `has_back` says whether the game has a way
// back now (a dialog, a screen with BACK, a run); then the button works as Escape does, and
// otherwise it leaves the page as usual.
void set_back_hook(std::function<bool()> has_back);

// Keeps the phone's screen on (while a run is on screen) or lets it dim.
void keep_screen_on(bool on);

// Lets the page's script ask the game for its state: `Module.tumbraState()` returns what
// `state` gives (a JSON text), for the browser test.
void set_state_hook(std::function<std::string()> state);

}  // namespace platform
