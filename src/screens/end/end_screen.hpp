#pragma once
// The run end: how the run went, what it opened, and the way to the menu or, after a win, on
// into endless Nights.
#include <string>

#include "screens/screen.hpp"

namespace screens {

class EndScreen : public Screen {
  public:
    using Screen::Screen;
    void build(ui::Control* area) override;

  private:
    void _end();
    void _end_title(ui::Control* page, bool won);
    float _card_room() const;  // the width inside the card, for a text to fit
    void _end_tiles(ui::Control* page);
    void _end_charms(ui::Control* page);
    void _end_unlocked(ui::Control* page);
    void _to_menu();
    // A new run of the same set, level and table: a new deal, or the one just played again.
    void _again(bool same_seed);
    // What leaving the run end does to the run on disk, whatever comes next.
    void _leave();
};

}  // namespace screens
