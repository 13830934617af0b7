#pragma once
// The game's state as the browser test reads it from the page: the screen, the run's saved form,
// the frames drawn so far, and the visible controls that carry a text or a name, with their window
// rectangles, so the test can tap a button by what it says and check state rather than pixels.
//   {"screen": "game:select", "run": {...} or null, "frames": 212,
//    "controls": [{"text": "PLAY", "name": "", "x": 20, "y": 700, "w": 350, "h": 52}, ...]}
#include <string>

#include "app/game_app.hpp"

namespace app {

std::string page_state(GameApp& game, long frames_drawn);

}  // namespace app
