/*
 * Paints one die as a flat picture from the state that setup stores. Drawing goes from the bottom
 * up: the body, then pips or a star, then the marks for held and dead, so later layers cover
 * earlier ones. Textures are used where they are found, with plain shapes or text in their place
 * otherwise.
 */
#include "dice/die_view.hpp"

#include <algorithm>

#include "art/art.hpp"
#include "art/palette.hpp"
#include "ui/shapes.hpp"
#include "ui/theme.hpp"

namespace dice {

// Cells count row by row through a 3 by 3 grid, so 0 is the top left, 4 the centre and 8 the
// bottom right. Values outside 1 to 6 are clamped, which keeps the index in range.
const std::vector<int>& PIP_CELLS(int value) {
    static const std::array<std::vector<int>, 6> cells = {{
        {4},
        {0, 8},
        {0, 4, 8},
        {0, 2, 6, 8},
        {0, 2, 4, 6, 8},
        {0, 2, 3, 5, 6, 8},
    }};
    return cells[static_cast<std::size_t>(std::clamp(value, 1, 6) - 1)];
}

std::string_view SYMBOL(std::string_view mod) {
    if (mod == "mult") return "+M";
    if (mod == "chips") return "+C";
    if (mod == "gold") return "$";
    if (mod == "glass") return "\xC3\x97";  // ×
    return "";
}

std::string_view body_image_name(std::string_view kind) {
    if (kind == "mult") return "red";
    if (kind == "chips") return "blue";
    // Returns the caller's own view, so the result lasts only as long as the string behind kind.
    if (kind == "gold" || kind == "glass" || kind == "wild") return kind;
    return "plain";
}

DieView::DieView() {
    flat = true;
    set_custom_min_size({40, 44});
    size_flags_h = ui::SHRINK_CENTER;
    size_flags_v = ui::SHRINK_CENTER;
}

// The value is clamped because it becomes part of a texture name; wild_value is kept as given, and
// 0 or less draws no number.
void DieView::setup(int value, bool held, std::string mod, bool active, bool dead, int wild_value) {
    value_ = std::clamp(value, 1, 6);
    held_ = held;
    mod_ = std::move(mod);
    active_ = active;
    dead_ = dead;
    wild_value_ = wild_value;
}

// An inactive die gives an empty kind, which selects the plain body and no symbol. The view points
// into mod_, so the next setup can invalidate it.
std::string_view DieView::kind() const {
    return active_ ? std::string_view(mod_) : std::string_view();
}

void DieView::draw(gfx::DrawList& list, const ui::Rect& r) {
    art::Art& a = art::art();
    const auto font = ui::default_font();
    const std::string_view k = kind();
    const art::DieColors& colors = art::die_colors(k);
    // Everything below is placed from this origin, so a held die moves up 4 pixels together with
    // its marks.
    const glm::vec2 o = r.pos + glm::vec2(0, lift_ - (held_ ? 4.0f : 0.0f));
    // Text centred on a point, its baseline 0.35 × size below it.
    auto centred = [&](std::string_view text, glm::vec2 at, float size, gfx::Color c) {
        ui::text_centered(list, font, text, size, o.x + at.x, o.y + at.y + 0.35f * size, c);
    };
    auto image_at = [&](const std::shared_ptr<gfx::Texture>& t, glm::vec2 at, gfx::Color tint = gfx::WHITE) {
        list.image(t, {o + at, {static_cast<float>(t->width()), static_cast<float>(t->height())}}, tint,
                   gfx::Filter::Nearest);
    };

    if (auto body = a.tex("dice/die_" + std::string(body_image_name(k)) + ".png")) {
        image_at(body, {0, 0});
    } else {
        // The darker square sits 4 pixels lower, so a strip of it shows as the die's lower edge
        // and the whole fills 40 by 44.
        list.rect({o + glm::vec2(0, 4), {40, 40}}, ui::darkened(colors.body, 0.35f));
        list.rect({o, {40, 40}}, colors.body);
        list.frame_rect({o, {40, 40}}, gfx::TRANSPARENT, art::PAL::ink, 1);
    }

    if (k == "wild") {
        if (auto star = a.tex("dice/wild_star.png"))
            image_at(star, {8, 6});
        else
            centred("\xE2\x98\x85", {20, 22}, 20, colors.pips);  // ★
        if (wild_value_ > 0) centred(std::to_string(wild_value_), {20, 36}, 10, colors.pips);
    } else {
        if (auto pips = a.tex("dice/pips_" + std::to_string(value_) + ".png")) {
            image_at(pips, {0, 0}, colors.pips);
        } else {
            for (int cell : PIP_CELLS(value_)) {
                // Cell 5 is column 2, row 1, which puts its pip at (26, 17).
                const float c = static_cast<float>(cell % 3), row = static_cast<float>(cell / 3);
                list.rect({o + glm::vec2(8 + 9 * c, 8 + 9 * row), {6, 6}}, colors.pips);
            }
        }
        const std::string_view symbol = SYMBOL(k);
        if (!symbol.empty()) {
            if (auto s = a.tex("dice/symbol_" + std::string(k) + ".png"))
                image_at(s, {26, 30});
            else
                centred(symbol, {32, 37}, 8, colors.pips);
        }
    }

    if (held_) {
        if (auto overlay = a.tex("dice/overlay_held.png"))
            image_at(overlay, {0, 0});
        else
            list.frame_rect({o - glm::vec2(1), {42, 42}}, gfx::TRANSPARENT, art::PAL::gold, 2);
        if (auto badge = a.tex("ui/icons/badge_held.png"))
            image_at(badge, {8, -12});
        else
            centred("HELD", {20, -4}, 8, art::PAL::gold);
    }
    if (dead_) {
        if (auto overlay = a.tex("dice/overlay_dead.png"))
            image_at(overlay, {0, 0});
        else
            list.rect({o, {40, 44}}, {0.1f, 0.1f, 0.1f, 0.55f});
    }
}

}  // namespace dice
