#pragma once
// The card summary: tonight's card in a small parchment frame, for the screens between Points
// (the Point cleared screen, the shop, the run end). Its title and the card total against the
// Night target, the upper bonus and the boxes open, and every box with what it holds.
//   _card_summary(main, page);                     // "TONIGHT'S CARD"
//   _card_summary(main, page, "THE LAST CARD");
#include <string>

#include "screens/kit/card_summary_text.hpp"
#include "ui/containers.hpp"

namespace screens {

class KitHost;

// Adds the summary of the current run's card to `parent` and returns its frame.
ui::Panel* _card_summary(KitHost& main, ui::Control* parent, const std::string& title = "TONIGHT'S CARD");

}  // namespace screens
