#pragma once
// The charm strip: five slots in acting order, each charm with its icon, name and slot number,
// arrows for the order they act in, and, for the selected charm, a detail pop-over with Move and
// Sell. The Night overview, the play screen and the shop all show it; each screen keeps its own
// selection and may add live marks through the options.
//   CharmStripOptions o;
//   o.selected = &choices.sel_relic;
//   o.firing = [&](int slot) { return fires[slot]; };      // the play screen's firing rings
//   kit._relic_strip(page, o);
#include <functional>

namespace ui {
class Control;
}

namespace screens {

struct CharmStripOptions {
    // The screen's selected charm (its pop-over is open), -1 for none; the strip changes it.
    int* selected = nullptr;
    // Charms that fire for the box the screen shows: a brightened icon and a gold ring.
    std::function<bool(int slot)> firing;
    // The charm's live value (relic_live) as a badge in the cell's corner.
    bool badges = true;
    // The most lines a charm's name takes before it ends in "…" (a long press reads it whole).
    int name_lines = 2;
    // Called for every charm cell once built (a screen's own marks, replay anchors).
    std::function<void(int slot, ui::Control* cell)> decorate;
};

}  // namespace screens
