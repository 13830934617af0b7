// Evaluates every box for dice, faces, charms, bosses and tables made from the input.
// Each result must be consistent: the total is the floor of its Chips x Mult, a box the
// dice can't fill scores nothing, and scoring the chosen group again gives the same result.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../fuzz_bytes.hpp"
#include "rules/data.hpp"
#include "rules/mult.hpp"
#include "rules/run.hpp"

namespace {

// The draw below is in.next(8), so this array must keep at least eight entries; a shorter one
// would be read past its end.
constexpr const char* MODS[] = {"", "", "mult", "chips", "gold", "glass", "wild", "odd"};
constexpr const char* SPLITS[] = {"", "", "load", "shave", "bridge", "odd"};
constexpr const char* TABLES[] = {"standard",   "oneshot", "blackjack",
                                  "shortnight", "crooked", "housefavourite"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    tumbra::Run run;
    run.start("standard", 1, 1);
    run.s.phase = tumbra::Phase::Play;
    run.s.dice.clear();
    const int ndice = 1 + in.next(6);
    for (int i = 0; i < ndice; ++i) {
        tumbra::Die d = tumbra::Run::new_die();
        d.fi = in.next(6);
        // The value is read from the face that lies up, so fi and v agree as they would after a
        // real roll.
        d.v = d.faces[static_cast<std::size_t>(d.fi)];
        d.mods[static_cast<std::size_t>(d.fi)] = MODS[in.next(8)];
        d.split[static_cast<std::size_t>(d.fi)] = SPLITS[in.next(6)];
        d.rr = in.next(2) != 0;
        run.s.dice.push_back(d);
    }
    const int ncharms = in.next(6);
    for (int k = 0; k < ncharms; ++k) {
        const auto& charm = tumbra::Data::RELICS[static_cast<std::size_t>(
            in.next(static_cast<int>(tumbra::Data::RELICS.size())))];
        // Nothing stops the same charm being drawn twice, so duplicates are scored too. Its
        // counter starts anywhere from 0 to 39.
        run.s.relics.push_back(tumbra::CharmSlot{std::string(charm.id), in.next(40)});
    }
    run.s.blind = in.next(3);
    run.s.boss = std::string(
        tumbra::Data::BOSSES[static_cast<std::size_t>(in.next(static_cast<int>(tumbra::Data::BOSSES.size())))]
            .id);
    run.s.table = TABLES[in.next(6)];
    // Runs from -20 to 179, so debt is covered: a byte of 5 gives -15.
    run.s.money = in.next(200) - 20;
    run.s.streak = in.next(12);
    run.s.rerollsUsed = in.next(3);
    run.s.hands = in.next(6);
    run.s.pointTurn = in.next(4);
    // Half of the inputs have this box filled already, with either 0 or 500.
    if (in.next(2)) run.s.used["yatzy"] = {in.next(2) * 500};
    run.s.levels["full"] = 1 + in.next(60);

    for (const tumbra::Data::Box& box : tumbra::Data::CATS) {
        const tumbra::ScoreResult& r = run.evaluate(box.id);
        // Compares addresses, not values: with the run unchanged, a second call must hand back the
        // very same stored result.
        if (&run.evaluate(box.id) != &r) std::abort();
        if (r.vals.size() != run.s.dice.size()) std::abort();
        // No chosen dice means the box can't be filled, so the total, the log and the live flag
        // must all be blank, and there is no group to score again.
        if (r.idx.empty()) {
            if (r.total != 0 || !r.log.empty() || r.live) std::abort();
            continue;
        }
        // The total is worked out afresh from the result's own Chips and its Mult in whole
        // hundredths.
        if (r.total != tumbra::box_total(r.chips, tumbra::mult_hundredths(r.mult))) std::abort();
        if (!(run.score_idx(box.id, r.vals, r.idx) == r)) std::abort();
    }
    return 0;
}
