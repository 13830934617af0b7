// The pay of the cleared Point, counted in row by row on a fresh screen, and how the Rail wager
// that rode on it ended.
#include "rules/data.hpp"
#include "screens/cleared/cleared_screen.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/number_text.hpp"
#include "screens/kit/rail_chip.hpp"
#include "screens/main.hpp"
#include "session/sound.hpp"
#include "ui/tween.hpp"

namespace screens {
namespace {

// Turns the run's stored payout into rows and a wager result, changing nothing in the run.
// pay_panel builds the rows fully visible and hands them to _count_in, which hides them and times
// a pop_in for each only when the screen is fresh. A winning wager becomes a row in the panel,
// while settlement prints a line only for a losing one, so the two never show together.
constexpr Color LOST_RED = hex(0xe0574a);

ui::Control* pay_row(Kit& kit, ui::Control* box, const std::string& label, tumbra::Int dollars) {
    auto* row = kit._hbox(box, 6);
    row->pivot_at_center = true;
    if (auto* icon = kit._pic(row, "ui/icons/cash.png", 16)) icon->size_flags_v = ui::SHRINK_CENTER;
    kit._label(row, label, T_B, TEXT);
    kit._spacer(row);
    kit._label(row, "+" + money_text(dollars), T_B, GOLD, ui::Align::End);
    return row;
}

}  // namespace

// Sets the starting scale but not the starting opacity, so the caller must have set the alpha to 0
// or there is no fade. The two tweens run in parallel, and the Back easing carries the scale
// slightly past 1 before it settles.
void pop_in(ui::Ui& ui, ui::Control* c, float from_scale, float fade) {
    c->scale = glm::vec2(from_scale);
    auto t = ui.tween(c);
    t->set_parallel();
    t->property(ui::props::opacity(c), 1.0f, fade);
    t->property(ui::props::scale(c), glm::vec2(1.0f), 0.2f).trans(ui::Trans::Back).ease(ui::Ease::Out);
}

void ClearedScreen::pay_panel(ui::Control* page) {
    const tumbra::Run& r = run();
    const tumbra::Payout pay = r.s.payout.value_or(tumbra::Payout{});
    const bool boss = r.s.blind == 2;
    auto* panel = kit._panel(page, "panel");
    panel->name = "pay";
    auto* box = kit._vbox(panel, 4);
    std::vector<ui::Control*> rows;
    rows.push_back(pay_row(kit, box, "Point reward", pay.blind));
    if (boss) rows.push_back(pay_row(kit, box, "Card rating ($1 per star)", pay.stars));
    rows.push_back(pay_row(kit, box, "Interest ($1 per $5, max $" + std::to_string(r.interest_cap()) + ")",
                           pay.interest));
    if (pay.rail > 0)
        rows.push_back(pay_row(
            kit, box,
            "The Rail: " + wager_name(pay.railId.value_or("")) + " won" + (pay.railFix ? " (The Fix)" : ""),
            pay.rail));
    // On the Pit Boss Point the stars pop from 0.25 s, 0.22 s apart, so the rows wait until three
    // have had their turn (0.25, 0.47, 0.69).
    _count_in(rows, boss ? 0.9f : 0.25f);
}

void ClearedScreen::_count_in(const std::vector<ui::Control*>& rows, float delay) {
    if (!main.fresh_screen()) return;
    auto& ui = main.ui();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        ui::Control* row = rows[k];
        row->modulate.a = 0;
        const float pitch = 1.0f + 0.1f * static_cast<float>(k);
        // With a delay of 0.25 the third row (k = 2) arrives at 0.61 s with pitch 1.2.
        ui.after(
            delay + 0.18f * static_cast<float>(k),
            [this, &ui, row, pitch] {
                pop_in(ui, row, 1.15f, 0.12f);
                main.sound().sfx("coin", pitch, -8.0f);
            },
            row);
    }
}

void ClearedScreen::settlement(ui::Control* page) {
    const auto& pay = run().s.payout;
    // The wager's id is what shows that one was riding; its pay only tells a win from a loss.
    if (!pay || !pay->railId) return;
    const bool won = pay->rail > 0;
    if (!won)
        kit._label(page,
                   "THE RAIL · " + upper(wager_name(*pay->railId)) + " lost · " + money_text(pay->railStake) +
                       " stake",
                   T_S, LOST_RED, ui::Align::Center)
            ->name = "rail_lost";
    if (main.fresh_screen())
        main.sound().sfx(won ? session::SoundName("bet_win") : session::SoundName("bet_lose"), 1.0f,
                         won ? 0.0f : -6.0f);
}

}  // namespace screens
