// Text blocks of the widget kit.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/platform.hpp"
#include "rules/data.hpp"
#include "rules/run.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/kit_host.hpp"
#include "screens/kit/number_text.hpp"
#include "ui/scroll_container.hpp"
#include "ui/ui.hpp"
#include "ui/widgets.hpp"

namespace screens {

// The base of the kit's text: _wrap, _money_label and the headers build on it. The font is picked
// from the size here once, so a later size change needs its own set_font. Text is centred
// vertically, and align only sets the horizontal side.
ui::Label* Kit::_label(ui::Control* parent, std::string text, float size, Color color, ui::Align align) {
    auto* l = parent->add<ui::Label>(std::move(text), size, color);
    l->set_font(font_for(size));
    l->set_align(align, ui::Align::Center);
    l->mouse_filter = ui::MouseFilter::Ignore;
    // Light text at heading size and above stands out from the felt with an outline and a shadow.
    if (size >= T_H && luminance(color) > 0.6f) {
        l->outline = size >= T_X ? 4 : 3;
        l->outline_color = hex(0x140c07);
        l->shadow_color = hex(0x000000, 0.55f);
        l->shadow_offset = {0, 2};
    }
    return l;
}

// The small minimum width of 30 lets the parent decide the width and the text break to fit,
// instead of a long line pushing the layout wider. The negative spacing draws the lines closer
// together.
ui::Label* Kit::_wrap(ui::Control* parent, std::string text, float size, Color color, ui::Align align) {
    auto* l = _label(parent, std::move(text), size, color, align);
    l->set_autowrap(true);
    l->set_line_spacing(size >= T_B ? -4.0f : -2.0f);
    l->set_custom_min_size({30, 0});
    l->size_flags_h = ui::EXPAND_FILL;
    return l;
}

ui::Label* Kit::_fixed_lines(ui::Control* parent, std::string text, int lines) {
    auto* l = _wrap(parent, std::move(text), T_B, TEXT, ui::Align::Center);
    l->set_max_lines(lines);
    // Always the height of all the lines, so the box never changes height with its text.
    const gfx::Font* f = l->font();
    // The 4 taken off is the line spacing _wrap sets for T_B, so the two must change together.
    // With a line height of 19, a step is 15 and three lines reserve 45.
    const float step = (f ? f->line_height(ui::shown_size(T_B)) : ui::shown_size(T_B) * 1.25f) - 4.0f;
    const float h = std::ceil(step * static_cast<float>(lines));
    l->set_custom_min_size({30, h});
    return l;
}

// Measures with the label's current font and size, so both must be set before the call; a later
// size change doesn't update the reserve. The widest text wins and the minimum height is kept.
// Without a font nothing is reserved.
void Kit::_reserve_width(ui::Label* label, std::initializer_list<std::string_view> widest) {
    const gfx::Font* f = label->font();
    if (!f) return;
    float w = 0;
    for (const auto text : widest) w = std::max(w, f->measure(text, label->font_size()));
    label->set_custom_min_size({w, label->custom_min_size().y});
}

// Without a run it reads as night 1. The final night still shows as a fraction, and ENDLESS starts
// with the one after it. The longest possible number leaves the text well inside the 64 bytes.
std::string Kit::_ante_label() const {
    const long long night = main_.run() ? static_cast<long long>(main_.run()->s.ante) : 1;
    char buf[64];
    if (night <= tumbra::Data::FINAL_ANTE)
        std::snprintf(buf, sizeof buf, "NIGHT %lld/%d", night, tumbra::Data::FINAL_ANTE);
    else
        std::snprintf(buf, sizeof buf, "NIGHT %lld · ENDLESS", night);
    return buf;
}

void Kit::_header(const std::string& title, ui::Control* parent) {
    auto* panel = _panel(parent, "brass");
    auto* row = _hbox(panel, 6);
    auto* left = _vbox(row, 0);
    _label(left, _ante_label(), T_S, MUTED);
    auto* name = _label(left, title, T_H, GOLD);
    _spacer(row);
    // The word over the amount, in room for any amount, so the title never moves with the cash.
    auto* cash = _vbox(row, 0);
    cash->size_flags_v = ui::SHRINK_CENTER;
    _label(cash, "CASH", T_B, MUTED, ui::Align::End);
    _reserve_width(
        _label(cash, money_text(main_.run() ? main_.run()->s.money : 0), T_H, GOLD, ui::Align::End),
        {WIDEST_MONEY});
    // Has to come last: it measures the row, which needs the cash column and its reserved width
    // already in place.
    _fit_title(row, name);
}

// Steps the title down once when the row is too wide, from 40 to 20 or from 20 to 15, and leaves
// what still doesn't fit to the ellipsis. A column 390 wide leaves 390 - 16 - 20 = 354 usable.
void Kit::_fit_title(ui::HBox* row, ui::Label* title) {
    const float usable = main_.column().size.x - 2 * M - 20;
    if (row->min_size().x > usable) {
        const float smaller = title->given_font_size() > T_H ? T_H : T_B;
        title->set_font_size(smaller);
        title->set_font(font_for(smaller));
    }
    _title_gives_way(row, title);
}

// The title must lie somewhere inside the row. In _header it sits in a stack, so the climb ends at
// that stack, the row's direct child, since the row shares its width among its own children.
void Kit::_title_gives_way(ui::HBox* row, ui::Label* title) {
    title->set_ellipsis(true);
    // The title, or the stack holding it, takes the row's free width; the rest keep theirs.
    ui::Control* holder = title;
    while (holder->parent() && holder->parent() != row) holder = holder->parent();
    holder->set_size_flags(ui::EXPAND_FILL, holder->size_flags_v);
    // Far above a plain share, so another expanding control in the row, such as a spacer, takes
    // next to nothing from the title.
    holder->set_stretch_ratio(100);
}

// Both lines have no width of their own and expand alike, so they split what the title leaves and
// keep it in the middle.
void Kit::_divider(ui::Control* parent, const std::string& title) {
    auto* row = _hbox(parent, 8);
    auto line = [&] {
        auto* l = row->add<ui::ColorRect>(BRASS_LINE, glm::vec2(0, 2));
        l->size_flags_h = ui::EXPAND_FILL;
        l->size_flags_v = ui::SHRINK_CENTER;
        l->mouse_filter = ui::MouseFilter::Ignore;
    };
    line();
    _label(row, title, T_H, GOLD);
    line();
}

}  // namespace screens
