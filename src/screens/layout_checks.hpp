#pragma once
// Development warnings about screen layout, written to the error stream once per screen and
// cause: a control that moves sideways between two builds of the same screen, a screen that
// needs more width than the window, and a text cut by its own box. They change nothing on screen.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/control.hpp"

namespace screens {

class LayoutChecks {
  public:
    // The checks cost time on every build of a screen, so they run only in development builds,
    // where TUMBRA_LAYOUT_CHECKS=1 asks for them (the screen bot, the tests) or after enable().
    static bool enabled();
    static void enable(bool on);

    // Compares the controls of a page with the previous build of the same screen (key).
    void check_shift(const std::string& key, ui::Control* page);
    // Forgets the places of earlier builds (the warnings already given stay given).
    void forget() { last_.clear(); }
    // Logs when the page needs more width than the window.
    void check_width(const std::string& key, ui::Control* page, float window_width);

    // Logs every label or button inside root whose text its box cuts (an ellipsis asked for is
    // not a cut).
    void check_text(const std::string& key, ui::Control* root);

    // Every warning written so far.
    const std::vector<std::string>& warnings() const { return warnings_; }

    // The first 30 bytes of a text, cut before a character rather than inside it.
    static std::string first_chars(std::string_view text);

  private:
    struct Place {
        float x, w;
        std::string text;
    };
    void warn(std::string line);
    std::map<std::string, std::map<std::string, Place>> last_;  // key -> control path -> place
    std::set<std::string> told_;
    std::vector<std::string> warnings_;
};

}  // namespace screens
