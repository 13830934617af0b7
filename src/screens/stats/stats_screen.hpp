#pragma once
// STATISTICS: small bar charts of the remembered runs: runs and wins per level, the best final
// card per set, and the charms most often held at a win. Reached from the collection.
#include "screens/screen.hpp"

namespace screens {

class StatsScreen : public Screen {
  public:
    using Screen::Screen;
    void build(ui::Control* area) override;
};

}  // namespace screens
