/*
 * Turns short kind names, rarity codes and text sizes into the colours, fonts and style boxes the
 * screens are drawn with. The box builders return values, so a caller can change its copy without
 * touching anyone else's. An unknown name gives a default look instead of an error. The one piece
 * of changing state is the high contrast flag, which is read when a figure's look is asked for; it
 * must be set before the figures of a build are made, since boxes built earlier keep their
 * colours.
 */
#include "screens/kit/kit_style.hpp"

#include <array>

#include "art/art.hpp"
#include "art/palette.hpp"
#include "ui/shapes.hpp"

namespace screens {

// The reference points into a static table and stays valid for the whole run.
const ButtonKind& BTN(std::string_view kind) {
    static constexpr std::array<ButtonKind, 4> kinds{{
        {"gold", hex(0xefbd55), hex(0x9c6a1c), hex(0x2a1606)},
        {"green", FELT_GREEN, hex(0x154229), TEXT},
        {"dark", hex(0x3a2d26), hex(0x1a1310), TEXT},
        {"off", hex(0x2b2622), hex(0x181310), hex(0x7d6f5c)},
    }};
    for (const auto& k : kinds)
        if (k.kind == kind) return k;
    // Index 2 is "dark", so reordering the table would change the fallback.
    return kinds[2];
}

Color rarity_color(std::string_view code) {
    if (code == "u") return hex(0x6fcf97);
    if (code == "r") return GOLD;
    if (code == "l") return hex(0xc77dff);
    return hex(0xc9a45a);
}

// Both limits are inclusive: 20 and up is display, 11 and down is small, and 15 gets the body
// font. Code that changes a label's size afterwards has to set the font again, as _fit_title does.
std::shared_ptr<const gfx::Font> font_for(float size) {
    auto& a = art::art();
    if (size >= T_H) return a.display_font();
    if (size <= T_S) return a.small_font();
    return a.font();
}

// Only the bytes a to z change, so the bytes of a multi-byte UTF-8 character pass through whole.
std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// The weights add up to 1, so white gives 1 and black 0; _label compares the result with 0.6 to
// decide on an outline.
float luminance(Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

ui::StyleBox _flat(Color fill, Color border, float border_width, float inset) {
    auto s = ui::StyleBox::flat(fill, border, border_width);
    // Top and bottom get half the side inset plus one: the default 6 gives 4.
    s.set_content(inset, inset / 2 + 1, inset, inset / 2 + 1);
    return s;
}

namespace {
bool high_contrast = false;
}

void use_high_contrast(bool on) {
    high_contrast = on;
}

// The palette changes colours only. The corner stays 99 for Chips and 0 for Mult in both, so the
// shapes still tell them apart.
FigureLook figure_look(Figure figure) {
    constexpr float ROUND = 99, SQUARE = 0;
    if (figure == Figure::Chips)
        return high_contrast ? FigureLook{hex(0x0b4f9c), hex(0xdceeff), hex(0xffffff), ROUND}
                             : FigureLook{hex(0x2f6fc9), hex(0x1b447e), TEXT, ROUND};
    return high_contrast ? FigureLook{hex(0xffb347), hex(0x2a1c14), INK, SQUARE}
                         : FigureLook{hex(0xc9372b), hex(0x7a1d16), TEXT, SQUARE};
}

ui::StyleBox figure_box(Figure figure, float border_width, float inset_x, float inset_y) {
    const FigureLook look = figure_look(figure);
    auto s = ui::StyleBox::flat(look.fill, look.edge, border_width, look.corner);
    s.set_content(inset_x, inset_y, inset_x, inset_y);
    return s;
}

// The lip is a shadow moved straight down by 3. The default lip is fully transparent, which leaves
// the shadow fields untouched.
ui::StyleBox _card_box(Color fill, Color border, Color lip) {
    auto s = ui::StyleBox::flat(fill, border, 2, 5);
    s.set_content(10, 8, 10, 8);
    if (lip.a > 0) {
        s.shadow_color = lip;
        s.shadow_offset = {0, 3};
        s.shadow_size = 1;
    }
    return s;
}

ui::StyleBox _btn_box(std::string_view kind, std::string_view state) {
    const ButtonKind& k = BTN(kind);
    const bool pressed = state == "pressed";
    Color face = k.face;
    if (state == "hover") face = ui::lightened(face, 0.07f);
    if (pressed) face = ui::darkened(face, 0.06f);
    auto s = ui::StyleBox::flat(face, k.lip, 0, 5);
    // Pressing thins the lip from 4 to 1 while the top inset below grows from 4 to 7. Lip and
    // vertical insets add up to 12 either way, so the label sinks by 3 and the button keeps its
    // height. Change one and the other has to follow.
    s.border_width = {0, 0, 0, pressed ? 1.0f : 4.0f};
    s.set_content(12, pressed ? 7 : 4, 12, 4);
    return s;
}

namespace {
ui::StyleBox plain_insets(ui::StyleBox s) {
    s.set_content(6, 4, 6, 4);
    return s;
}
}  // namespace

ui::StyleBox panel_style(std::string_view kind) {
    auto& a = art::art();
    const Color lip = hex(0x000000, 0.45f);
    // A pictured frame keeps the plain frame's insets (its rim is drawn as thin): the screens
    // are laid out for them.
    if (kind == "brass") return plain_insets(a.box("frame_brass", 16, hex(0x10291e), art::PAL::brass, 2));
    if (kind == "felt") return plain_insets(a.box("felt_table", 16, art::PAL::felt, hex(0x5a3620), 4));
    // Left with the insets its box comes with, unlike the two frames above.
    if (kind == "parchment") return a.box("frame_parchment", 8, art::PAL::parchment, art::PAL::brass, 2);
    if (kind == "boss") return _card_box(hex(0x471515), BOSS_EDGE, lip);
    if (kind == "gold") return _card_box(hex(0x2e2710), GOLD, lip);
    if (kind == "dark") return _card_box(hex(0x150f0b), DARK_EDGE);
    return _card_box(hex(0x12301f), PANEL_EDGE, lip);
}

}  // namespace screens
