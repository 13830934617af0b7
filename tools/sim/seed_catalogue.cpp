/*
 * Plays the opening of a run for each of a few fixed seeds and writes down what was drawn, as
 * plain text. write_seed starts a run, prints what is known before play, fills boxes by a fixed
 * rule until the phase changes, then collects and prints the shop. No choice depends on anything
 * but the run's state, so a difference in the text comes from the game's rules or draws.
 */
#include "sim/seed_catalogue.hpp"

#include <array>
#include <ostream>
#include <string>

#include "rules/data.hpp"
#include "rules/run.hpp"

namespace tumbra::sim {
namespace {

constexpr std::array<Int, 5> SEEDS = {1, 2, 3, 42, 2026};

std::string dice_text(const Run& run) {
    std::string text;
    for (const Die& die : run.s.dice) text += (text.empty() ? "" : " ") + std::to_string(die.v);
    return text;
}

std::string offer_text(const ShopItem& item) {
    std::string text = item.type;
    if (!item.id.empty()) text += " " + item.id;
    if (item.size > 0) text += " of " + std::to_string(item.size);
    text += " $" + std::to_string(item.price);
    if (item.free) text += " free";
    return text;
}

// The first box of the card that can still be filled: the same plain play for every seed.
std::string_view first_open_box(const Run& run) {
    // Goes by the order of Data::CATS; when no box can be filled the result is an empty view.
    for (const Data::Box& box : Data::CATS)
        if (run.scoreable(box.id)) return box.id;
    return {};
}

void write_seed(std::ostream& out, Int seed) {
    Run run;
    run.start("standard", 1, seed);
    out << "seed " << seed << "\n";
    out << "  bosses: Night 1 " << run.s.boss << ", Night 2 " << run.s.nextBoss << "\n";
    out << "  tags: " << run.s.skipTags[0] << ", " << run.s.skipTags[1] << "\n";
    out << "  ban: " << (run.s.banPick.empty() ? "-" : run.s.banPick) << "\n";
    run.play();
    // Each turn fills the first open box of the card with its first roll.
    for (int turn = 1; run.s.phase == Phase::Play; ++turn) {
        const std::string_view box = first_open_box(run);
        // The dice are written before score is called, as scoring may change them.
        out << "  turn " << turn << ": " << dice_text(run) << " -> " << box;
        const auto outcome = run.score(box);
        out << " " << (outcome ? outcome->t.total : 0) << "\n";
        // A refused score may leave the phase at Play, and the loop would then never end.
        if (!outcome) break;
    }
    run.collect();
    out << "  first shop:";
    for (const ShopItem& item : run.s.shop) out << " [" << offer_text(item) << "]";
    out << "\n";
}

}  // namespace

void write_seed_catalogue(std::ostream& out) {
    for (const Int seed : SEEDS) write_seed(out, seed);
}

}  // namespace tumbra::sim
