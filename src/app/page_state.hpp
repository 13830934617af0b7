#pragma once
// The game's state as the browser test reads it from the page: the screen, the run's saved form,
// the frames drawn so far, the game's clock (the platform's now_ms), whether more than ambience
// moves, and the visible controls that carry a text or a name, with their window rectangles, so the test
// can tap a button by what it says and check state rather than pixels.
//   {"screen": "game:select", "run": {...} or null, "frames": 212, "clock_ms": 5120, "moving": false,
//    "controls": [{"text": "PLAY", "name": "", "x": 20, "y": 700, "w": 350, "h": 52}, ...]}
#include <cstdint>
#include <string>

#include "app/game_app.hpp"

namespace app {

std::string page_state(GameApp& game, long frames_drawn, std::uint64_t clock_ms);

}  // namespace app
