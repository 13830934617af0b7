// Drives the shop, packs, faces and tricks with arbitrary actions and indexes. No action
// may read out of bounds, a refused one must leave the saved run byte for byte as it was,
// and the limits of charms, tricks, dice, split and Wild Faces must always hold.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "../fuzz_bytes.hpp"
#include "rules/data/boxes.hpp"
#include "rules/data/constants.hpp"
#include "rules/data/tricks.hpp"
#include "rules/run.hpp"

namespace {

using tumbra::Int;
using tumbra::Phase;

void check(bool ok) {
    if (!ok) std::abort();
}

// A refused call changes nothing.
void check_refusal(const tumbra::Run& run, bool acted, const std::string& before) {
    if (!acted) check(run.save_text() == before);
}

void check_limits(const tumbra::Run& run) {
    check(run.s.relics.size() <= static_cast<std::size_t>(tumbra::Data::MAX_RELICS));
    check(static_cast<Int>(run.s.tricks.size()) <= tumbra::Data::MAX_TRICKS + 1);
    check(run.s.dice.size() <= static_cast<std::size_t>(tumbra::Data::MAX_DICE));
    check(run.split_count() <= tumbra::Run::MAX_SPLITS);
    check(run.wild_count() <= tumbra::Run::MAX_WILDS);
    check(run.s.money >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    tumbra::Run run;
    run.start("standard", 1, in.byte());
    run.s.phase = Phase::Shop;
    run.s.money = in.byte();
    run.s.fx["rare"] = in.byte() % 2;
    run.stock_shop(true);

    for (int step = 0; step < 64 && !in.done(); ++step) {
        const std::string before = run.save_text();
        const Int i = in.number(-2, 16);
        const Int j = in.number(-2, 16);
        const Int k = in.number(-2, 16);
        switch (in.byte() % 12) {
            case 0:
                check_refusal(run, run.buy(i), before);
                break;
            case 1:
                run.sell(i);
                break;
            case 2:
                run.move_left(i);
                break;
            case 3:
                check_refusal(run, run.restock(), before);
                break;
            case 4:
                run.choose_ticket(i);
                break;
            case 5:
                check_refusal(run, run.apply_face(i, j), before);
                break;
            case 6:
                check_refusal(run, !run.use_trick(i, j, k).empty(), before);
                break;
            case 7: {
                const auto box = static_cast<std::size_t>(j) % (tumbra::Data::CATS.size() + 1);
                const std::string id =
                    box < tumbra::Data::CATS.size() ? std::string(tumbra::Data::CATS[box].id) : "x";
                check_refusal(run, !run.use_box_trick(i, id).empty(), before);
                break;
            }
            case 8:
                check(run.sell_trick(i) >= -1);
                break;
            case 9:
                (void)run.trick_face("mirror", i, j);
                break;
            // The run moves between the shop and a Point in play, with a box of the card filled.
            case 10:
                run.s.phase = run.s.phase == Phase::Shop ? Phase::Play : Phase::Shop;
                run.s.used["pair"].push_back(0);
                run.s.lastScratch = "pair";
                break;
            default:
                run.s.pending.clear();
                break;
        }
        check_limits(run);
    }
    return 0;
}
