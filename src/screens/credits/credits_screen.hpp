#pragma once
// The credits: who made the icons the pictures are drawn from, the fonts and the sound toolkit,
// each with its licence. BACK returns to where it was opened from (the settings or the how-to).
#include "screens/screen.hpp"

namespace screens {

class CreditsScreen : public Screen {
  public:
    using Screen::Screen;
    void build(ui::Control* area) override;
};

}  // namespace screens
