// Plays a run by operations picked from the input, any operation in any phase, with
// charms and faces mixed in. The phase may only move along the run's allowed moves, the
// Pit Boss Point's turns must match its open boxes, and the saved form must read back
// to the same run.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "../fuzz_bytes.hpp"
#include "rules/data.hpp"
#include "rules/run.hpp"

namespace {

// Each table here is indexed by in.next with its length written out at the call, so adding or
// removing an entry means changing that number too.
constexpr const char* SETS[] = {"standard", "gambler", "golden", "heavy", "glass", "tumbra"};
constexpr const char* TABLES[] = {"standard", "oneshot",    "shortnight",
                                  "marked",   "highstakes", "housefavourite"};
constexpr const char* MODS[] = {"", "mult", "chips", "gold", "glass", "wild"};
constexpr const char* TAGS[] = {"payday", "study", "voucher", "rare", "restock", "breath", "nosuchtag"};
// Bounds the time one long input can take.
constexpr int MAX_STEPS = 400;

void require(bool ok) {
    if (!ok) std::abort();
}

using tumbra::Phase;

bool allowed_move(Phase from, Phase to) {
    // A step may make one move at most: going from Select through Play to Cleared in a single step
    // gives the pair Select, Cleared, which is not listed and aborts.
    static const std::set<std::pair<Phase, Phase>> moves{
        {Phase::Select, Phase::Play},    {Phase::Play, Phase::Cleared}, {Phase::Play, Phase::Over},
        {Phase::Play, Phase::Won},       {Phase::Won, Phase::Cleared},  {Phase::Cleared, Phase::Shop},
        {Phase::Cleared, Phase::Select}, {Phase::Shop, Phase::Select},  {Phase::Shop, Phase::Alley},
        {Phase::Alley, Phase::Select},
    };
    // Staying put is fine, since many operations do nothing in the wrong phase or finish within
    // the same one.
    return from == to || moves.count({from, to}) > 0;
}

// The move a player would make now, so that inputs reach the later Nights.
void move_on(tumbra::Run& run) {
    // Read once, before anything acts. After play() turns Select into Play, the tests below still
    // see Select, so one call makes one move and does not go on to score.
    const Phase phase = run.s.phase;
    if (phase == Phase::Select) run.play();
    if (phase == Phase::Cleared) run.collect();
    if (phase == Phase::Shop) run.next_blind();
    if (phase == Phase::Won) run.go_endless();
    if (phase != Phase::Play) return;
    for (const tumbra::Data::Box& box : tumbra::Data::CATS) {
        // Takes the first box in card order that can be scored, then returns, because scoring
        // changes the run and may end the Point.
        if (!run.scoreable(box.id)) continue;
        run.score(box.id);
        return;
    }
}

void step(tumbra::Run& run, FuzzBytes& in) {
    const auto& boxes = tumbra::Data::CATS;
    // Values 12 to 15 fall to the default, so a quarter of the choices push the run forward; a
    // byte of 31 gives 15 and lands there.
    switch (in.next(16)) {
        case 0:
            run.play();
            break;
        case 1:
            // Gives -1 to 5, so an index below the first die is tried as well.
            run.hold(in.next(7) - 1);
            break;
        case 2:
            run.reroll();
            break;
        case 3:
        case 4:
            run.score(boxes[static_cast<std::size_t>(in.next(static_cast<int>(boxes.size())))].id);
            break;
        case 5:
            run.collect();
            break;
        case 6:
            run.skip_shop();
            break;
        case 7:
            run.next_blind();
            break;
        case 8:
            run.advance_blind();
            break;
        case 9:
            run.go_endless();
            break;
        case 10:
            run.apply_tag(TAGS[in.next(7)]);
            break;
        case 11: {
            // A face upgrade or a charm, as the shop and the packs will give them.
            if (in.next(2) == 0 && !run.s.dice.empty()) {
                // With no dice the test above fails and the charm branch is tried instead, so
                // in.next is never asked for a choice out of zero.
                tumbra::Die& die =
                    run.s.dice[static_cast<std::size_t>(in.next(static_cast<int>(run.s.dice.size())))];
                die.mods[static_cast<std::size_t>(in.next(6))] = MODS[in.next(6)];
            } else if (run.s.relics.size() < tumbra::Data::MAX_RELICS) {
                const auto& charms = tumbra::Data::RELICS;
                run.s.relics.push_back(
                    {std::string(
                         charms[static_cast<std::size_t>(in.next(static_cast<int>(charms.size())))].id),
                     0});
            }
            break;
        }
        default:
            move_on(run);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    tumbra::Run run;
    run.start(SETS[in.next(6)], 1 + in.next(6), in.next(256), {}, TABLES[in.next(6)]);
    if (in.next(4) == 0) run.start_tutorial();
    // Every step reads at least one byte, so the loop ends with the input; an empty input plays no
    // steps.
    for (int n = 0; n < MAX_STEPS && !in.done(); ++n) {
        // Phase and Night are copied before the step, which changes the run in place.
        const Phase from = run.s.phase;
        const tumbra::Int night = run.s.ante;
        step(run, in);
        require(allowed_move(from, run.s.phase));
        require(run.s.ante >= night);
        require(run.s.blind >= 0 && run.s.blind <= 2);
        if (run.s.phase == Phase::Play && run.s.blind == 2) require(run.s.hands == run.open_boxes());
        if (run.s.phase == Phase::Play) require(run.s.hands > 0);
        // Reads past the end give 0, so when a step uses up the last byte this check is certain to
        // run.
        if (in.next(16) == 0) {
            tumbra::Run copy;
            require(copy.from_save_text(run.save_text()));
            require(copy.save_text() == run.save_text());
            // Play goes on from the reloaded copy, so later steps exercise the restored state too.
            run = copy;
        }
    }
    return 0;
}
