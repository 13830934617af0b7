// Drives the Rail and the Back Alley with arbitrary wagers, stakes, tallies and deals.
// A refused wager or deal must leave the saved run byte for byte as it was; the odds
// stay on their tenths within their bounds, the offers are two different wagers, and at
// most one wager is ever open.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "../fuzz_bytes.hpp"
#include "rules/data/boxes.hpp"
#include "rules/data/charms.hpp"
#include "rules/data/rail.hpp"
#include "rules/run.hpp"

namespace {

using tumbra::Int;
using tumbra::Phase;

void check(bool ok) {
    if (!ok) std::abort();
}

void check_odds(const tumbra::Run& run) {
    for (const tumbra::Data::RailBet& bet : tumbra::Data::RAIL) {
        const Int tenths = run.rail_pays_tenths(bet.id);
        check(tenths >= 12 && tenths <= 190);
        const double p = run.rail_prob(bet.id);
        check(p > 0 && p <= 1);
    }
    const auto offers = run.rail_offers();
    check(offers[0] != offers[1] && tumbra::Data::rail(offers[0]) && tumbra::Data::rail(offers[1]));
}

// A score in hundreds; the 64-bit extremes stay extremes rather than overflow.
Int hundreds(Int n) {
    constexpr Int LIMIT = std::numeric_limits<Int>::max() / 100;
    return n > LIMIT || n < -LIMIT ? n : n * 100;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    tumbra::Run run;
    run.start("standard", 1, in.byte());

    for (int step = 0; step < 64 && !in.done(); ++step) {
        const std::string before = run.save_text();
        switch (in.byte() % 10) {
            case 0: {
                const std::string id = in.id_of(tumbra::Data::RAIL);
                const bool had_wager = run.s.rail.has_value();
                const bool placed = run.place_rail(id, in.number(-4, 32));
                if (!placed) check(run.save_text() == before);
                check(!(placed && had_wager));
                break;
            }
            case 1: {
                const std::string box = in.id_of(tumbra::Data::CATS);
                run._rail_track(box, in.number(-4, 32), in.byte() % 2 == 1, in.number(-4, 32));
                break;
            }
            case 2: {
                // The Point is cleared with some pay, and settled.
                run.s.phase = Phase::Cleared;
                tumbra::Payout pay;
                pay.blind = in.number(-4, 32);
                run.s.payout = pay;
                run._settle_rail();
                check(run.s.payout->rail >= 0 && !run.s.pt);
                break;
            }
            case 3: {
                // Somebody in the Back Alley, and one deal: offered or not.
                const auto people = run.alley_people();
                if (people.empty()) break;
                run.s.phase = Phase::Alley;
                run.s.alley = tumbra::AlleyVisit{people[in.byte() % people.size()]};
                const auto choices = run.alley_choices();
                const std::size_t k = in.byte() % (choices.size() + 1);
                const std::string choice =
                    k < choices.size() ? choices[k].id : "sell:" + std::to_string(in.number(-4, 32));
                const std::string ready = run.save_text();
                const bool offered =
                    std::any_of(choices.begin(), choices.end(),
                                [&](const tumbra::Run::AlleyChoice& c) { return c.id == choice; });
                const std::string text = run.alley_choose(choice);
                if (!offered) check(text.empty() && run.save_text() == ready);
                break;
            }
            case 4:
                run.leave_alley();
                if (before.find("\"phase\":\"alley\"") == std::string::npos) check(run.save_text() == before);
                break;
            case 5:
                run.s.loan = in.number(-4, 32);
                run.s.loanDue = in.number(-4, 32);
                (void)run._settle_loan();
                break;
            case 6:
                (void)run.rail_status();
                break;
            // The run moves on: another Point, another Night, money, Heat, charms and tips.
            case 7:
                run.s.blind = in.byte() % 3;
                run.s.ante = 1 + in.byte() % 10;
                run.s.score = hundreds(in.number(-4, 32));
                run.s.phase = in.byte() % 2 ? Phase::Play : Phase::Cleared;
                break;
            case 8:
                run.s.money = in.number(-4, 32);
                run.s.streak = in.number(-4, 32);
                run.s.fx["tout"] = in.byte() % 3;
                break;
            default:
                if (run.s.relics.size() < static_cast<std::size_t>(tumbra::Data::MAX_RELICS)) {
                    const std::string id = in.id_of(tumbra::Data::RELICS);
                    if (!run.has(id)) run.s.relics.push_back({id, 0});
                }
                break;
        }
        check_odds(run);
        check(run.s.relics.size() <= static_cast<std::size_t>(tumbra::Data::MAX_RELICS));
    }
    return 0;
}
