#pragma once
// The build: everything the run is made of (set, table, difficulty, limits, bosses, charms,
// tricks, every face of every die and every box of the card). It changes nothing.
#include "screens/screen.hpp"

namespace screens {

class BuildScreen : public Screen {
  public:
    using Screen::Screen;
    void build(ui::Control* area) override;

  private:
    void _build();
    void _build_footer(ui::Control* page);
    void _run_panel(ui::Control* page);
    void _limit_tiles(ui::Control* box);
    void _bosses(ui::Control* page);
    void _charms(ui::Control* page);
    void _tricks(ui::Control* page);
    void _dice(ui::Control* page);
    void _face_legend(ui::Control* page);
    void _scorecard(ui::Control* page);
};

}  // namespace screens
