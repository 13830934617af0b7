#pragma once
// The look every screen shares: text sizes and colours, button kinds, and the frames of
// panels, cards and buttons.
#include <string>
#include <string_view>

#include "gfx/color.hpp"
#include "gfx/font.hpp"
#include "ui/style_box.hpp"
#include "ui/theme.hpp"

namespace screens {

using gfx::Color;
using gfx::hex;

inline constexpr float M = 8;     // page margin, inset of pop-ups and dialogs
inline constexpr float T_S = 11;  // captions, badges: the smallest text anywhere
inline constexpr float T_B = 15;  // body text
inline constexpr float T_H = 20;  // headings and values
inline constexpr float T_X = 40;  // screen titles, the big score, slams
// The widest a page of reading or of figures stands on a tablet: about 70 characters of body text.
inline constexpr float READING_WIDTH = 520;

inline constexpr Color TEXT = hex(0xf6ecdc);
inline constexpr Color MUTED = hex(0xd8c7a4);
inline constexpr Color INK = hex(0x2a1c14);
inline constexpr Color INK_DIM = hex(0x9a8766);
inline constexpr Color LINE = hex(0xb8a47c);
inline constexpr Color GOLD = hex(0xf0c35a);
inline constexpr Color SOOT = hex(0x1d1210);        // the toast's ground, ink on gold
inline constexpr Color BRASS_LINE = hex(0x8a6a30);  // dividers, ticks, the parchment's edge
inline constexpr Color DARK_EDGE = hex(0x5b4323);   // the edge of a dark panel
inline constexpr Color PANEL_EDGE = hex(0x2f5f45);  // the edge of a felt panel
inline constexpr Color FELT_GREEN = hex(0x2f7a50);  // a green button, a Night done
inline constexpr Color OK_GREEN = hex(0x7fc79a);    // cleared, done
inline constexpr Color BOSS_TITLE = hex(0xff8f86);
inline constexpr Color BOSS_TEXT = hex(0xffc2ba);
inline constexpr Color BOSS_EDGE = hex(0xa8332b);
inline constexpr Color BOSS_CHIP = hex(0xc0392b);

// Chips and Mult are told apart by shape as well as colour: Chips on a round token, Mult on a
// square one (after the "×" of the score pad). The high contrast palette keeps them apart for
// red-green and blue-yellow colour-blind eyes: a dark blue Chips against a light orange Mult.
struct FigureLook {
    Color fill, edge, text;
    float corner;  // round: more than half of any height
};
enum class Figure { Chips, Mult };
FigureLook figure_look(Figure figure);
// Set from the "contrast" setting at every rebuild.
void use_high_contrast(bool on);
// The look as a style box with the given insets.
ui::StyleBox figure_box(Figure figure, float border_width, float inset_x, float inset_y);

struct ButtonKind {
    std::string_view kind;
    Color face, lip, text;
};
// "gold", "green", "dark" and "off"; any other kind is "dark".
const ButtonKind& BTN(std::string_view kind);

// The colour of a charm rarity code ("c", "u", "r", "l"); Common for unknown codes.
Color rarity_color(std::string_view code);

// The font for a text size: display from 20, small up to 10, body between.
std::shared_ptr<const gfx::Font> font_for(float size);

// The text in capitals (ASCII letters; the names of the catalogue are ASCII).
std::string upper(std::string_view s);

// The first letters of the first two words of a name ("Lucky Seven" -> "LS").
std::string initials(std::string_view name);
// Six hex digits ("4a9fd8") as a colour; the fallback for any other text.
Color hex_text(std::string_view six, Color fallback);

// 0.2126 red + 0.7152 green + 0.0722 blue.
float luminance(Color c);

ui::StyleBox _flat(Color fill, Color border = gfx::TRANSPARENT, float border_width = 0, float inset = 6);
ui::StyleBox _card_box(Color fill, Color border, Color lip = gfx::TRANSPARENT);
// state: "normal", "hover" or "pressed".
ui::StyleBox _btn_box(std::string_view kind, std::string_view state = "normal");
// The frame of a panel kind: "brass", "felt", "parchment", "boss", "gold", "dark", else "panel".
ui::StyleBox panel_style(std::string_view kind);

inline constexpr std::string_view TRICK_TEXT(std::string_view id) {
    if (id == "up") return "+1";
    if (id == "down") return "-1";
    if (id == "flip") return "FLIP";
    if (id == "wind") return "+ROLL";
    if (id == "dust") return "ERASE";
    if (id == "mirror") return "COPY";
    if (id == "again") return "AGAIN";
    return "?";
}
inline constexpr Color TRICK_FILL = hex(0x5b3a8c);
inline constexpr Color TRICK_BORDER = hex(0xb99cf0);

}  // namespace screens
