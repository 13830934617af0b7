/*
 * Builds the tickets a pack offers and applies the one chosen. Box tickets raise a box's level,
 * add a use, or both; face tickets change or add dice. Unlock checks and random draws are
 * interleaved when tickets are built, so reordering them changes what later draws give. Choosing
 * empties s.pack, which otherwise keeps the run from leaving the shop.
 */
#include <algorithm>

#include "rules/data/boxes.hpp"
#include "rules/data/faces.hpp"
#include "rules/index_range.hpp"
#include "rules/run.hpp"
#include "rules/saturating.hpp"

namespace tumbra {

std::vector<Ticket> Run::pack_tickets(Int n) {
    // The tutorial's pack is the same whatever its size.
    if (s.tutorial.value_or(false))
        return {{"level", "large", ""}, {"encore", "twopair", ""}, {"level", "four", ""}};

    std::vector<std::string_view> boxes;
    for (const Data::Box& box : Data::CATS) boxes.push_back(box.id);
    std::vector<Ticket> tickets;
    // A negative n is raised to 0 first, as the cast would make it a huge count.
    for (const std::string_view box : pick(std::move(boxes), static_cast<std::size_t>(std::max<Int>(0, n)))) {
        std::string type = "level";
        // While jackpots are locked this draw is skipped, unlike the one for encore below.
        if (avail("ticket:jackpot") && rnd(15) == 0) {
            type = "jackpot";
        } else if (box != "chance" && uses(box) < 3) {
            // The draw is made even while Extra Box tickets are locked.
            if (rnd(5) == 0 && avail("ticket:encore")) type = "encore";
        }
        tickets.push_back({std::move(type), std::string(box), ""});
    }
    return tickets;
}

std::vector<Ticket> Run::face_tickets(Int n) {
    std::vector<Weight> candidates;
    for (const Data::FaceWeight& kind : Data::FACE_PACK_WEIGHTS) {
        const std::string id(kind.id);
        bool can_take = false;
        if (Data::split(id))
            can_take = can_take_split(id);
        else if (id == "wild")
            can_take = avail("face:wild") && wild_count() < MAX_WILDS;
        else if (id == "die")
            can_take = avail("dice:sixth") && s.dice.size() < static_cast<std::size_t>(Data::MAX_DICE);
        else
            can_take = avail("face:" + id);
        if (can_take) candidates.emplace_back(kind.id, kind.w);
    }

    // Each kind is drawn at most once, so the tickets of one pack all differ.
    std::vector<Ticket> tickets;
    // Running out of candidates ends the loop early, so a pack can hold fewer than n tickets.
    for (Int k = 0; k < n && !candidates.empty(); ++k) {
        const std::string_view kind = weighted(candidates);
        tickets.push_back(kind == "die" ? Ticket{"die", "", ""} : Ticket{"face", "", std::string(kind)});
        candidates.erase(std::find_if(candidates.begin(), candidates.end(),
                                      [&](const Weight& w) { return w.first == kind; }));
    }
    return tickets;
}

void Run::choose_ticket(Int k) {
    const StateWrite writes(eval_cache);
    // When k finds no ticket nothing is applied, yet the pack is still cleared below.
    if (const Ticket* ticket = at_index(s.pack, k)) {
        const std::string& box = ticket->cat;
        if (ticket->type == "face") {
            // The face only waits in s.pending here, and the run can't move on until that is empty
            // again.
            if (Data::enh(ticket->face) || Data::split(ticket->face)) s.pending = ticket->face;
        } else if (ticket->type == "die") {
            // The cap is tested again on choosing: with the dice already at MAX_DICE the ticket is
            // spent for nothing.
            if (s.dice.size() < static_cast<std::size_t>(Data::MAX_DICE)) s.dice.push_back(new_die());
        } else if (!Data::cat(box).id.empty()) {
            const bool levels = ticket->type == "level" || ticket->type == "jackpot";
            const bool extra = ticket->type == "encore" || ticket->type == "jackpot";
            if (levels) {
                // A box without an entry counts as level 1, so its first level ticket makes it 2
                // and a jackpot makes it 3.
                const Int* level_now = s.levels.get(box);
                const Int level = level_now ? *level_now : 1;
                s.levels[box] = sat_add(level, ticket->type == "jackpot" ? 2 : 1);
            }
            if (extra) s.encore[box] = sat_add(s.encore[box], 1);
        }
    }
    // The tickets not kept are lost.
    s.pack.clear();
}

}  // namespace tumbra
