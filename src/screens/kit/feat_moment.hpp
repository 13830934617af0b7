#pragma once
// A feat's moment: the slam "COMP!" in its turn in the slam queue, then a toast naming the feat
// and what it unlocked, with the sound "comp". Moments started together play one a second.
//   for (const auto* f : main.meta().check(main.run())) _comp_moment(main, *f);
//   main.session().last_unlocked().push_back(_comp_line(*f));   // "High Roller · unlocked Echo, Tumbra Dice"
#include <string>

#include "rules/data/feats.hpp"

namespace screens {

class KitHost;

void _comp_moment(KitHost& main, const tumbra::Data::Feat& feat);
// The feat's name, then the names of everything it unlocks.
std::string _comp_line(const tumbra::Data::Feat& feat);

}  // namespace screens
