#pragma once
// Screen: one screen of the game. It builds its tree into the screen area from the run and the
// profile on every rebuild, and keeps the choices the player has made on it but not committed.
// It reads the run as `const Run&`; every change goes through `main.act`.
//   class NightScreen : public Screen {
//     public:
//       using Screen::Screen;
//       void build(ui::Control* area) override;   // kit._framed_page(), kit._label(...), ...
//   };
// Main makes each screen once, through the table in screen_table.cpp, and keeps it for the life
// of the window.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "rules/phase.hpp"

namespace tumbra {
class Run;
}
namespace platform {
enum class Key : std::uint8_t;
}
namespace ui {
class Control;
}

namespace screens {

class Main;
class Kit;

// Where the player is: the title menu, a game (its screen follows the run's phase), or one of
// the views around it, each shown by the screen whose line in the table names it.
enum class View {
    Menu,
    Game,
    Build,
    Settings,
    Collection,
    Howto,
    Credits,
    History,
    Stats  // the last: a new view goes before it, or the table's check names the new last
};
// "game", or the text of the view's screen ("menu", "build", "settings", ...).
std::string_view text(View v);
// The view a text names; none for any other text.
std::optional<View> view_from(std::string_view t);

// The screens the table picks from (screen_table.cpp: one line each, in this order).
enum class ScreenId {
    Menu,
    Select,
    Play,
    Cleared,
    Pack,
    Apply,
    Shop,
    Alley,
    End,
    Build,
    Settings,
    Collection,
    Howto,
    Credits,
    History,
    Stats  // the last: a new screen's id goes before it, or the table's check names the new last
};
// Its text in the table ("menu", "select", "play", ...).
std::string_view text(ScreenId id);
// The screen that shows a phase of the run (choosing a Point, playing, the shop, ...) when nothing puts
// another one before it; none for a phase no screen names.
std::optional<ScreenId> screen_for_phase(tumbra::Phase phase);
// The screen a view shows; none for the game, whose screen follows the run.
std::optional<ScreenId> screen_for_view(View v);
// How many screens the table holds.
int screen_count();

class Screen {
  public:
    explicit Screen(Main& m);
    virtual ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Builds the screen into `area` (the screen area, emptied).
    virtual void build(ui::Control* area) = 0;
    // Called before the build when the player comes to this screen from another one: the place
    // to forget choices that belong to the last visit.
    virtual void entered() {}
    // The open sub-state ("+play" for a dialog, ...), so the layout check compares a build only
    // with a build of the same screen in the same state.
    virtual std::string substate() const { return ""; }
    // The back button: closes what the screen has open and answers true, or answers false and
    // leaves the way back to Main.
    virtual bool back_pressed() { return false; }
    // A key of the game's: does what the screen's taps do and answers true, or answers false and
    // leaves the key to Main.
    virtual bool key(platform::Key) { return false; }

  protected:
    // The run in progress; game screens are built only while there is one.
    const tumbra::Run& run() const;

    Main& main;
    Kit& kit;
};

// The screen for an id (screen_table.cpp).
std::unique_ptr<Screen> make_screen(ScreenId id, Main& m);

}  // namespace screens
