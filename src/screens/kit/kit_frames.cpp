// Frames, buttons, stacks and pages of the widget kit.
#include <algorithm>
#include <cmath>

#include "platform/platform.hpp"
#include "rules/run.hpp"
#include "screens/kit/fit_text.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/kit_host.hpp"
#include "screens/kit/scroll_shades.hpp"
#include "session/sound.hpp"
#include "ui/scroll_container.hpp"
#include "ui/ui.hpp"
#include "ui/widgets.hpp"

namespace screens {
namespace {

// An outline laid over the whole parent, edges moved in by `grow` (out when negative).
class Ring : public ui::Control {
  public:
    // Ignores the pointer, so a ring laid over a control does not take its presses.
    Ring(Color c, float w, float g) : color(c), width(w), grow(g) { mouse_filter = ui::MouseFilter::Ignore; }
    Color color;
    float width, grow;
    // With grow -2 over a 40 x 40 icon, the frame starts 2 outside the corner and measures 44 x
    // 44.
    void draw(gfx::DrawList& list, const gfx::Rect& r) override {
        list.frame_rect({r.pos + glm::vec2(grow), r.size - glm::vec2(2 * grow)}, gfx::TRANSPARENT, color,
                        width, 4);
    }
};

// A button that shares a row: it asks for no width of its own text, and steps its text size
// down when the width it is given is too narrow for it.
class SharingButton : public ui::Button {
  public:
    SharingButton(std::string text, float size) : ui::Button(std::move(text), size), base_(size) {}
    // Reports only the style's insets as width, so long words cannot claim more of the row than
    // short ones. The height stays that of the text.
    glm::vec2 content_min_size() override {
        const glm::vec2 m = ui::Button::content_min_size();
        return {current_style().min_size().x, m.y};
    }

  protected:
    // Starts from the base size at each change of width, not from the size fitted last, so the
    // text grows back when the button gets wider. The size is set only when it differs, so an
    // unchanged fit causes no further work.
    void size_changed() override {
        auto f = font_for(base_);
        if (!f || text().empty()) return;
        const float room = size().x - current_style().min_size().x;
        // Whole steps down until the words fit, never drawn below the smallest text.
        float fitted = base_;
        while (fitted > smallest_fit() && f->measure(text(), ui::shown_size(fitted)) > room) fitted -= 1;
        if (fitted != given_font_size()) set_font_size(fitted);
    }

  private:
    float base_;
};

// The scrolling view of a page; a release that nothing inside took reaches it.
class PageScroll : public ui::ScrollContainer {
  public:
    explicit PageScroll(std::function<void()> on_release)
        : ui::ScrollContainer(true, false), on_release_(std::move(on_release)) {}
    // Presses and moves go on to the scroll container, as do releases when the page was given no
    // callback.
    bool gui_input(const ui::PointerEvent& e) override {
        if (e.kind == ui::PointerKind::Up && on_release_) {
            on_release_();
            return true;
        }
        return ui::ScrollContainer::gui_input(e);
    }

  private:
    std::function<void()> on_release_;
};

}  // namespace

// The view must exist when the shades are made. Later it may go first, so top() and bottom() check
// the weak handle before they touch the raw pointer.
ScrollShades::ScrollShades(ui::ScrollContainer* view) : view_(view), weak_(view->weak()) {
    mouse_filter = ui::MouseFilter::Ignore;
}

bool ScrollShades::top() const {
    return !weak_.expired() && view_->scroll_v() > 2;
}

// The 2 units of slack keep a shade from lingering at the very end: with 100 to scroll, it shows
// up to 98. Content that fits has no room to scroll and gets no shade.
bool ScrollShades::bottom() const {
    if (weak_.expired()) return false;
    const float room = view_->scroll_room().y;
    return room > 2 && view_->scroll_v() < room - 2;
}

// Both ends of the gradient share one colour and differ only in alpha, so the shade fades out
// without changing its tint.
void ScrollShades::draw(gfx::DrawList& list, const gfx::Rect& r) {
    const Color edge{0.02f, 0.06f, 0.04f, 0.85f}, clear{0.02f, 0.06f, 0.04f, 0};
    if (top()) list.vertical_gradient({r.pos, {r.size.x, 22}}, edge, clear);
    if (bottom()) list.vertical_gradient({{r.pos.x, r.pos.y + r.size.y - 22}, {r.size.x, 22}}, clear, edge);
}

// Pass lets pointer events travel on to the parents, which a scrolling page needs in order to be
// dragged by its panels.
ui::Panel* Kit::_panel(ui::Control* parent, std::string_view kind) {
    auto* p = parent->add<ui::Panel>(panel_style(kind));
    p->mouse_filter = ui::MouseFilter::Pass;
    return p;
}

// In the content insets y is the top and w the bottom; the sides stay as they are.
void Kit::_pack(ui::Panel* panel, float inset) {
    auto style = panel->style();
    style.content.y = style.content.w = inset;
    panel->set_style(style);
}

void Kit::_pack(ui::Button* button, float inset) {
    for (auto& style : button->styles) style.content.y = style.content.w = inset;
}

ui::Control* Kit::_ring(ui::Control* over, Color color, float width, float grow) {
    auto* r = over->add<Ring>(color, width, grow);
    r->set_full_rect();
    return r;
}

// Both lists run in the order normal, hover, pressed, disabled. The text keeps one colour until
// the button is disabled.
void Kit::style_button(ui::Button* b, std::string_view kind) {
    b->set_styles(_btn_box(kind), _btn_box(kind, "hover"), _btn_box(kind, "pressed"), _btn_box("off"));
    const Color t = BTN(kind).text;
    b->font_colors = {t, t, t, BTN("off").text};
}

bool Kit::ready() const {
    return !main_.busy();
}

ui::Button* Kit::_button(ui::Control* parent, std::string text, std::string_view kind,
                         std::function<void()> action, float size) {
    return setup_button(parent->add<ui::Button>(std::move(text), size), kind, std::move(action), size);
}

ui::Button* Kit::_share_button(ui::Control* parent, std::string text, std::string_view kind,
                               std::function<void()> action, float size) {
    auto* b = setup_button(parent->add<SharingButton>(std::move(text), size), kind, std::move(action), size);
    b->size_flags_h = ui::EXPAND_FILL;
    return b;
}

// Shared by both kinds of button. It sets on_down, on_up and on_pressed, so a caller that assigns
// one of these afterwards replaces the press motion, or the click sound and the action.
ui::Button* Kit::setup_button(ui::Button* b, std::string_view kind, std::function<void()> action,
                              float size) {
    b->set_font(font_for(size));
    style_button(b, kind);
    b->pivot_at_center = true;
    b->on_down = [this, b] {
        main_.ui().tween(b)->property(ui::props::scale(b), glm::vec2(0.95f, 0.93f), 0.05f);
    };
    // The Back curve overshoots full size a little before settling, which gives the release its
    // spring.
    b->on_up = [this, b] {
        main_.ui()
            .tween(b)
            ->property(ui::props::scale(b), glm::vec2(1.0f), 0.18f)
            .trans(ui::Trans::Back)
            .ease(ui::Ease::Out);
    };
    // The click sounds before the action runs, and also when the button has no action.
    b->on_pressed = [this, action = std::move(action)] {
        main_.sound().sfx("click", 1.0f, -6.0f);
        if (action) action();
    };
    return b;
}

ui::VBox* Kit::_vbox(ui::Control* parent, float spacing) {
    auto* b = parent->add<ui::VBox>(spacing);
    b->mouse_filter = ui::MouseFilter::Pass;
    return b;
}

ui::HBox* Kit::_hbox(ui::Control* parent, float spacing) {
    auto* b = parent->add<ui::HBox>(spacing);
    b->mouse_filter = ui::MouseFilter::Pass;
    return b;
}

ui::Control* Kit::_spacer(ui::Control* parent) {
    auto* s = parent->add<ui::Spacer>(ui::EXPAND_FILL, ui::FILL);
    s->mouse_filter = ui::MouseFilter::Ignore;
    return s;
}

ui::Control* Kit::_vspacer(ui::Control* parent) {
    auto* s = parent->add<ui::Spacer>(ui::FILL, ui::EXPAND_FILL);
    s->mouse_filter = ui::MouseFilter::Ignore;
    return s;
}

ui::Control* Kit::_grow(ui::Control* parent, float min_height, float ratio) {
    auto* s = parent->add<ui::Spacer>(ui::FILL, ui::EXPAND_FILL, ratio, glm::vec2(0, min_height));
    s->mouse_filter = ui::MouseFilter::Ignore;
    return s;
}

void Kit::_ignore_mouse(ui::Control* c) {
    c->ignore_mouse_recursive();
}

// The tokens are panels and the signs plain labels of another size, so each is centred vertically
// to line up in the row.
ui::HBox* Kit::_chips_times_mult(ui::Control* parent, Color ink) {
    auto* row = _hbox(parent, 4);
    row->set_alignment(ui::Align::Center);
    auto token = [&](const char* text, Figure figure) {
        auto* p = row->add<ui::Panel>(figure_box(figure, 1, 6, 6));
        p->size_flags_v = ui::SHRINK_CENTER;
        _label(p, text, T_B, figure_look(figure).text, ui::Align::Center);
    };
    auto sign = [&](const char* text) { _label(row, text, T_H, ink)->size_flags_v = ui::SHRINK_CENTER; };
    token("Chips", Figure::Chips);
    sign("×");
    token("Mult", Figure::Mult);
    sign("=");
    sign("Score");
    return row;
}

// Remembers its margin box, which _narrow and _spare_height work on; both therefore concern the
// page built last.
ui::VBox* Kit::_page(float spacing) {
    const auto in = main_._safe_insets();
    auto* margin = main_.screen_area()->add<ui::MarginBox>(M, M + in.top, M, M + in.bottom);
    margin->set_full_rect();
    margin->mouse_filter = ui::MouseFilter::Pass;
    page_margin_ = margin;
    return _vbox(margin, spacing);
}

// Widens only the side margins and keeps the top and bottom ones, which hold the safe insets. With
// a margin of 10, a column of 600 and a max_width of 400, each side becomes 10 + 90 = 100. A
// column already narrow enough keeps its plain margins.
void Kit::_narrow(float max_width) {
    if (!page_margin_) return;
    const float side = M + std::max(0.0f, (main_.column().size.x - 2 * M - max_width) / 2);
    const glm::vec4 m = page_margin_->margins();
    page_margin_->set_margins(side, m.y, side, m.w);
}

float Kit::_spare_height(ui::Control* page) {
    if (!page_margin_) return 0;
    // Wrapped texts know their height only once laid out at their width.
    main_.ui().layout_if_dirty();
    const glm::vec4 m = page_margin_->margins();
    const float room = main_.column().size.y - m.y - m.w;
    // Less a little, for a text that takes another line at a later rebuild (cash counting up).
    constexpr float SLACK = 24;
    // With room for 700, a page that needs 600 has 76 to spare, and one that needs 690 has 0.
    return std::max(0.0f, room - page->min_size().y - SLACK);
}

ui::VBox* Kit::_framed_page() {
    auto* page = _page(0);
    auto* panel = _panel(page, "brass");
    panel->size_flags_v = ui::EXPAND_FILL;
    return _vbox(panel, 0);
}

// The scroller and its shades sit in a plain control, because the page's VBox would stack them
// instead of laying one over the other. The shades are added last to be drawn on top. Returns the
// box inside the scroller, where the screen puts its blocks.
ui::VBox* Kit::_scroll_page(std::function<void()> on_bare_release) {
    auto* page = _page(6);
    auto* area = page->add<ui::Control>();
    area->size_flags_v = ui::EXPAND_FILL;
    area->clip_contents = true;
    area->mouse_filter = ui::MouseFilter::Pass;
    auto* scroller = area->add<PageScroll>(std::move(on_bare_release));
    scroller->set_full_rect();
    scroller->mouse_filter = ui::MouseFilter::Pass;
    auto* shades = area->add<ScrollShades>(scroller);
    shades->name = "scroll_shades";
    shades->set_full_rect();
    // Captured by value below, so a scroll is stored under the screen this page was built for,
    // even if the current screen has changed.
    const std::string key = main_.screen_key();
    scroller->on_scroll = [this, key](float y) { main_.scroll_memory[key] = y; };
    // A rebuild makes a new scroller that starts at the top; this puts it back where the player
    // had left it.
    if (auto it = main_.scroll_memory.find(key); it != main_.scroll_memory.end())
        scroller->set_scroll_v(it->second);
    main_.active_scroll = scroller;
    footer_parent_ = page;
    auto* content = _vbox(scroller, 8);
    content->size_flags_h = ui::EXPAND_FILL;
    content->name = "scroll_content";
    return content;
}

// The blocks may run twice, the first time on a page that is then thrown away. They must therefore
// bear repeating, and any control they remember has to be overwritten by the second run.
void Kit::_fitting_page(float spacing, const std::function<void(ui::VBox*)>& blocks) {
    blocks(_page(spacing));
    // Wrapped texts know their height only once laid out at their width.
    main_.ui().layout_if_dirty();
    // This is the margin box that _page just added. It is the last child only as long as the
    // blocks add nothing to the screen area themselves.
    ui::Control* whole = main_.screen_area()->children().back().get();
    // The half unit absorbs rounding in the layout, so a page that just fits is not turned into a
    // scrolling one.
    if (whole->min_size().y <= main_.column().size.y + 0.5f) return;
    main_.screen_area()->remove_child(whole);
    auto* page = _scroll_page();
    page->set_separation(spacing);
    blocks(page);
}

// Call it after _scroll_page, which sets footer_parent_. The row is added at the end and then
// moved to the front, above the scroll area. `make` must return a button, as its result is used
// unchecked, and the title is fitted last, when the row holds everything it must share its width
// with.
ui::HBox* Kit::_fixed_header(const std::string& title, const std::function<ui::Button*(ui::HBox*)>& make) {
    auto* row = _hbox(footer_parent_, 6);
    footer_parent_->move_child(row, 0);
    auto* name = _label(row, title, T_X, GOLD);
    _spacer(row);
    auto* b = make(row);
    b->size_flags_v = ui::SHRINK_CENTER;
    b->set_custom_min_size({72, 40});
    _fit_title(row, name);
    return row;
}

}  // namespace screens
