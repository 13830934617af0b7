#include "screens/play/play_hooks.hpp"

#include "screens/main.hpp"

namespace screens {

void play_rail_chip(Main&, ui::Control*) {}

void play_feat_moment(Main&, const tumbra::Data::Feat&) {}

std::string play_feat_line(const tumbra::Data::Feat& feat) {
    return std::string(feat.name);
}

void play_coach_pause(Main& main, float seconds) {
    main._coach_pause(seconds);
}

}  // namespace screens
