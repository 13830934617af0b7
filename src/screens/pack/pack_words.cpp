/*
 * Turns a pack's tickets and the run's current levels into the words shown on cards and in the
 * detail panel. Most of the functions pick their wording by ticket type, and a type with no case
 * of its own is worded as a level-up in ticket_words and card_words. Levels are quoted as they
 * would be after keeping the ticket, so the words hold only while the ticket is still unkept. The
 * pack's text form identifies the pack and also feeds the serial numbers.
 */
#include "screens/pack/pack_words.hpp"

#include <cstdio>

#include "rules/data.hpp"
#include "rules/stable_hash.hpp"
#include "screens/pack/face_words.hpp"

namespace screens {
namespace {

std::string box_name(const std::string& box) {
    return std::string(tumbra::Data::cat(box).name);
}

bool plain_face(std::string_view face) {
    return face == "mult" || face == "chips" || face == "gold" || face == "glass";
}

// Lets ticket_words add its own full stop and a further sentence without doubling the one a
// description may end in.
std::string without_full_stops(std::string text) {
    while (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// "Chips × Mult" of a box at a level, before dice and charms.
std::string base_at(const std::string& box, tumbra::Int level) {
    // Level 1 is the base, so a level adds level - 1 steps. A box with 20 chips and 10 per level
    // has 20 + 2 × 10 = 40 at level 3, and mult grows likewise.
    const auto& b = tumbra::Data::cat(box);
    const double steps = static_cast<double>(level - 1);
    return std::to_string(b.chips + (level - 1) * b.lc) + " × " + tumbra::Run::num(b.mult + steps * b.lm);
}

}  // namespace

std::string pack_text(const std::vector<tumbra::Ticket>& pack) {
    std::string out;
    // Order counts, and an empty field still leaves its separator. Two packs with the same tickets
    // in the same order give the same text, so this alone can't tell them apart.
    for (const auto& t : pack) out += t.type + ":" + t.cat + ":" + t.face + ";";
    return out;
}

std::string pack_title(const std::vector<tumbra::Ticket>& pack) {
    // The first ticket decides for the whole pack, and this is tested before the size: a face pack
    // of more than three is still a FACE PACK.
    if (!pack.empty() && (pack.front().type == "face" || pack.front().type == "die")) return "FACE PACK";
    return pack.size() > 3 ? "JUMBO PACK" : "TICKET PACK";
}

tumbra::Int box_level(const tumbra::Run& run, const std::string& box) {
    // A box without an entry counts as level 1. Looking it up with find leaves the run's levels
    // untouched.
    const auto it = run.s.levels.find(box);
    return it == run.s.levels.end() ? 1 : it->second;
}

TicketWords ticket_words(const tumbra::Run& run, const tumbra::Ticket& t) {
    const auto dice = static_cast<tumbra::Int>(run.s.dice.size());
    const tumbra::Int level = box_level(run, t.cat);
    const std::string name = box_name(t.cat);
    // With five dice this reads "Roll 6 dice instead of 5".
    if (t.type == "die")
        return {"A SIXTH DIE",
                "Roll " + std::to_string(dice + 1) + " dice instead of " + std::to_string(dice) +
                    ", for the rest of the run. The rarest thing in a pack.",
                true};
    if (t.type == "face")
        return {_pending_name(t.face),
                without_full_stops(_pending_desc(t.face)) + ". Keep it and choose the face it goes on."};
    // A jackpot skips a level: a box at level 1 is announced as Level 3, where a plain level-up
    // would say Level 2.
    if (t.type == "jackpot")
        return {
            "JACKPOT · " + name,
            "Two levels (Level " + std::to_string(level + 2) + ") and an extra " + name + " box every Night.",
            true};
    if (t.type == "encore")
        return {"Extra " + name,
                "Your card gets another " + name + " box every Night, and one more turn to fill it."};
    return {name + " → Level " + std::to_string(level + 1), "Scores " + base_at(t.cat, level + 1) +
                                                                " instead of " + base_at(t.cat, level) +
                                                                ", before dice and charms."};
}

CardWords card_words(const tumbra::Run& run, const tumbra::Ticket& t) {
    const tumbra::Int level = box_level(run, t.cat);
    // The count now, before the ticket is kept. Encore and jackpot each add one box, so a box used
    // once shows "×2".
    const tumbra::Int uses = run.uses(t.cat);
    if (t.type == "encore") return {"EXTRA BOX", "×" + std::to_string(uses + 1), "RARE"};
    if (t.type == "jackpot")
        return {"JACKPOT", "LV " + std::to_string(level + 2) + " ×" + std::to_string(uses + 1), "JACKPOT"};
    return {"LEVEL UP", "LV " + std::to_string(level + 1), ""};
}

CardWords face_card_words(const tumbra::Ticket& t) {
    if (t.type == "die") return {"LEGENDARY", "", "LEGENDARY"};
    if (plain_face(t.face)) return {"FACE", "", ""};
    return {"RARE FACE", "", "RARE"};
}

std::string face_ticket_name(const tumbra::Ticket& t) {
    return t.type == "die" ? "A Sixth Die" : _pending_name(t.face);
}

bool rare_ticket(const tumbra::Ticket& t) {
    if (t.type == "level") return false;
    // Reached by everything but level-ups, so an encore, a jackpot or a die is rare, and a face is
    // rare unless it is one of the plain four.
    return !(t.type == "face" && plain_face(t.face));
}

std::string ticket_serial(const std::string& pack_text, int index) {
    // The index is hashed along with the text, so the number depends on the card's place as well
    // as the pack. The remainder is padded to four digits, 417 becoming "No. 0417", which fits the
    // buffer with room to spare.
    const std::uint64_t h = tumbra::stable_hash({std::string_view(pack_text), std::int64_t{index}});
    char out[16];
    std::snprintf(out, sizeof out, "No. %04d", static_cast<int>(h % 10000));
    return out;
}

}  // namespace screens
