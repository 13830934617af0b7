/*
 * Builds both texts afresh from the run's state and keeps nothing between calls. A box the boss
 * closed is answered first, so entries it already holds are not shown.
 */
#include "screens/kit/card_summary_text.hpp"

#include <algorithm>

#include "rules/data.hpp"
#include "rules/run.hpp"
#include "screens/kit/number_text.hpp"

namespace screens {

std::string summary_entry(const tumbra::Run& run, std::string_view box) {
    if (!box.empty() && run.s.banned == box) return "CLOSED";
    std::string out;
    const auto add = [&out](const std::string& piece) {
        if (!out.empty()) out += ' ';
        out += piece;
    };
    if (const auto it = run.s.used.find(box); it != run.s.used.end()) {
        // A box filled more than once shows each entry shorter, to keep the column narrow.
        const std::int64_t from = it->second.size() > 1 ? 10000 : 100000;
        // A stored 0 is what marks a scratch. With two entries, shortening starts from 10000
        // instead of 100000.
        for (const auto v : it->second) add(v == 0 ? "✕" : short_number(v, from));
    }
    if (run.uses_left(box) > 0) add("—");
    return out;
}

std::string summary_bonus_line(const tumbra::Run& run) {
    const auto& s = run.s;
    // The count is capped at 99 so it stays within two digits: 120 pips read as 99.
    const std::string bonus = s.upperBonus ? "✓"
                                           : std::to_string(std::min<tumbra::Int>(s.upperPips, 99)) + "/" +
                                                 std::to_string(tumbra::Data::UPPER_BONUS_PIPS);
    return "Upper bonus " + bonus + "  ·  " + std::to_string(run.open_boxes()) + " boxes open";
}

}  // namespace screens
