#pragma once
// What the play screen works out from the run before it builds anything: the preview of every
// box, the best box, the box the pad shows and the charms that fire for it, the joker bonus, and
// the texts of the roll button, the rule banner and the pad's head line. Pure reads of the run,
// so tests check them without a screen.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/run.hpp"

namespace screens {

inline constexpr std::size_t BOX_COUNT = 15;

struct PlayModel {
    std::array<tumbra::Int, BOX_COUNT> preview{};  // each box's total now, in catalogue order
    std::string best;                              // the open box with the highest total
    std::string shown;                             // the selected box, else the best one
    tumbra::ScoreResult shown_result;
    std::vector<bool> firing;  // per charm slot: named in the shown box's log (never under fog)
    tumbra::Int joker = 0;     // the joker bonus, 0 when it doesn't hold
    bool fog = false;

    tumbra::Int preview_of(std::string_view box) const;
};

PlayModel play_model(const tumbra::Run& run, std::string_view selected);

// The joker bonus: the Night's first TUMBRA! score, once that box has scored and the dice make
// the joker; else 0.
tumbra::Int joker_bonus(const tumbra::Run& run);

// "ROLL · 1/3", "LAST ROLL · 3/3", or under The Tithe "ROLL $1 · 1/3".
std::string roll_text(const tumbra::Run& run);
// The pad's head line: "BEST · PAIR", "SELECTED · PAIR · tap again", "SCRATCH · PAIR · tap again",
// with " · +900 BONUS" while the joker bonus holds.
std::string pad_head(const PlayModel& m, std::string_view selected);
// The banner outside a boss rule: the Point, its pace and the Night's Pit Boss.
std::string pace_line(const tumbra::Run& run);
// The banner under a boss rule: its name, its rule and the box it closed.
std::string boss_line(const tumbra::Run& run);

// The Heat meter shows outside the tutorial when the Rail is open or a fire charm is held.
bool heat_meter_shown(const tumbra::Run& run);
// The felt under the dice warms at Heat 3 and above, while the meter is there to explain it.
bool felt_warm(const tumbra::Run& run);

// Seconds per step of the score replay: 2.6 s shared by the steps, kept between 0.09 and 0.26,
// and a little under half that with the "fast" setting.
float replay_step_time(std::size_t steps, bool fast);

}  // namespace screens
