#pragma once
// What the browser page tells about the device, and the little it can be asked to do, through
// small pieces of JavaScript.
#include <string>

#include "platform/platform.hpp"

namespace platform {

// A phone or tablet: the primary pointer is a finger.
bool page_is_mobile();
// The screen's size in CSS pixels.
glm::vec2 page_screen_size();
// The insets of the notch and rounded corners, in CSS pixels, from the page's env() values.
Insets page_safe_insets();
void page_vibrate(int milliseconds);
// Puts the text on the clipboard, where the browser allows it (after a touch or a click).
void page_copy(const std::string& text);
// The clipboard's text as far as the page knows it (see page_facts.cpp); "" when unknown.
std::string page_clipboard();
// The browser's preferred language tag, such as "pt-BR".
std::string page_language();
// The browser offered to install the game (the page kept its beforeinstallprompt); asking
// shows the browser's own prompt.
bool page_can_install();
void page_install();
// A newer build is cached and waiting for the player (the page's Module.tumbraUpdate).
bool page_update_waiting();
// Hands the page over to the waiting build; the page reloads.
void page_apply_update();
// Routes the phone's back button through the game: one history entry stays above the page's
// own while the game has a way back, and the button takes it (Module._tumbra_web_back).
void page_install_back_button();
// Keeps the screen on while a run is on it (a wake lock, asked again when the page comes back
// into view), and lets it dim again elsewhere.
void page_keep_screen_on(bool on);
// Whether the page shows its "turn upright" card over the game (a phone on its side) now; from
// then on the page calls _tumbra_web_sideways at every change.
bool page_watch_sideways();
// Defines Module.tumbraState() on the page (see set_state_hook).
void page_install_state_hook();

}  // namespace platform
