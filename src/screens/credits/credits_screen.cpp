/*
 * Builds the credits page from a constant table, with one panel for each entry in table order,
 * between a fixed header and a closing note. The build loop reads nothing but the table, so a new
 * credit needs an entry there and no change to the layout.
 */
#include "screens/credits/credits_screen.hpp"

#include "screens/kit/kit.hpp"
#include "screens/main.hpp"

namespace screens {
namespace {

// Holds views, not copies. That works because the entries are string literals, which live as long
// as the program. The table fills the fields by position, so their order here matters.
struct Credit {
    std::string_view title, text, licence;
};

// The same words as assets/CREDITS.md, which ships beside the files they are about.
constexpr Credit CREDITS[] = {
    {"PICTURES",
     "Drawn from the Game Icons collection (game-icons.net), by Lorc, Delapouite and the other "
     "artists the collection credits; coloured, outlined and set in pixels by the game's own art tool.",
     "Creative Commons Attribution 3.0 (CC BY 3.0)"},
    {"BODY FONT", "Lato, by Łukasz Dziedzic.", "SIL Open Font License 1.1"},
    {"DISPLAY FONT", "Roboto Condensed, by Google.", "Apache License 2.0"},
    {"SMALL FONT", "DejaVu Sans Condensed, by the DejaVu fonts team, after Bitstream Vera.",
     "Bitstream Vera Fonts licence (DejaVu changes in the public domain)"},
    {"SOUND AND MUSIC",
     "Made by the game's own recipes on the Synthesis ToolKit (STK), by Perry R. Cook and Gary P. "
     "Scavone, and encoded with Ogg Vorbis by Xiph.Org.",
     "STK licence (MIT style); Vorbis: BSD licence"},
};

}  // namespace

// The area argument is unused; the kit supplies the list that the panels go into.
void CreditsScreen::build(ui::Control*) {
    auto* list = kit._scroll_page();
    kit._narrow(READING_WIDTH);
    kit.footer_parent()->name = "credits";
    kit._fixed_header("CREDITS", [this](ui::HBox* row) {
        // Goes back through main.go_back() instead of naming a view, unlike the collection's
        // button, which asks for the menu.
        return kit._button(row, "BACK", "dark", [this] { main.go_back(); });
    });
    for (const auto& c : CREDITS) {
        auto* box = kit._vbox(kit._panel(list), 4);
        kit._label(box, std::string(c.title), T_H, GOLD);
        kit._wrap(box, std::string(c.text), T_B, TEXT);
        // Two sizes above the small text, yet muted, so the licence stays readable without
        // competing with the credit.
        kit._wrap(box, std::string(c.licence), T_S + 2, MUTED);
    }
    kit._wrap(list, "The licence texts ship with the game, beside its files (assets/CREDITS.md).", T_B, MUTED,
              ui::Align::Center);
}

}  // namespace screens
