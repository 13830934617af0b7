// The card rating after the Pit Boss Point: a star for each thing the card did, popping in one
// by one, and the PERFECT CARD line and slam when it did them all.
#include <algorithm>
#include <array>

#include "rules/run.hpp"
#include "screens/cleared/cleared_screen.hpp"
#include "screens/kit/fit_text.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/slams.hpp"
#include "screens/main.hpp"
#include "session/sound.hpp"

namespace screens {
namespace {

constexpr Color STAR_OFF = hex(0x4a4036), NOT_EARNED = hex(0x8a7f70);
constexpr float COLUMN_GAP = 12;
// The page's margins, the frame's and the panel's insets, left and right.
constexpr float AROUND = 2 * M + 12 + 20;

std::string star_line(const tumbra::CardStar& star) {
    return (star.earned ? "✓ " : "· ") + std::string(star.text);
}

// Body size when the two columns fit side by side in the window, else the small size, and at a
// large text size on down to the smallest text as drawn.
float list_size(const std::array<tumbra::CardStar, 5>& stars, float window_width) {
    auto fits = [&](float size) {
        float column[2] = {0, 0};
        for (std::size_t k = 0; k < stars.size(); ++k)
            column[k % 2] = std::max(column[k % 2], text_width(star_line(stars[k]), size));
        return column[0] + column[1] + COLUMN_GAP <= window_width - AROUND;
    };
    if (fits(T_B)) return T_B;
    float size = T_S;
    while (size > smallest_fit() && !fits(size)) size = std::max(smallest_fit(), size - 1);
    return size;
}

}  // namespace

ui::Panel* ClearedScreen::_card_rating(ui::Control* page) {
    const bool perfect = run().s.payout && run().s.payout->perfect;
    auto* panel = kit._panel(page, perfect ? "gold" : "panel");
    panel->name = "card_rating";
    auto* box = kit._vbox(panel, 4);
    kit._label(box, "CARD RATING", T_H, GOLD, ui::Align::Center);

    const auto stars = run().card_stars();
    auto* row = kit._hbox(box, 6);
    row->set_alignment(ui::Align::Center);
    std::vector<ui::Control*> earned;
    for (const auto& star : stars) {
        auto* glyph = kit._label(row, "★", T_X, star.earned ? GOLD : STAR_OFF, ui::Align::Center);
        if (star.earned) earned.push_back(glyph);
    }

    auto* centre = box->add<ui::CenterBox>();
    centre->mouse_filter = ui::MouseFilter::Ignore;
    auto* list = centre->add<ui::Grid>(2, COLUMN_GAP, 2);
    list->mouse_filter = ui::MouseFilter::Ignore;
    const float size = list_size(stars, main.ui().window_size().x);
    for (const auto& star : stars) kit._label(list, star_line(star), size, star.earned ? TEXT : NOT_EARNED);
    if (perfect)
        kit._wrap(box, "PERFECT CARD · a free rare charm in the next shop", T_B, GOLD, ui::Align::Center)
            ->name = "perfect_line";
    _pop_stars(earned, perfect);
    return panel;
}

void ClearedScreen::_pop_stars(const std::vector<ui::Control*>& stars, bool perfect) {
    auto& ui = main.ui();
    for (std::size_t k = 0; k < stars.size(); ++k) {
        ui::Control* star = stars[k];
        star->modulate.a = 0;
        star->pivot_at_center = true;
        const bool last = k + 1 == stars.size();
        const float pitch = 0.9f + 0.08f * static_cast<float>(k);
        ui.after(
            0.25f + 0.22f * static_cast<float>(k),
            [this, &ui, star, pitch, last, perfect] {
                pop_in(ui, star, 2.0f, 0.08f);
                main.sound().sfx("star", pitch, -4.0f);
                main.sound().buzz(20, 0.6f);
                const auto at = star->global_rect();
                main.burst(at.pos + at.size * 0.5f, GOLD, 8);
                if (last && perfect) _slam(main, "PERFECT CARD!");
            },
            star);
    }
}

}  // namespace screens
