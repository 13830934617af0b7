#pragma once
// The settings: six switches of the profile, the tutorial, and BACK to where they were opened.
#include <string_view>

#include "meta/settings_table.hpp"
#include "screens/screen.hpp"

namespace screens {

class SettingsScreen : public Screen {
  public:
    using Screen::Screen;
    void build(ui::Control* area) override;

  private:
    void _settings();
    void _setting_row(ui::Control* page, const tumbra::Setting& setting);
    void _flip(std::string_view key);
};

}  // namespace screens
