#pragma once
// The Rail chip: the wager riding on the Point being played, beside the score pad. Its name, a
// pill with the stake and the locked-in odds, and how it stands ("CLEAN SO FAR", "HIT!"), in
// green when won, red when lost and gold while open. A long press explains it. When the wager
// turns won or lost it pops once; later builds in the same state stay still.
//   if (run.rail_riding()) _rail_chip(main, slot);
#include <string>
#include <string_view>

namespace ui {
class Control;
}

namespace screens {

class KitHost;

// Fills `slot` with the chip of the riding wager and returns its column; none (and nothing added)
// when no wager rides.
ui::Control* _rail_chip(KitHost& main, ui::Control* slot);
// A wager's name from the Rail's catalogue; its id for a wager the game doesn't know.
std::string wager_name(std::string_view id);

}  // namespace screens
