#pragma once
// The settings: the profile's settings under their headings, the tutorial, and BACK to where they
// were opened.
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
    void _steps(ui::Control* column, const tumbra::Setting& setting);
    void _slider(ui::Control* row, ui::Control* column, const tumbra::Setting& setting);
    void _flip(std::string_view key);
    void _set(std::string_view key, int value);
};

}  // namespace screens
