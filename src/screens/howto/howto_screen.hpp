#pragma once
// The how-to page: the way into the tutorial, the help topics, and every box with its help text.
// BACK returns to where it was opened from (the title menu or a game). Once a key has been
// pressed, the keys show under the tutorial's button.
#include "screens/screen.hpp"

namespace screens {

class HowtoScreen : public Screen {
  public:
    using Screen::Screen;
    void build(ui::Control* area) override;

  private:
    void _howto();
    void keys(ui::Control* list);
    void boxes(ui::Control* list);
};

}  // namespace screens
