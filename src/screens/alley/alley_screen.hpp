#pragma once
// The Back Alley, between Nights: one character, their line and their deals, and WALK AWAY.
#include "screens/screen.hpp"

namespace tumbra::Data {
struct AlleyPerson;
}

namespace screens {

class AlleyScreen : public Screen {
  public:
    using Screen::Screen;
    void build(ui::Control* area) override;

  private:
    void _alley();
    void header(ui::Control* page);
    void portrait(ui::Control* page, const tumbra::Data::AlleyPerson& who);
    void pending_line(ui::Control* page);
    void deals(ui::Control* page);
    void _alley_pick(const std::string& id);
};

}  // namespace screens
