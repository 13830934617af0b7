#pragma once
// Main: the root of the game's window and its only screen controller. It holds the game's
// session (the run in play, changed only by actions) and the view, and after every action it
// throws the screen away and builds it again from the run state and the profile, through the
// screen the table picks (screen_table.cpp). It also carries what every screen shares: the
// toast, the long-press info pop-up, the layers, the coach's targets and the widget kit.
//   screens::Main game(ui, platform, meta, sound);
//   game.start();                                            // layers, then the title menu
//   game.act(session::Collect{});                            // the action, a rebuild, its toast
//   game.go(screens::View::Settings, screens::View::Build);  // BACK returns to the build
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/platform.hpp"
#include "rules/run.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/kit_host.hpp"
#include "screens/layout_checks.hpp"
#include "screens/screen.hpp"
#include "session/session.hpp"
#include "ui/button.hpp"
#include "ui/containers.hpp"
#include "ui/label.hpp"
#include "ui/scroll_container.hpp"
#include "ui/ui.hpp"

namespace tumbra {
class Meta;
}
namespace session {
class Sound;
}

namespace screens {

using session::Sound;
class Coach;

// The window's overlay layers above the screen area (layer 0).
inline constexpr int MOMENTS_LAYER = 1;  // slams, flying chips, bursts
inline constexpr int FINISHING_LAYER = 5;
inline constexpr int COACH_LAYER = 8;
inline constexpr int INFO_LAYER = 9;
inline constexpr int TOAST_LAYER = 10;

class Main final : public KitHost {
  public:
    Main(ui::Ui& ui, platform::Platform& platform, tumbra::Meta& meta, Sound& sound);
    ~Main() override;
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // Start-up: the default text style, the audio buses, the layers, then the first screen.
    void start();
    // Rebuilds the current screen from the run state and the profile, and saves the run.
    void refresh() override;
    // Writes the run in play to run.json when it changed (never the tutorial's, nor from the
    // menu and the other views). Every rebuild does it; a score whose slam holds the rebuild
    // back has the session do it at once, so that closing the game during the slam loses nothing.
    void save_run();
    // An action with its rebuild and toast: ignored while busy; otherwise the session takes it
    // (or the rules refuse it), the screen is built again and the outcome's text shows.
    session::Outcome act(const session::Action& action) override;
    // Shows the text briefly over the screen; a save warning that is due rides along with it.
    void toast(const std::string& msg) override;
    void hold_toasts_until(double time) override;
    void remember_toast(const std::string& text);
    // Told once when saving starts failing, and again only after saves have worked in between.
    static constexpr std::string_view CANT_SAVE =
        "Can't save: the disk is full or not writable — your progress may be lost";
    // The finishing overlay follows the "retro" setting (at start-up and when it is toggled).
    // While set, the next press anywhere calls it instead of reaching a control: the score
    // replay's skip.
    std::function<void()> skip_tap;
    void apply_retro();
    // The game speed and reduced motion, from the settings (at every rebuild).
    void apply_motion();

    // The long-press info pop-up.
    void _hold_info(ui::Control* c, std::string title, std::string body, Extra extra = {}) override;
    void _show_info(const std::string& title, const std::string& body, gfx::Rect near,
                    const Extra& extra = {});
    void _hide_info();
    bool info_open() const;
    // The pop-up for die i (from 0), near its tap target; the dice table opens it on a long press.
    void _die_info(int i);

    Insets _safe_insets() const override;
    bool _short() const;

    // "menu", "game:select", "settings", ...: a new key is a new screen.
    std::string screen_key() const override;
    // The screen the table picks for the current view, run and phase.
    ScreenId screen_id() const;
    // Its text ("menu", "select", "play", ...).
    std::string screen_name() const { return std::string(text(screen_id())); }

    // Coach hooks: every screen marks the controls the coach may point at (emptied at every
    // rebuild) and reports the player's actions; the reports go nowhere until there is a coach.
    void _mark(const std::string& name, ui::Control* c) override;
    ui::Control* marked(const std::string& name) const;
    void _tut(const std::string& kind, const std::string& arg = "");
    // The tutorial coach (main_coach.cpp): shows or refreshes its overlay at the end of every
    // rebuild's frame, may swallow a press before anything else sees it, holds back for a
    // moment, and ends the tutorial.
    void _coach_update();
    bool _tut_blocks(glm::vec2 pos) const;
    void _coach_pause(float seconds);
    void _end_tutorial(bool finished);
    Coach& coach() { return *coach_; }

    // Feedback that moves the screen.
    void shake(float strength = 3.0f, float duration = 0.25f) override;
    void burst(glm::vec2 point, Color color, int count = 18, const std::string& image = "spark") override;

    // --- state shared by the screens
    // The game below the screens; the run in play, read only.
    session::Session& session() { return session_; }
    const session::Session& session() const { return session_; }
    const tumbra::Run* run() const override { return session_.run(); }
    // Set while a score is replayed and scored: every action is ignored.
    bool busy() const override { return session_.busy(); }
    // The face application screen is put aside (the shop or the Back Alley shows instead).
    bool apply_hidden = false;
    // The last toasts shown, newest first, with the time of day each showed ("21:07").
    struct RecentToast {
        std::string when, text;
    };
    static constexpr std::size_t RECENT_TOASTS = 20;
    std::deque<RecentToast> recent_toasts;

    // --- navigation
    View view() const { return view_; }
    // Goes to a view and rebuilds; `back` is where that view's BACK returns to.
    void go(View v, View back = View::Menu);
    // Returns from the current view to where it was entered from.
    void go_back();
    // The phone's back button (Escape on a desktop): closes a pop-up or a dialog first, then
    // leaves a view that has a way back; nothing during a replay, in the tutorial or on a game
    // screen.
    void back();
    // A key of the game's (a controller's buttons come as keys too): it does what a tap does, on
    // the current screen first, then on the screen's roll, build and how-to buttons.
    void key(platform::Key k);
    // Some key has been pressed since the game started: the how-to then shows the keys, and the
    // play screen its box cursor.
    bool keys_used() const { return keys_used_; }
    // Whether a tap at that window point would reach the control: shown, not held back by the
    // tutorial's coach, and not under a dialog or a pop-up.
    bool reachable(ui::Control* c, glm::vec2 at);
    // A key's tap on a button, through its own handlers; false where a tap could not reach it.
    bool press(ui::Control* c);
    // Puts the tutorial run in play (the saved run stays as it is on disk).
    void start_tutorial();
    // Where BACK of a view returns to ("menu" unless it was entered from elsewhere).
    View back_of(View v) const;
    // Sets the view without rebuilding (tests and the start of a game set up several things).
    void set_view(View v) { view_ = v; }

    ui::Ui& ui() override { return ui_; }
    Kit& kit() override { return *kit_; }
    Sound& sound() override { return sound_; }
    const tumbra::Meta& meta() const override { return meta_; }
    platform::Platform& platform() override { return platform_; }
    ui::Control* screen_area() const override { return screen_area_; }
    // Where the screens are laid out, in units: the whole window, or a centred portrait column
    // of a wide one (the background fills the rest).
    gfx::Rect column() const override;
    // The layer of full-screen moments above the screen area (slams, flying chips, bursts).
    ui::Control* moments() const override { return moments_; }
    // The "screen" shader's material of the finishing overlay.
    const gfx::Material& finishing_material() const;
    const LayoutChecks& layout_checks() const { return checks_; }
    int saves() const { return session_.saves(); }
    // The build under way is the first of a new screen key: entrance animations run only then.
    bool fresh_screen() const override { return _fresh_screen; }
    // The screen object for an id, made on first use.
    Screen& screen(ScreenId id);
    template <class T>
    T& screen_as(ScreenId id) {
        return static_cast<T&>(screen(id));
    }

  private:
    void build_layers();
    // The screen area and the toast follow the column of the window as it is now.
    void place_column();
    // The two layout checks of a page just built: sideways shifts and width, once laid out,
    // and width again when its entrance has settled.
    void check_layout(const std::string& sub, ui::Control* page);
    void _dust(ui::Control* parent);

    ui::Ui& ui_;
    platform::Platform& platform_;
    tumbra::Meta& meta_;
    Sound& sound_;
    session::Session session_;

    ui::Control* screen_area_ = nullptr;
    ui::Control* moments_ = nullptr;
    ui::Control* finishing_ = nullptr;
    ui::Control* info_layer_ = nullptr;
    ui::Panel* toast_ = nullptr;
    ui::Label* toast_text_ = nullptr;
    std::shared_ptr<ui::Tween> toast_tween_;
    double toasts_held_until_ = 0;
    std::shared_ptr<ui::Tween> shake_tween_;
    ui::Control* dust_ = nullptr;
    std::weak_ptr<ui::Control> info_;
    std::map<std::string, std::weak_ptr<ui::Control>> marks_;
    std::string _last_screen;
    bool _fresh_screen = false;
    View view_ = View::Menu;
    std::map<View, View> back_;
    std::unique_ptr<Kit> kit_;
    std::unique_ptr<Coach> coach_;
    std::vector<std::unique_ptr<Screen>> screens_;
    ScreenId last_id_ = ScreenId::Menu;
    bool save_warning_due_ = false;
    bool keys_used_ = false;
    LayoutChecks checks_;
    std::minstd_rand cosmetic_{20261230};  // shake and bursts; never the rules' generator
};

}  // namespace screens
