#include "screens/play/play_screen.hpp"

#include <utility>

#include "dice/dice_table.hpp"
#include "rules/data.hpp"
#include "screens/kit/charm_strip.hpp"
#include "screens/kit/kit.hpp"
#include "screens/main.hpp"
#include "session/sound.hpp"
#include "ui/theme.hpp"

namespace screens {
namespace {

constexpr float DICE_LAND_SECONDS = 0.72f;  // the longest tumble of a rolled die

}  // namespace

PlayScreen::PlayScreen(Main& m) : Screen(m), table_(std::make_shared<dice::DiceTable>()) {
    table_->name = "dice";
    table_->die_pressed = kit.when_free([this](int i) { _hold(i); });
    table_->die_info = [this](int i) { main._die_info(i); };
}

PlayScreen::~PlayScreen() = default;

void PlayScreen::entered() {
    choices = {};
}

std::string PlayScreen::substate() const {
    // Once TUMBRA! has scored, the straights and Full House keep room for the joker's tag: the
    // card is laid out anew then, and compared only with its own kind from there on.
    const bool joker = main.run() && main.run()->tumbra_scored();
    return std::string(choices.sel_relic >= 0 ? "+charm" : "") + (joker ? "+joker" : "");
}

void PlayScreen::build(ui::Control*) {
    const auto& s = run().s;
    // A saved choice that no longer fits the run (a trick used up, a box filled) is dropped.
    if (choices.trick_sel >= static_cast<int>(s.tricks.size())) choices.trick_sel = choices.trick_first = -1;
    if (choices.sel_relic >= static_cast<int>(s.relics.size())) choices.sel_relic = -1;
    if (!choices.selected.empty() && run().uses_left(choices.selected) <= 0) choices.selected.clear();
    model_ = play_model(run(), choices.selected);
    if (!std::exchange(dice_in_air_, false)) shown_ = model_;

    auto* page = kit._page(tight() ? 1 : main._short() ? 3 : 6);
    page->name = "play";
    header(page);
    CharmStripOptions strip;
    strip.selected = &choices.sel_relic;
    if (tight()) strip.name_lines = 1;
    strip.firing = [this](int slot) {
        return slot >= 0 && slot < static_cast<int>(shown_.firing.size()) &&
               shown_.firing[static_cast<std::size_t>(slot)];
    };
    kit._relic_strip(page, strip);
    felt(page);
    score_pad(page);
    scorecard(page);
    show_cursor();
}

bool PlayScreen::tight() const {
    return main._short() && ui::theme().text_scale > 1;
}

void PlayScreen::_hold(int i) {
    if (!main.run()) return;
    if (choices.trick_sel >= 0) {
        const auto& tricks = run().s.tricks;
        const auto* t = tumbra::Data::trick(tricks[static_cast<std::size_t>(choices.trick_sel)]);
        if (t && t->dice > 0) return _trick_die(i);
    }
    if (!main.session().act(session::Hold{i}).done) {
        if (run().s.phase == tumbra::Phase::Play && run().s.rerolls <= 0) _no_rolls_left(i);
        return;
    }
    choices.selected.clear();
    main.refresh();
}

void PlayScreen::_reroll() {
    if (!main.run()) return;
    choices.selected.clear();
    choices.trick_sel = choices.trick_first = -1;
    if (main.session().act(session::Reroll{}).done) {
        dice_in_air_ = true;
        // Once the dice have landed, the card shows what they rolled (unless something since has).
        const tumbra::Run* rolled = main.run();
        const tumbra::Int turn = run().s.rerollsUsed;
        main.ui().after(
            DICE_LAND_SECONDS,
            [this, rolled, turn] {
                if (main.run() == rolled && run().s.rerollsUsed == turn && main.screen_id() == ScreenId::Play)
                    main.refresh();
            },
            table_.get());
    }
    main.refresh();
}

}  // namespace screens
