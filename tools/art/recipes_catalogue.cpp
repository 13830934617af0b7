// The pictures that name one thing of the game: charms and their rarity frames, Pit Bosses,
// tricks, tags, dice sets, levels, tables and the Back Alley's people.
#include <cmath>

#include "art/palette.hpp"
#include "raster.hpp"
#include "recipe.hpp"
#include "rules/data.hpp"

namespace art_tool {
namespace {

// One picture's id and icon name. The id becomes the file name; the icon is looked up only when
// the picture is drawn, so a misspelt one compiles and then throws UnknownIcon. Both point to
// string literals, so recipes can copy an entry freely.
struct Named {
    const char* id;
    const char* icon;
};

// Each charm drawn from what it does or is called.
constexpr Named CHARMS[] = {
    {"boxcars", "dice-six-faces-six"},
    {"odd", "monkey-wrench"},
    {"even", "scales"},
    {"gambler", "rolling-dices"},
    {"edge", "pencil-ruler"},
    {"long", "bullseye"},
    {"piggy", "piggy-bank"},
    {"snow", "snowflake-2"},
    {"snake", "snake"},
    {"steady", "open-palm"},
    {"house", "family-house"},
    {"lowball", "fall-down"},
    {"lastcall", "beer-stein"},
    {"cup", "rolling-dice-cup"},
    {"shooter", "revolver"},
    {"twins", "gears"},
    {"tally", "checklist"},
    {"crowd", "theater-curtains"},
    {"crimson", "wax-seal"},
    {"blower", "glass-ball"},
    {"echo", "echo-ripples"},
    {"cheat", "domino-mask"},
    {"eraser", "broom"},
    {"clean", "sparkles"},
    {"closer", "closed-doors"},
    {"early", "rooster"},
    {"par", "golf-flag"},
    {"hunter", "target-prize"},
    {"jokerwild", "card-joker"},
    {"chain", "andromeda-chain"},
    {"kindling", "wood-pile"},
    {"firestarter", "flint-spark"},
    {"bookie", "black-book"},
    {"tumbracup", "trophy-cup"},
    {"bridgeb", "stone-bridge"},
    {"fullrules", "rule-book"},
    {"ledger", "open-book"},
    {"forger", "anvil"},
    {"inferno", "fire-ring"},
    {"fix", "puppet"},
    {"pockets", "shiny-purse"},
    {"topheavy", "weight"},
    {"tipping", "pisa-tower"},
    {"weighted", "inverted-dice-6"},
    {"society", "top-hat"},
    {"whale", "sperm-whale"},
    {"rungs", "ladder"},
    {"tightrope", "tightrope"},
    {"spotter", "binoculars"},
    {"climber", "mountain-climbing"},
    {"bothways", "split-arrows"},
    {"stack", "stone-stack"},
    {"doubles", "dice-six-faces-two"},
    {"fulltable", "round-table"},
    {"magnet", "magnet"},
    {"fourwalls", "brick-wall"},
    {"encore", "return-arrow"},
    {"bookkeeper", "abacus"},
    {"shortcount", "hourglass"},
    {"collector", "bug-net"},
    {"doubleentry", "quill-ink"},
    {"headstart", "sprint"},
    {"bonusround", "star-medal"},
    {"tinker", "tinker"},
    {"twofaced", "duality-mask"},
    {"sleeve", "up-card"},
    {"tempered", "glass-heart"},
    {"pawnbroker", "pawn"},
    {"mint", "crown-coin"},
    {"slowburn", "candle-flame"},
    {"safetynet", "fishing-net"},
    {"stoker", "bellows"},
    {"backdraft", "fire-breath"},
    {"ember", "burning-embers"},
    {"wildfire", "wildfires"},
    {"savings", "bank"},
    {"haggler", "shopping-cart"},
    {"compcard", "id-card"},
    {"bigspender", "take-my-money"},
    {"payroll", "pay-money"},
    {"vault", "locked-chest"},
};

// Ids need to be unique only within a table, since each table has its own folder: "snake" is also
// a charm and "mirror" also a trick. Their icons differ, because no two named pictures may share
// one.
constexpr Named BOSSES[] = {
    {"snake", "rattlesnake"},
    {"taxman", "banknote"},
    {"crooked", "shepherds-crook"},
    {"clamp", "clamp"},
    {"ban", "cancel"},
    {"blank", "invisible-face"},
    {"wall", "defensive-wall"},
    {"tithe", "coins"},
    {"fog", "fog"},
    {"mirror", "horizontal-flip"},
    {"glutton", "carnivore-mouth"},
    {"miser", "wallet"},
    {"auditor", "magnifying-glass"},
    {"leveler", "bulldozer"},
    {"dealer", "poker-hand"},
    {"houseedge", "knife-thrust"},
    {"pit", "hole"},
    {"brokenrung", "hole-ladder"},
    {"bouncer", "brass-knuckles"},
    {"straightener", "metal-bar"},
    {"wetblanket", "fire-extinguisher"},
    {"skimmer", "robber-hand"},
};

constexpr Named TRICKS[] = {
    {"up", "upgrade"},      {"down", "armor-downgrade"}, {"flip", "vertical-flip"}, {"wind", "whirlwind"},
    {"dust", "dust-cloud"}, {"mirror", "mirror-mirror"}, {"again", "hot-meal"},
};

constexpr Named TAGS[] = {
    {"payday", "cash"},      {"voucher", "price-tag"}, {"rare", "cut-diamond"},
    {"study", "spell-book"}, {"restock", "recycle"},   {"breath", "lungs"},
};

// A named picture with a ramp of its own. The ramp is held by address because its colours are
// defined in another source file: the address is a constant expression here, the colours are not.
struct Themed {
    const char* id;
    const char* icon;
    const Ramp* ramp;
};

// The ramp colours the icon only; set_face paints the same felt die behind each set.
constexpr Themed SETS[] = {
    {"standard", "perspective-dice-six-faces-random", &RAMP::bone},
    {"tumbra", "dice-fire", &RAMP::fire},
    {"glass", "shattered-glass", &RAMP::glass},
    {"gambler", "card-ace-spades", &RAMP::red},
    {"heavy", "weight-lifting-up", &RAMP::stone},
    {"golden", "gold-bar", &RAMP::gold},
};

// These have no backdrop: sticker draws the icon itself in the ramp, in a 22-pixel square of a
// 24-pixel picture.
constexpr Themed TABLES[] = {
    {"standard", "tabletop-players", &RAMP::green}, {"shortnight", "night-sky", &RAMP::blue},
    {"blackjack", "card-jack-clubs", &RAMP::bone},  {"crooked", "crook-flail", &RAMP::stone},
    {"highstakes", "gold-stack", &RAMP::gold},      {"marked", "card-burn", &RAMP::parchment},
    {"oneshot", "high-shot", &RAMP::red},           {"housefavourite", "crowned-heart", &RAMP::purple},
};

// The Back Alley's people, each a face on a backdrop of their own colour.
constexpr Themed ALLEY[] = {
    {"fence", "hooded-figure", &RAMP::stone}, {"doctor", "doctor-face", &RAMP::blue},
    {"shark", "shark-jaws", &RAMP::red},      {"tout", "spy", &RAMP::gold},
    {"sharp", "fox-head", &RAMP::purple},
};

// Levels climb from felt to black: a chip of the level's metal with its number.
constexpr const Ramp* LEVEL_RAMPS[] = {&RAMP::green, &RAMP::wood,  &RAMP::bone,
                                       &RAMP::gold,  &RAMP::glass, &RAMP::ink};

// Picks a charm's ramp by the family the game's rules give it, so a charm that changes family
// changes colour when drawn again. An id the rules do not know, or a family not listed here, gets
// parchment.
const Ramp& family_ramp(const char* charm) {
    const auto* c = tumbra::Data::relic(charm);
    const std::string_view f = c ? c->family : "";
    if (f == "high") return RAMP::gold;
    if (f == "ladder") return RAMP::blue;
    if (f == "kinds") return RAMP::red;
    if (f == "tally") return RAMP::green;
    if (f == "doctored") return RAMP::purple;
    if (f == "streak") return RAMP::fire;
    return RAMP::parchment;
}

// The charm's rarity frame: colour and ornament grow with the rarity.
gfx::Image rarity_frame(int rarity) {
    // The rarity must be 0 to 3, as it indexes rims unchecked. Layers go on from back to front,
    // and later ones cover earlier ones.
    const int s = 36;
    gfx::Image img(s, s);
    const Ramp* rims[] = {&RAMP::stone, &RAMP::green, &RAMP::gold, &RAMP::purple};
    // Cells 1 to 34 of 0 to 35 leave one pixel free on each side for the ink outline.
    const Mask outer = rounded_rect(s, s, 1, 1, s - 2, s - 2, 4);
    paint(img, outer, *rims[rarity]);
    // Starting two pixels further in leaves a rim two wide in the rarity's colours, with an ink
    // line inside it.
    fill(img, rounded_rect(s, s, 3, 3, s - 4, s - 4, 3), art::PAL::panel);
    fill(img, edge(rounded_rect(s, s, 3, 3, s - 4, s - 4, 3)), art::PAL::ink);
    // Each stud is two pixels square: s / 2 - 1 is 17, so it fills 17 and 18, the middle pair of
    // 36.
    if (rarity >= 1)  // studs midway along each side
        for (auto [x, y] : {std::pair{s / 2 - 1, 1}, {s / 2 - 1, s - 3}, {1, s / 2 - 1}, {s - 3, s / 2 - 1}})
            fill(img, rounded_rect(s, s, x, y, x + 1, y + 1, 0), rims[rarity]->light);
    if (rarity >= 2)  // gems on the corners
        for (auto [x, y] : {std::pair{0, 0}, {s - 5, 0}, {0, s - 5}, {s - 5, s - 5}})
            paint(img, disc(s, s, x + 2.5f, y + 2.5f, 2.2f), rarity == 3 ? RAMP::gold : RAMP::red);
    // Points start at x 9, 13, 17, 21 and 25, each two wide, so nine pixels stay free at either
    // end.
    if (rarity == 3)  // and a crown of gold along the top
        for (int x = 9; x < s - 9; x += 4)
            fill(img, rounded_rect(s, s, x, 0, x + 1, 1, 0), art::PAL::brass_light);
    return img;
}

// A Pit Boss's chip: a dark red chip with a notched rim and the boss's own picture in bone.
gfx::Image boss_chip(const IconSet& icons, const std::string& icon) {
    const int s = 32;
    gfx::Image img(s, s);
    paint(img, disc(s, s, 16, 16, 15), RAMP::red);
    for (int i = 0; i < 8; ++i) {
        // Eight steps of 0.785398 radians make a full turn. Step 0 lies at (29, 16) and step 2 at
        // (16, 29), which is downwards, as y grows down the image.
        const float a = static_cast<float>(i) * 0.785398f;
        // At 13 from the centre with radius 1.6 the dots span 11.4 to 14.6, so the field of radius
        // 11 painted next does not cover them.
        fill(img, disc(s, s, 16 + 13 * std::cos(a), 16 + 13 * std::sin(a), 1.6f), art::PAL::bone);
    }
    fill(img, disc(s, s, 16, 16, 11), art::PAL::boss);
    stamp(img, icons, icon, 6, 6, 20, RAMP::bone);
    return img;
}

// A trick's card: a purple card with its picture in bone.
gfx::Image trick_card(const IconSet& icons, const std::string& icon) {
    gfx::Image img(40, 32);
    paint(img, rounded_rect(40, 32, 1, 1, 38, 30, 3), RAMP::purple);
    // The line lies two pixels in from the card's edge, from 3 to 36 across and 3 to 28 down, so
    // the card's colour shows on both sides of it.
    fill(img, edge(rounded_rect(40, 32, 3, 3, 36, 28, 2)), art::PAL::glass);
    stamp(img, icons, icon, 8, 4, 24, RAMP::bone);
    return img;
}

// A tag: a round brass token on dark felt with its picture in gold.
gfx::Image tag_token(const IconSet& icons, const std::string& icon) {
    gfx::Image img(32, 32);
    paint(img, disc(32, 32, 16, 16, 15), RAMP::brass);
    // Flat felt over the brass leaves a ring about 2.5 pixels wide; the light and shade steps stay
    // on its outer edge.
    fill(img, disc(32, 32, 16, 16, 12.5f), art::PAL::felt_dark);
    stamp(img, icons, icon, 6, 6, 20, RAMP::gold);
    return img;
}

// A dice set: a bone die face with the set's picture.
gfx::Image set_face(const IconSet& icons, const std::string& icon, const Ramp& ramp) {
    gfx::Image img(32, 32);
    paint(img, rounded_rect(32, 32, 1, 1, 30, 30, 5), RAMP::felt);
    stamp(img, icons, icon, 4, 4, 24, ramp);
    return img;
}

gfx::Image level_chip(int level) {
    gfx::Image img(14, 14);
    // Levels count from 1 and the table from 0, so level must be 1 to 6.
    const Ramp& ramp = *LEVEL_RAMPS[level - 1];
    paint(img, disc(14, 14, 7, 7, 6), ramp);
    Mask digit(14, 14);
    const std::string n = std::to_string(level);
    // There is room for one digit: it fills columns 6 to 8 and rows 5 to 9, and a second would
    // start at x 10.
    stamp_digits(digit, n.c_str(), 6, 5, 1);
    // Level 6 has the ink ramp, on which an ink digit would vanish.
    fill(img, digit, level == 6 ? art::PAL::bone : art::PAL::ink);
    return img;
}

gfx::Image portrait(const IconSet& icons, const std::string& icon, const Ramp& ramp) {
    gfx::Image img(70, 70);
    paint(img, rounded_rect(70, 70, 1, 1, 68, 68, 6), ramp);
    // The full ramp survives only as a rim three pixels wide; its shade alone is the ground for
    // the bone icon.
    fill(img, rounded_rect(70, 70, 4, 4, 65, 65, 4), ramp.shade);
    stamp(img, icons, icon, 7, 8, 56, RAMP::bone);
    return img;
}

// Adds a recipe under Kind::Named. The size given here is only recorded; the draw function makes
// an image of its own size, so the two must be kept equal by hand.
void named(std::vector<Recipe>& out, std::string path, int w, int h, const char* icon,
           std::function<gfx::Image(const IconSet&)> draw) {
    out.push_back({std::move(path), w, h, icon, Kind::Named, std::move(draw)});
}

}  // namespace

// Adds recipes without drawing: each lambda runs later, when its recipe is drawn. The lambdas copy
// their table entry, so none depends on a loop variable that is gone by then.
void add_catalogue_recipes(std::vector<Recipe>& out) {
    // Charm icons are 32 pixels: one pixel a point at the charm's own size, two in the shop.
    for (const auto& c : CHARMS)
        named(out, std::string("relics/") + c.id + ".png", 32, 32, c.icon,
              [c](const IconSet& i) { return sticker(i, c.icon, 32, 32, family_ramp(c.id)); });
    // The order must match rims in rarity_frame, as the position is the rarity passed on.
    const char* rarities[] = {"common", "uncommon", "rare", "legendary"};
    for (int r = 0; r < 4; ++r)
        out.push_back({std::string("relics/frame_") + rarities[r] + ".png", 36, 36, "", Kind::Other,
                       [r](const IconSet&) { return rarity_frame(r); }});
    for (const auto& b : BOSSES)
        named(out, std::string("bosses/") + b.id + ".png", 32, 32, b.icon,
              [b](const IconSet& i) { return boss_chip(i, b.icon); });
    for (const auto& t : TRICKS)
        named(out, std::string("tricks/") + t.id + ".png", 40, 32, t.icon,
              [t](const IconSet& i) { return trick_card(i, t.icon); });
    for (const auto& t : TAGS)
        named(out, std::string("tags/") + t.id + ".png", 32, 32, t.icon,
              [t](const IconSet& i) { return tag_token(i, t.icon); });
    for (const auto& s : SETS)
        named(out, std::string("sets/") + s.id + ".png", 32, 32, s.icon,
              [s](const IconSet& i) { return set_face(i, s.icon, *s.ramp); });
    for (const auto& t : TABLES)
        named(out, std::string("tables/") + t.id + ".png", 24, 24, t.icon,
              [t](const IconSet& i) { return sticker(i, t.icon, 24, 24, *t.ramp); });
    // The ramp table sets the number of levels. Files run from level_1.png to level_6.png; the
    // icon is empty because the chip shows a stamped digit.
    for (int n = 1; n <= static_cast<int>(std::size(LEVEL_RAMPS)); ++n)
        named(out, "levels/level_" + std::to_string(n) + ".png", 14, 14, "",
              [n](const IconSet&) { return level_chip(n); });
    for (const auto& p : ALLEY)
        named(out, std::string("alley/") + p.id + ".png", 70, 70, p.icon,
              [p](const IconSet& i) { return portrait(i, p.icon, *p.ramp); });
}

}  // namespace art_tool
