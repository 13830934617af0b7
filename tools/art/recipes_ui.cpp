// The screen's background, button and row icons, charm families, Heat flames, Rail stake chips,
// the shop's items, packs and tickets, and the effect sprites.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/palette.hpp"
#include "raster.hpp"
#include "recipe.hpp"

namespace art_tool {
namespace {

struct Icon {
    const char* name;
    const char* icon;
    const Ramp* ramp;
    int quarter_turns = 0;  // clockwise
};

// Row and button icons are 16 pixels: a point each where the screens show them at their own size.
constexpr Icon UI_ICONS[] = {
    {"settings", "cog", &RAMP::bone},
    {"build", "knapsack", &RAMP::bone},
    {"reroll", "clockwise-rotation", &RAMP::bone},
    {"close", "cross-mark", &RAMP::red},
    {"cash", "two-coins", &RAMP::gold},
    {"hands", "hand", &RAMP::bone},
    {"check", "check-mark", &RAMP::green},
    {"lock", "padlock", &RAMP::stone},
    {"skull", "skull-crossed-bones", &RAMP::bone},
    {"arrow_right", "plain-arrow", &RAMP::gold, 3},
    {"badge_held", "pin", &RAMP::gold},
};

constexpr Icon FAMILIES[] = {
    {"high", "crown", &RAMP::gold},
    {"ladder", "stairs", &RAMP::blue},
    {"kinds", "stack", &RAMP::red},
    {"tally", "scroll-quill", &RAMP::green},
    {"doctored", "syringe", &RAMP::purple},
    {"streak", "flame", &RAMP::fire},
    {"hustle", "coins-pile", &RAMP::parchment},
};

constexpr Icon SPLIT_ITEMS[] = {
    {"load", "dice-six-faces-six", &RAMP::gold},
    {"shave", "dice-six-faces-one", &RAMP::blue},
    {"bridge", "bridge", &RAMP::green},
};

// The window's felt: a nap of darker fibres, sparse in the middle and thickening towards the
// edges. Scattered single pixels look the same at any stretch, where bands would show steps.
gfx::Image background() {
    const int w = 180, h = 390;
    gfx::Image img(w, h, art::PAL::felt);
    std::uint32_t seed = 0x7u;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;  // the same fibres on every run
            const float roll = static_cast<float>(seed >> 8) / 16777216.0f;
            const float dx = (static_cast<float>(x) + 0.5f) / w - 0.5f,
                        dy = (static_cast<float>(y) + 0.5f) / h - 0.45f;
            const float edge = std::min(1.0f, std::sqrt(dx * dx * 2.0f + dy * dy) * 1.9f);
            if (roll < 0.04f + 0.3f * edge * edge) img.set_pixel(x, y, art::PAL::felt_dark);
        }
    return img;
}

// A Rail stake chip: a poker chip in the stake's colour with its value on a bone centre.
gfx::Image stake_chip(int value, const Ramp& ramp) {
    const int s = 20;
    gfx::Image img(s, s);
    paint(img, disc(s, s, 10, 10, 9), ramp);
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 1.0472f + 0.5236f;
        fill(img, disc(s, s, 10 + 7.5f * std::cos(a), 10 + 7.5f * std::sin(a), 1.3f), art::PAL::bone);
    }
    fill(img, disc(s, s, 10, 10, 5.6f), art::PAL::bone);
    Mask digits(s, s);
    const std::string n = std::to_string(value);
    stamp_digits(digits, n.c_str(), n.size() == 1 ? 9 : 7, 8, 1);
    fill(img, digits, art::PAL::ink);
    return img;
}

// The chip that flies from a scored die to the Chips or the Mult total, 10 points.
gfx::Image flying_chip(const Ramp& ramp) {
    gfx::Image img(10, 10);
    paint(img, disc(10, 10, 5, 5, 4.4f), ramp);
    fill(img, disc(10, 10, 5, 5, 1.6f), art::PAL::bone);
    return img;
}

// A ticket: a parchment stub with notched sides and a picture of what it brings.
gfx::Image ticket(const IconSet& icons, const std::string& icon, const Ramp& ramp) {
    const int w = 24, h = 18;
    gfx::Image img(w, h);
    Mask body = rounded_rect(w, h, 1, 1, w - 2, h - 2, 1);
    body = minus(body, disc(w, h, 1, h / 2.0f, 2.6f));
    body = minus(body, disc(w, h, w - 1, h / 2.0f, 2.6f));
    paint(img, body, RAMP::parchment);
    for (int y = 3; y < h - 3; y += 2) img.set_pixel(6, y, art::PAL::brass);
    stamp(img, icons, icon, 8, 2, 14, ramp);
    return img;
}

gfx::Image pack(const IconSet& icons) {
    gfx::Image img(24, 24);
    stamp(img, icons, "cardboard-box-closed", 1, 2, 22, RAMP::brass);
    stamp(img, icons, "dice-six-faces-four", 11, 11, 12, RAMP::red);
    return img;
}

void add(std::vector<Recipe>& out, std::string path, int w, int h, const char* icon,
         std::function<gfx::Image(const IconSet&)> draw) {
    out.push_back({std::move(path), w, h, icon, Kind::Other, std::move(draw)});
}

void add_sticker(std::vector<Recipe>& out, std::string path, int size, const Icon& i) {
    add(out, std::move(path), size, size, i.icon,
        [i, size](const IconSet& set) { return sticker(set, i.icon, size, size, *i.ramp, i.quarter_turns); });
}

}  // namespace

void add_ui_recipes(std::vector<Recipe>& out) {
    add(out, "ui/bg_screen.png", 180, 390, "", [](const IconSet&) { return background(); });
    for (const auto& i : UI_ICONS) add_sticker(out, std::string("ui/icons/") + i.name + ".png", 16, i);
    // The family tab in a charm's corner, 10 points.
    for (const auto& f : FAMILIES) add_sticker(out, std::string("ui/families/") + f.name + ".png", 10, f);
    // Heat pips are 7 × 12 points: a flame lit in fire colours, or a cold grey one.
    for (const auto& [state, ramp] : {std::pair{"on", &RAMP::fire}, {"off", &RAMP::stone}})
        add(out, std::string("ui/heat/flame_") + state + ".png", 7, 12, "flame",
            [ramp = ramp](const IconSet& i) {
                gfx::Image img(7, 12);
                paint(img, icon_mask(i, "flame", 7, 12, {.x = -2, .y = 1, .size = 11}), *ramp);
                return img;
            });
    for (const auto& [value, ramp] : {std::pair{2, &RAMP::blue}, {5, &RAMP::red}, {10, &RAMP::gold}})
        add(out, "ui/bets/chip_" + std::to_string(value) + ".png", 20, 20, "",
            [value = value, ramp = ramp](const IconSet&) { return stake_chip(value, *ramp); });
    // Shop items are 22 pixels, shown at 44 points.
    for (const auto& s : SPLIT_ITEMS) add_sticker(out, std::string("shop/item_") + s.name + ".png", 22, s);
    add_sticker(out, "shop/item_die.png", 22, {"die", "perspective-dice-six-faces-six", &RAMP::bone});
    add(out, "shop/pack_faces.png", 24, 24, "cardboard-box-closed", pack);
    add(out, "shop/ticket_level.png", 24, 18, "stairs",
        [](const IconSet& i) { return ticket(i, "stairs", RAMP::blue); });
    add(out, "shop/ticket_extra.png", 24, 18, "star-formation",
        [](const IconSet& i) { return ticket(i, "star-formation", RAMP::red); });
    // Effect sprites are light so that each burst's colour tints them.
    add_sticker(out, "fx/spark.png", 8, {"spark", "sparkles", &RAMP::bone});
    add_sticker(out, "fx/glass_shard.png", 8, {"glass_shard", "crystal-shine", &RAMP::glass});
    add_sticker(out, "fx/coin.png", 8, {"coin", "coinflip", &RAMP::bone});
    add(out, "fx/chip.png", 10, 10, "", [](const IconSet&) { return flying_chip(RAMP::blue); });
    add(out, "fx/mult.png", 10, 10, "", [](const IconSet&) { return flying_chip(RAMP::red); });
}

}  // namespace art_tool
