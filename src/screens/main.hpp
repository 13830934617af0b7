#pragma once
// Main: the root of the game's window and its only screen controller. It owns the run in
// progress, the current view and every choice made on screen but not yet committed, and after
// every action it throws the screen away and builds it again from the run state and the profile.
//   screens::Main game(ui, platform, meta, sound);
//   game.start();                      // layers, then the title menu
//   game.act([&] { return game.run->collect(); });   // the one path of an action
// The building blocks of the screens (labels, buttons, panels, pages, icons) are members too, so
// each screen reads as a list of what it shows.
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/platform.hpp"
#include "rules/run.hpp"
#include "screens/kit_style.hpp"
#include "screens/layout_checks.hpp"
#include "ui/button.hpp"
#include "ui/containers.hpp"
#include "ui/label.hpp"
#include "ui/scroll_container.hpp"
#include "ui/ui.hpp"

namespace tumbra {
class Meta;
}

namespace screens {

class Sound;

// The window's overlay layers above the screen area (layer 0).
inline constexpr int MOMENTS_LAYER = 1;  // slams, flying chips, bursts
inline constexpr int FINISHING_LAYER = 5;
inline constexpr int COACH_LAYER = 8;
inline constexpr int INFO_LAYER = 9;
inline constexpr int TOAST_LAYER = 10;

class Main {
  public:
    Main(ui::Ui& ui, platform::Platform& platform, tumbra::Meta& meta, Sound& sound);
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // Start-up: the default text style, the audio buses, the layers, then the first screen.
    void start();
    // Rebuilds the current screen from the run state and the profile.
    void refresh();
    // The one path of an action that changes the run: ignored while busy; otherwise the
    // operation, a rebuild, and the operation's text (if it gave one) as a toast.
    template <class F>
    void act(F&& f) {
        if (busy) return;
        if constexpr (std::is_convertible_v<std::invoke_result_t<F>, std::string>) {
            std::string msg = f();
            refresh();
            toast(msg);
        } else {
            f();
            refresh();
        }
    }
    void toast(const std::string& msg);
    // The finishing overlay follows the "retro" setting (at start-up and when it is toggled).
    void apply_retro();

    // The long-press info pop-up.
    using Extra = std::function<void(ui::Control* parent)>;
    void _hold_info(ui::Control* c, std::string title, std::string body, Extra extra = {});
    void _show_info(const std::string& title, const std::string& body, gfx::Rect near,
                    const Extra& extra = {});
    void _hide_info();
    bool info_open() const;
    // The pop-up for die i (from 0), near its tap target; the dice table opens it on a long press.
    void _die_info(int i);

    struct Insets {
        float top = 0, bottom = 0;
    };
    Insets _safe_insets() const;
    bool _short() const;

    // "menu", "game:select", "settings", ...
    std::string screen_key() const;
    // The screen the table picks for the current view, run and phase ("menu", "select",
    // "play", "cleared", "pack", "apply", "shop", "alley", "end", "build", "settings",
    // "collection", "howto").
    std::string screen_name() const;

    // Coach hooks: the tutorial coach reads the marked targets (a later piece of the game).
    void _mark(const std::string& name, ui::Control* c);
    ui::Control* marked(const std::string& name) const;
    void _tut(const std::string& kind, const std::string& arg = "");

    // Feedback that moves the screen.
    void shake(float strength = 3.0f, float duration = 0.25f);
    void burst(glm::vec2 point, Color color, int count = 18, const std::string& image = "spark");

    // --- state
    std::unique_ptr<tumbra::Run> run;
    std::string view = "menu";
    std::string selected;
    int sel_relic = -1;
    int trick_sel = -1;
    int trick_first = -1;
    bool busy = false;
    std::string just_filled;
    std::string pick_set = "standard";
    int pick_level = 1;
    std::string pick_table = "standard";
    bool play_dialog = false;
    bool table_dialog = false;
    std::string settings_back = "menu";
    std::string howto_back = "menu";
    bool apply_hidden = false;
    std::vector<std::string> last_unlocked;
    std::map<std::string, float> scroll_memory;
    ui::ScrollContainer* active_scroll = nullptr;
    // Per build: the tap targets of the dice, in die order.
    std::vector<ui::Control*> dice_nodes;

    ui::Ui& ui() { return ui_; }
    Sound& sound() { return sound_; }
    tumbra::Meta& meta() { return meta_; }
    platform::Platform& platform() { return platform_; }
    ui::Control* screen_area() const { return screen_area_; }
    // The "screen" shader's material of the finishing overlay.
    const gfx::Material& finishing_material() const;
    const LayoutChecks& layout_checks() const { return checks_; }
    int saves() const { return saves_; }

    // --- the widget kit (kit_*.cpp); each adds its control to `parent` and returns it
    ui::Label* _label(ui::Control* parent, std::string text, float size = T_B, Color color = TEXT,
                      ui::Align align = ui::Align::Begin);
    ui::Label* _wrap(ui::Control* parent, std::string text, float size = T_B, Color color = MUTED,
                     ui::Align align = ui::Align::Begin);
    ui::Label* _fixed_lines(ui::Control* parent, std::string text, int lines);
    std::string _ante_label() const;
    ui::Panel* _panel(ui::Control* parent, std::string_view kind = "panel");
    ui::Control* _ring(ui::Control* over, Color color, float width, float grow);
    ui::Button* _button(ui::Control* parent, std::string text, std::string_view kind,
                        std::function<void()> action, float size = T_B);
    // A button that takes an equal share of its row and shrinks its text to fit it.
    ui::Button* _share_button(ui::Control* parent, std::string text, std::string_view kind,
                              std::function<void()> action, float size = T_B);
    // Gives a button the look of a kind (its disabled look is "off").
    static void style_button(ui::Button* b, std::string_view kind);
    ui::VBox* _vbox(ui::Control* parent, float spacing = 6);
    ui::HBox* _hbox(ui::Control* parent, float spacing = 6);
    ui::Control* _spacer(ui::Control* parent);
    ui::Control* _vspacer(ui::Control* parent);
    ui::Control* _grow(ui::Control* parent, float min_height = 4, float ratio = 1.0f);
    void _divider(ui::Control* parent, const std::string& title);
    static void _ignore_mouse(ui::Control* c);
    ui::VBox* _page(float spacing = 6);
    ui::VBox* _framed_page();
    ui::VBox* _scroll_page();
    // The page around the last scroll page, for a fixed header or footer outside the scrolling.
    ui::VBox* footer_parent() const { return footer_parent_; }
    // A "brass" header with the Night and the title at the left and the cash at the right.
    void _header(const std::string& title, ui::Control* parent);
    // Lets a row's title give way: one size smaller when the row is too wide, then an ellipsis,
    // and the free width of the row.
    void _fit_title(ui::HBox* row, ui::Label* title);
    // Images: none (nothing added) when the image is absent.
    ui::Control* _tex_rect(ui::Control* parent, const std::string& path, float scale = 1);
    // The image drawn through the foil shader.
    ui::Control* _foil_image(ui::Control* parent, const std::string& path, glm::vec3 tint, float strength,
                             float offset = 0);
    // The image shown `width` wide, in proportion.
    ui::Control* _pic(ui::Control* parent, const std::string& path, float width);
    float _device_scale() const;
    ui::Control* _art(ui::Control* parent, const std::string& path, float base);
    std::shared_ptr<gfx::Texture> _icon_tex(const std::string& name);
    ui::Control* _relic_icon(ui::Control* parent, std::string_view id, float scale = 1.0f);
    ui::Control* _boss_icon(ui::Control* parent, std::string_view id, float scale = 1.0f);
    ui::Control* _trick_icon(ui::Control* parent, std::string_view id, float size = 40);
    ui::Control* _mini_die(ui::Control* parent, int value, std::string mod = "");
    ui::Label* _money_label(ui::Control* parent, float size);
    void _stagger_in(const std::vector<ui::Control*>& controls, float gap = 0.04f);
    void _breathe(ui::Control* c, float amount = 0.12f);
    bool fresh_screen() const { return _fresh_screen; }
    // The charm strip of the current run.
    void _charm_strip(ui::Control* parent);

  private:
    void build_layers();
    ui::Button* setup_button(ui::Button* b, std::string_view kind, std::function<void()> action, float size);
    void watch_width();
    void build_screen(const std::string& name);
    void _placeholder(const std::string& title, const std::string& back_text, std::function<void()> back);
    void _dust(ui::Control* parent);

    // The title menu and its dialogs (menu_screen.cpp, menu_dialogs.cpp).
    void _menu();
    void _logo(ui::Control* parent);
    ui::Button* _choice_card(ui::Control* parent, const std::string& title, const std::string& subtitle,
                             bool picked, bool available, const std::function<void(ui::Control*)>& icon,
                             std::function<void()> action);
    ui::Panel* _dialog_panel();
    void _table_dialog();
    void _play_dialog(const tumbra::Run& saved);
    void _lets_play(const tumbra::Run* saved);
    void _resume();
    void _start_new(bool saved_exists);
    void _start_tutorial();

    // The Night overview (night_screen.cpp, night_blocks.cpp).
    void _select();
    void _night_header(ui::Control* page);
    void _card_strip(ui::Control* page);
    ui::Control* _played_row(ui::Control* page, int b);
    ui::Control* _later_row(ui::Control* page, int b);
    ui::Control* _point_card(ui::Control* page, int b);
    ui::Control* _boss_card(ui::Control* page);
    void _tags_waiting(ui::Control* page);
    void _play_blind();
    // Display size for a Point's title when it fits beside an item that wide, else heading size.
    float title_size(const std::string& title, float beside) const;

    ui::Ui& ui_;
    platform::Platform& platform_;
    tumbra::Meta& meta_;
    Sound& sound_;

    ui::Control* screen_area_ = nullptr;
    ui::Control* moments_ = nullptr;
    ui::VBox* footer_parent_ = nullptr;
    ui::Control* finishing_ = nullptr;
    ui::Control* info_layer_ = nullptr;
    ui::Panel* toast_ = nullptr;
    ui::Label* toast_text_ = nullptr;
    std::shared_ptr<ui::Tween> toast_tween_;
    std::shared_ptr<ui::Tween> shake_tween_;
    std::weak_ptr<ui::Control> info_;
    std::unique_ptr<tumbra::Run> saved_;  // the run on disk, read when the menu is built
    std::map<std::string, std::weak_ptr<ui::Control>> marks_;
    std::string _last_screen;
    std::string _last_dialog;  // the dialog open at the last build; it grows in only when it opens
    bool _fresh_screen = false;
    std::int64_t _money_last = -1;
    int saves_ = 0;
    LayoutChecks checks_;
    std::minstd_rand cosmetic_{20261230};  // shake and bursts; never the rules' generator
};

}  // namespace screens
