#pragma once
// Kit: the building blocks every screen is made of (labels, buttons, panels, pages, icons, the
// money label and the charm strip). Each adds its control to `parent` and returns it, so a
// screen reads as a list of what it shows.
//   auto* page = kit._framed_page();
//   kit._label(page, "NEW RUN", T_H, GOLD);
//   kit._button(page, "LET'S PLAY", "gold", [this] { ... });
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screens/kit/charm_strip.hpp"
#include "screens/kit/kit_style.hpp"
#include "ui/button.hpp"
#include "ui/containers.hpp"
#include "ui/label.hpp"

namespace gfx {
class Texture;
}
namespace tumbra {
struct Die;
}

namespace screens {

class KitHost;

// The number on face f of a die, or the number, a slash and what it can count as for a split face.
std::string _face_text(const tumbra::Die& die, int f);

class Kit {
  public:
    explicit Kit(KitHost& main) : main_(main) {}
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;

    // Text (kit_text.cpp).
    ui::Label* _label(ui::Control* parent, std::string text, float size = T_B, Color color = TEXT,
                      ui::Align align = ui::Align::Begin);
    ui::Label* _wrap(ui::Control* parent, std::string text, float size = T_B, Color color = MUTED,
                     ui::Align align = ui::Align::Begin);
    ui::Label* _fixed_lines(ui::Control* parent, std::string text, int lines);
    // Keeps a label as wide as the widest of these texts whatever it shows, so that what stands
    // beside it stays put when a number or a badge changes.
    static void _reserve_width(ui::Label* label, std::initializer_list<std::string_view> widest);
    std::string _ante_label() const;
    // A "brass" header with the Night and the title at the left and the cash at the right.
    void _header(const std::string& title, ui::Control* parent);
    // Lets a row's title give way: one size smaller when the row is too wide, then an ellipsis,
    // and the free width of the row.
    void _fit_title(ui::HBox* row, ui::Label* title);
    // The second half of that alone: the title keeps its size and is cut with an ellipsis only
    // when the rest of the row leaves it too little room.
    void _title_gives_way(ui::HBox* row, ui::Label* title);
    void _divider(ui::Control* parent, const std::string& title);

    // Frames, buttons, stacks and pages (kit_frames.cpp).
    ui::Panel* _panel(ui::Control* parent, std::string_view kind = "panel");
    // Sets a panel's top and bottom insets (a low row, or a short phone's packed page).
    static void _pack(ui::Panel* panel, float inset);
    // The same for every look of a button.
    static void _pack(ui::Button* button, float inset);
    ui::Control* _ring(ui::Control* over, Color color, float width, float grow);
    ui::Button* _button(ui::Control* parent, std::string text, std::string_view kind,
                        std::function<void()> action, float size = T_B);
    // A button that takes an equal share of its row and shrinks its text to fit it.
    ui::Button* _share_button(ui::Control* parent, std::string text, std::string_view kind,
                              std::function<void()> action, float size = T_B);
    // A press handler that does nothing while a score is replayed or a card flies: the one
    // place the screens' choices wait for the moment to pass (the session refuses actions then
    // anyway). `b->on_pressed = kit.when_free([this] { _tap_ticket(k); });`
    template <class F>
    auto when_free(F f) {
        return [this, f = std::move(f)](auto&&... args) {
            if (!ready()) return;
            f(std::forward<decltype(args)>(args)...);
        };
    }
    bool ready() const;  // no score replayed, no card flying
    // Gives a button the look of a kind (its disabled look is "off").
    static void style_button(ui::Button* b, std::string_view kind);
    // "Chips × Mult = Score" with Chips and Mult on their tokens, as the score pad shows them;
    // `ink` for the signs and "Score".
    ui::HBox* _chips_times_mult(ui::Control* parent, Color ink);
    ui::VBox* _vbox(ui::Control* parent, float spacing = 6);
    ui::HBox* _hbox(ui::Control* parent, float spacing = 6);
    ui::Control* _spacer(ui::Control* parent);
    ui::Control* _vspacer(ui::Control* parent);
    ui::Control* _grow(ui::Control* parent, float min_height = 4, float ratio = 1.0f);
    static void _ignore_mouse(ui::Control* c);
    // Pages fill the screen area inside the margins and the safe insets.
    ui::VBox* _page(float spacing = 6);
    ui::VBox* _framed_page();
    // Narrows the page built last to at most `max_width`, centred in the column (a tablet's
    // column is wider than a phone).
    void _narrow(float max_width);
    // The height the page built last leaves over inside its margins, as it stands now, less a
    // little slack (0 when its content already needs all of it): what a screen may give to its
    // blocks.
    float _spare_height(ui::Control* page);
    // on_bare_release: a release on the page itself, on nothing that acts (the shop puts down the
    // offer it shows).
    ui::VBox* _scroll_page(std::function<void()> on_bare_release = {});
    // A page of these blocks, fixed; or, where they need more height than the window has (a large
    // text size on a short phone), the same blocks on a page that scrolls.
    void _fitting_page(float spacing, const std::function<void(ui::VBox*)>& blocks);
    // A header fixed above the last scroll page: the title at display size and, at the right, the
    // button that `make` adds to the row; the title gives way when the row is too wide.
    ui::HBox* _fixed_header(const std::string& title, const std::function<ui::Button*(ui::HBox*)>& make);
    // The page around the last scroll page, for a fixed header or footer outside the scrolling.
    ui::VBox* footer_parent() const { return footer_parent_; }

    // Images and icons, each with a drawn fallback (kit_icons.cpp). None (nothing added) when
    // the image is absent.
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

    // Tiles (kit_tiles.cpp).
    // A dark tile with a small caption over a large figure, and an optional gold line below.
    ui::Panel* _stat_tile(ui::Control* parent, const std::string& caption, const std::string& value,
                          const std::string& below = "");
    // Face f of a die as a 30 x 28 tile in its upgrade's colours: "★" for a Wild Face, else its
    // number ("3/6" for a split face that can count as 6).
    ui::Control* _face_tile(ui::Control* parent, const tumbra::Die& die, int f);
    // The run's seed code as a small button that copies it (nothing for the tutorial, or a seed
    // too large for a code); a run dealt from a code says so.
    void _seed_line(ui::Control* parent);
    // A button showing the icon "ui/icons/<icon>.png" (or the glyph without it, if any) before
    // its text.
    ui::Button* _icon_button(ui::Control* parent, const std::string& text, const std::string& icon,
                             const std::string& glyph, std::string_view kind, std::function<void()> action,
                             float size = T_B);

    // Motion (kit_motion.cpp).
    // The cash of the run; it counts from the amount it showed last when that changed.
    ui::Label* _money_label(ui::Control* parent, float size);
    // The same, right-aligned in room for any amount (WIDEST_MONEY), so that a header does not
    // move as the cash counts.
    ui::Label* _money_slot(ui::Control* parent, float size);
    // Blocks grow in one after another, on a screen's first build only.
    void _stagger_in(const std::vector<ui::Control*>& controls, float gap = 0.04f);
    void _breathe(ui::Control* c, float amount = 0.12f);

    // The charm strip of the current run, with the selected charm's pop-over (charm_strip.cpp).
    ui::Control* _relic_strip(ui::Control* parent, const CharmStripOptions& options);

  private:
    ui::Control* relic_cell(ui::Control* row, int slot, const CharmStripOptions& options);
    void relic_popover(int slot, const CharmStripOptions& options);
    ui::Button* setup_button(ui::Button* b, std::string_view kind, std::function<void()> action, float size);

    KitHost& main_;
    ui::VBox* footer_parent_ = nullptr;
    ui::MarginBox* page_margin_ = nullptr;
    std::int64_t _money_last = -1;
};

}  // namespace screens
