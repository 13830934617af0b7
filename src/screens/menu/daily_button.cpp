// The daily run's button on the title menu: today's deal, the same for every player, with a tick
// once today's has been played to its end.
#include "meta/daily_run.hpp"
#include "meta/meta.hpp"
#include "rules/run.hpp"
#include "screens/main.hpp"
#include "screens/menu/menu_screen.hpp"

namespace screens {

void MenuScreen::_daily_button(ui::Control* row, bool compact) {
    const tumbra::DayNumber today = main.meta().today();
    if (today == tumbra::NO_DAY) return;
    const tumbra::SeedDeal deal = tumbra::daily_deal(today);
    const std::string day = "DAILY RUN · " + tumbra::short_day_text(today), done = day + "  ✓";
    const std::string text = main.meta().daily_done() ? done : day;
    auto* daily = kit._button(row, text, main.meta().daily_done() ? "dark" : "green", [this, deal] {
        const tumbra::Run* saved = saved_.get();
        const bool going = saved && !tumbra::phase_ended(saved->s.phase);
        if (going &&
            tumbra::SeedDeal{saved->s.set, saved->s.level, saved->s.table, saved->rng.seed()} == deal)
            return _resume();
        if (going) {
            // Starting it over a run under way asks first, as any seed does.
            choices.seed_dialog = true;
            choices.seed_text = tumbra::seed_code(deal);
            choices.seed_error.clear();
            return main.refresh();
        }
        _deal(deal.set, deal.level, deal.table, deal.seed, true);
    });
    daily->name = "daily";
    if (!compact) {
        daily->size_flags_h = ui::EXPAND_FILL;
        return;
    }
    // Small words beside the level's rules, with room for the tick from the start, so that it does
    // not push the rules aside when it comes.
    daily->set_font_size(T_S);
    daily->set_font(font_for(T_S));
    if (const auto font = font_for(T_S))
        daily->set_custom_min_size({daily->min_size().x - font->measure(text, ui::shown_size(T_S)) +
                                        font->measure(done, ui::shown_size(T_S)),
                                    0});
}

}  // namespace screens
