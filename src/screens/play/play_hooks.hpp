#pragma once
// Pieces of other screens that the play screen shows or calls: the Rail chip beside the score
// pad, a feat's moment after a score and its one-line text for the run end, and the coach's
// pause while a score replays in the tutorial. Each does nothing (or the least) until the piece
// it stands for is built; play_hooks.cpp is the one place to connect them.
#include <string>

#include "rules/data/feats.hpp"

namespace ui {
class Control;
}

namespace screens {

class Main;

// Fills the pad's right-hand slot (54 wide) while a Rail wager rides.
void play_rail_chip(Main& main, ui::Control* slot);
// The moment of a feat earned by a score.
void play_feat_moment(Main& main, const tumbra::Data::Feat& feat);
// The feat's line among the run end's unlocks.
std::string play_feat_line(const tumbra::Data::Feat& feat);
// Holds the coach back for that long (a replay in the tutorial).
void play_coach_pause(Main& main, float seconds);

}  // namespace screens
