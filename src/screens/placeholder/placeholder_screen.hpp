#pragma once
// The stand-in for a screen not built yet: its title and a way back.
#include <functional>
#include <string>

#include "screens/screen.hpp"

namespace screens {

class PlaceholderScreen : public Screen {
  public:
    PlaceholderScreen(Main& m, std::string title, std::string back_text, std::function<void()> back);
    void build(ui::Control* area) override;

  private:
    std::string title_, back_text_;
    std::function<void()> back_;
};

}  // namespace screens
