#pragma once
// The play screen: one Point in progress. From the top: the Night and the rule banner, the turn,
// the card total against the Night target and the cash, the target bar, the charms, the dice on
// the felt with the tricks and the roll button, the score pad, and the scorecard. A box scores in
// two taps: the first selects it, the second replays its evaluation on the pad and scores it.
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "rules/data/feats.hpp"
#include "rules/run.hpp"
#include "screens/play/card_cursor.hpp"
#include "screens/play/play_model.hpp"
#include "screens/screen.hpp"
#include "session/outcome.hpp"
#include "ui/ui.hpp"

namespace dice {
class DiceTable;
}
namespace ui {
class Label;
class HBox;
}  // namespace ui

namespace screens {

// Held tricks shown on the felt: the hand never holds more than three, and a save that claims
// more shows only these.
inline constexpr std::size_t SHOWN_TRICKS = 3;

// What the player has picked on this screen but not played yet.
struct PlayChoices {
    std::string selected;     // the box a first tap selected
    int trick_sel = -1;       // the trick picked for use
    int trick_first = -1;     // the die a two-die trick copies from
    int sel_relic = -1;       // the charm whose detail is open
    std::string just_filled;  // the box scored by the last action, for the one build after it
};

// The pad's labels, which the replay counts on.
struct PadLabels {
    ui::Label* name = nullptr;
    ui::Label* chips = nullptr;
    ui::Label* mult = nullptr;
    ui::Label* total = nullptr;
};

// The score replay under way: a tap skips it to its end, which then lands at once.
struct Replaying {
    tumbra::ScoreResult result;
    std::function<void()> done;
    ui::TimerId next = 0;  // the next step, or the end after the landing
    bool landed = false;
    std::shared_ptr<ui::Tween> count;  // the card total counting up
};

class PlayScreen : public Screen {
  public:
    explicit PlayScreen(Main& m);
    ~PlayScreen() override;
    void build(ui::Control* area) override;
    void entered() override;
    std::string substate() const override;
    // Space rolls, 1 to 6 tap the dice, the arrows steer the cursor over the scorecard (and up
    // onto the dice) and Enter taps what is under it: twice on a box scores it, as two taps do
    // (play_keys.cpp).
    bool key(platform::Key k) override;
    // The box ("n1") or die ("die:0") under the cursor; it shows once a key has been pressed.
    const std::string& cursor() const { return cursor_; }

    PlayChoices choices;

    // Read by tests and the benchmarks.
    const PlayModel& model() const { return model_; }
    dice::DiceTable* table() const { return table_.get(); }
    const PadLabels& pad() const { return pad_; }

    // The handlers, as the screen's controls call them.
    void _hold(int i);
    // A die tapped after the last roll: it jumps, and the roll button says why nothing happened.
    void _no_rolls_left(int die);
    void _reroll();
    void _tap_trick(int k);
    void _tap_category(const std::string& box);

  private:
    // A short phone at a large text size packs the page's rows and buttons round their text, so
    // the whole card still fits under the dice.
    bool tight() const;
    // Blocks of the screen (play_header.cpp, play_felt.cpp, score_pad.cpp, heat_meter.cpp,
    // scorecard.cpp, scorecard_cell.cpp).
    void header(ui::Control* page);
    void banner(ui::Control* box);
    void middle_row(ui::Control* box);
    void target_bar(ui::Control* box);
    void felt(ui::Control* page);
    void sync_dice();
    void trick_bar(ui::HBox* row);
    void roll_button(ui::HBox* row);
    void score_pad(ui::Control* page);
    void heat_meter(ui::Control* slot);
    void heat_changes(ui::Control* pip_row, const std::vector<ui::Control*>& pips);
    void scorecard(ui::Control* page);
    void upper_row(ui::Control* sheet);
    ui::Control* cat_cell(ui::Control* row, std::string_view box);
    float card_name_size(bool upper) const;
    void cell_tags(ui::Control* cell, std::string_view box, float room);
    // The box cursor's frame on its cell, moved there without a rebuild (play_keys.cpp).
    void show_cursor();
    // The cursor's first place: the box picked, else the first box.
    void start_cursor();
    // A key's tap on die i (from 0), where a tap could reach it.
    void key_die(int i);

    // Tricks (trick_bar.cpp).
    void _trick_die(int i);
    void _use_trick(int a, int b);
    void _use_box_trick(const std::string& box);

    // Scoring (score_flow.cpp, replay.cpp).
    void score_box(const std::string& box);
    void after_replay(const std::string& box);
    void after_slam(const std::string& box, const session::Outcome& out);
    void _replay(const tumbra::ScoreResult& r, std::function<void()> done);
    void replay_step(std::size_t k, float step);
    void replay_land(bool counting);
    void replay_done();
    void skip_replay();

    std::optional<Replaying> replaying_;

    PlayModel model_;  // the run as it is
    // What the card and the pad show: the run as it is, except while rolled dice are in the air,
    // when the build after the roll keeps showing the card as it stood until they land.
    PlayModel shown_;
    bool dice_in_air_ = false;
    struct {
        float upper = 0, lower = 0;
    } name_sizes_;  // the boxes' names, this build
    PadLabels pad_;
    std::weak_ptr<ui::Control> pad_alive_;  // the pad the labels belong to
    ui::Label* score_label_ = nullptr;
    float score_room_ = 0;  // the width of the card total's slot
    std::shared_ptr<dice::DiceTable> table_;
    // The target bar grows from what it showed last, from 0 on a new Night.
    float bar_last_ = 0;
    tumbra::Int bar_night_ = -1;
    // The Heat the last build showed, and for which run.
    tumbra::Int last_heat_ = 0;
    const tumbra::Run* heat_run_ = nullptr;
    std::string cursor_;
    std::weak_ptr<ui::Control> cursor_frame_;
    std::minstd_rand cosmetic_{1917};  // flying chips' curves; never the rules' generator
};

}  // namespace screens
