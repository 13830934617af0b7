// Tiles of the widget kit: a figure with its caption, and a die's face as a small tile.
#include "art/art.hpp"
#include "art/palette.hpp"
#include "platform/platform.hpp"
#include "rules/run.hpp"
#include "rules/seed_code.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/kit_host.hpp"
#include "ui/scroll_container.hpp"
#include "ui/ui.hpp"
#include "ui/widgets.hpp"

namespace screens {

ui::Panel* Kit::_stat_tile(ui::Control* parent, const std::string& caption, const std::string& value,
                           const std::string& below) {
    // The tile expands, so several in one row divide its width. The caption wraps onto more lines,
    // while the value and the text below are cut with an ellipsis and stay on one.
    auto* tile = _panel(parent, "dark");
    tile->size_flags_h = ui::EXPAND_FILL;
    auto* box = _vbox(tile, 0);
    // Tiles in a row share it equally: neither text asks for width of its own.
    _wrap(box, caption, T_S, MUTED, ui::Align::Center);
    auto* v = _label(box, value, T_H, TEXT, ui::Align::Center);
    v->set_ellipsis(true);
    if (!below.empty()) _label(box, below, T_S, GOLD, ui::Align::Center)->set_ellipsis(true);
    return tile;
}

// A face index outside 0 to 5 gives "?" instead of reading past the arrays. A split face shows
// both values: a 6 reads "6/" followed by what split_value makes of it.
std::string _face_text(const tumbra::Die& die, int f) {
    if (f < 0 || f > 5) return "?";
    const int n = die.faces[static_cast<std::size_t>(f)];
    const std::string& kind = die.split[static_cast<std::size_t>(f)];
    if (kind.empty()) return std::to_string(n);
    return std::to_string(n) + "/" + std::to_string(tumbra::Run::split_value(n, kind));
}

ui::Control* Kit::_face_tile(ui::Control* parent, const tumbra::Die& die, int f) {
    // The range check comes before the indexing, so a bad index becomes a plain tile with "?" on
    // it. The conditional yields a temporary string, which the reference keeps alive to the end of
    // the function.
    const std::string& mod = f >= 0 && f <= 5 ? die.mods[static_cast<std::size_t>(f)] : std::string();
    // The first entry stands in for a mod that has no colours of its own.
    const art::DieColors* look = &art::DIE_COLORS[0];
    for (const auto& c : art::DIE_COLORS)
        if (c.kind == mod) look = &c;
    const std::string pic = mod.empty() ? "plain" : mod;
    // The face's picture stretched with fixed 4-pixel borders, or a flat fill of its body colour.
    auto t = art::art().tex("dice/face_" + pic + ".png");
    auto style = t ? ui::StyleBox::nine_slice(std::move(t), 4) : ui::StyleBox::flat(look->body);
    style.set_content(2, 2, 2, 2);
    auto* tile = parent->add<ui::Panel>(style);
    tile->set_custom_min_size({30, 28});
    tile->mouse_filter = ui::MouseFilter::Ignore;
    const std::string text = mod == "wild" ? "★" : _face_text(die, f);
    // The star is several bytes in UTF-8, so the length test alone would miss it and it is named
    // separately. A single digit gets the heading size; "12" or a split face gets body size to fit
    // the 30 units.
    auto* l = _label(tile, text, text == "★" || text.size() == 1 ? T_H : T_B, look->pips, ui::Align::Center);
    // _label outlines and shades light text at heading size; both are taken off again so that the
    // figure stands plain on its face.
    l->outline = 0;
    l->shadow_color = gfx::TRANSPARENT;
    return tile;
}

ui::Button* Kit::_icon_button(ui::Control* parent, const std::string& text, const std::string& icon,
                              const std::string& glyph, std::string_view kind, std::function<void()> action,
                              float size) {
    auto* b = _button(parent, "", kind, std::move(action), size);
    auto* row = _hbox(b, 6);
    row->set_alignment(ui::Align::Center);
    _ignore_mouse(row);
    if (!_pic(row, "ui/icons/" + icon + ".png", 18) && !glyph.empty())
        _label(row, glyph, size, BTN(kind).text);
    if (!text.empty()) _label(row, text, size, BTN(kind).text);
    // Comes after the children are added, so that none of them takes a tap meant for the button.
    for (auto& c : row->children()) c->mouse_filter = ui::MouseFilter::Ignore;
    return b;
}

// Adds nothing without a run, in the tutorial, or when no code can be made. The code covers the
// set, level and table as well as the seed. The optional flags count as false when unset.
void Kit::_seed_line(ui::Control* parent) {
    if (!main_.run()) return;
    const auto& r = *main_.run();
    const std::string code = tumbra::seed_code({r.s.set, r.s.level, r.s.table, r.rng.seed()});
    if (code.empty() || r.s.tutorial.value_or(false)) return;
    const std::string prefix = r.s.seeded.value_or(false) ? "SEEDED RUN · SEED " : "SEED ";
    // The code is captured by value, because the tap comes long after this function has returned.
    auto* b = _button(parent, prefix + code, "dark", [this, code] {
        main_.platform().set_clipboard(code);
        main_.toast("Seed code copied: " + code);
    });
    b->name = "seed_code";
    // The size and the font are set together, as the font depends on the size.
    b->set_font_size(T_S);
    b->set_font(font_for(T_S));
    b->size_flags_h = ui::SHRINK_CENTER;
}

}  // namespace screens
