/*
 * Hands each call straight on, arguments unchanged, to the Rail chip, the feat code or Main, so
 * callers depend on this small header and not on those pieces.
 */
#include "screens/play/play_hooks.hpp"

#include "screens/kit/feat_moment.hpp"
#include "screens/kit/rail_chip.hpp"
#include "screens/main.hpp"

namespace screens {

void play_rail_chip(Main& main, ui::Control* slot) {
    _rail_chip(main, slot);
}

void play_feat_moment(Main& main, const tumbra::Data::Feat& feat) {
    _comp_moment(main, feat);
}

std::string play_feat_line(const tumbra::Data::Feat& feat) {
    return _comp_line(feat);
}

void play_coach_pause(Main& main, float seconds) {
    main._coach_pause(seconds);
}

}  // namespace screens
