#pragma once
// HISTORY: the last runs, newest first, a row each; a row opens that run's page with its chart,
// its statistics and PLAY THIS SEED. Built from the profile alone; reached from the collection
// and the run end.
#include <string>

#include "meta/run_history.hpp"
#include "screens/screen.hpp"

namespace ui {
class Button;
}

namespace screens {

struct HistoryChoices {
    int open = -1;  // the run whose page shows, from 0 (newest); -1 for the list
};

class HistoryScreen : public Screen {
  public:
    using Screen::Screen;
    void build(ui::Control* area) override;
    void entered() override { choices = {}; }
    std::string substate() const override { return choices.open >= 0 ? "+run" : ""; }
    // BACK on a run's page returns to the list.
    bool back_pressed() override;

    HistoryChoices choices;

  private:
    void _list();
    void _daily_line(ui::Control* page);
    void _row(ui::Control* page, int i, const tumbra::PastRun& run);
    void _page(const tumbra::PastRun& run);
    void _cards(ui::Control* page, const tumbra::PastRun& run);
    void _play_seed(const tumbra::PastRun& run);
};

// The way to the history from another view, whose BACK comes back to `back`.
ui::Button* history_button(Main& main, ui::Control* parent, View back);
// HISTORY and STATISTICS side by side, for the collection.
void history_links(Main& main, ui::Control* parent);

// "WON", "LOST · NIGHT 3", "ENDLESS OVER · NIGHT 11".
std::string result_text(const tumbra::PastRun& run);
// "Standard Set · Felt", with the table when it is not the standard one.
std::string deal_text(const tumbra::SeedDeal& deal);
// "3 JAN 2027"; "" when the run has no date.
std::string date_text(const tumbra::PastRun& run);

}  // namespace screens
