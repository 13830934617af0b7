#include "rules/data/tricks.hpp"

#include <algorithm>

#include "rules/data/boxes.hpp"
#include "rules/index_range.hpp"
#include "rules/run.hpp"
#include "rules/saturating.hpp"

namespace tumbra {
namespace {

// The first face of the die showing that number, or -1.
int face_showing(const Die& die, int number) {
    const auto it = std::find(die.faces.begin(), die.faces.end(), number);
    return it == die.faces.end() ? -1 : static_cast<int>(it - die.faces.begin());
}

std::string open_again(std::string_view box) {
    return std::string(Data::cat(box).name) + " is open again";
}

// In the Pit Boss Point the turns are the open boxes, so a reopened box brings a turn only when it
// really opened: under The Glutton a box filled past its uses can stay closed, and a turn with no
// box to fill would leave the Point unable to end.
void follow_open_boxes(Run& run, Int open_before) {
    if (run.s.blind == 2) run.s.hands = sat_add(run.s.hands, run.open_boxes() - open_before);
}

}  // namespace

void Run::_spend_trick(Int k) {
    const StateWrite writes(eval_cache);
    s.tricks.erase(s.tricks.begin() + static_cast<std::ptrdiff_t>(k));
    _grow("pawnbroker");
}

Int Run::max_tricks() const {
    return has("sleeve") ? Data::MAX_TRICKS + 1 : Data::MAX_TRICKS;
}

int Run::trick_face(std::string_view id, Int i, Int source) const {
    const Die* die = at_index(s.dice, i);
    if (!die) return -1;
    if (id == "up") return die->v >= 6 ? -1 : face_showing(*die, die->v + 1);
    if (id == "down") return die->v <= 1 ? -1 : face_showing(*die, die->v - 1);
    if (id == "flip") return 5 - die->fi;
    if (id == "mirror") {
        const Die* from = at_index(s.dice, source);
        return !from || source == i ? -1 : face_showing(*die, from->v);
    }
    return -1;
}

std::string Run::use_trick(Int k, Int a, Int b) {
    const StateWrite writes(eval_cache);
    if (s.phase != Phase::Play || !is_index(k, s.tricks.size())) return {};
    const std::string& id = s.tricks[static_cast<std::size_t>(k)];
    const Data::Trick* trick = Data::trick(id);
    if (!trick || trick->box) return {};

    std::string text;
    if (trick->dice >= 1) {
        const bool two = trick->dice == 2;
        if (!is_index(a, s.dice.size())) return {};
        if (two && (!is_index(b, s.dice.size()) || b == a)) return {};
        const Int target = two ? b : a;
        const int face = trick_face(id, target, two ? a : -1);
        if (face < 0) return {};
        Die& die = s.dice[static_cast<std::size_t>(target)];
        die.fi = face;
        die.v = die.faces[static_cast<std::size_t>(face)];
        die.held = true;
        const char* verb = id == "flip" ? "Flipped to " : two ? "Mirrored a " : "Nudged to ";
        text = verb + std::to_string(die.v);
    } else if (id == "wind") {
        // Works with no reroll left, and on the One Shot table too.
        s.rerolls = sat_add(s.rerolls, 1);
        text = "+1 roll";
    } else if (id == "dust") {
        const std::string box = s.lastScratch;
        std::vector<Int>* entry = s.used.get(box);
        if (box.empty() || !entry || entry->empty() || entry->back() != 0) return {};
        const Int open_before = open_boxes();
        s.lastScratch.clear();
        entry->pop_back();
        if (entry->empty()) s.used.erase(box);
        s.scratched = std::max<Int>(0, s.scratched - 1);
        follow_open_boxes(*this, open_before);
        text = open_again(box);
    } else {
        return {};
    }
    _spend_trick(k);
    return text;
}

std::string Run::use_box_trick(Int k, std::string_view box) {
    const StateWrite writes(eval_cache);
    if (s.phase != Phase::Play || !is_index(k, s.tricks.size())) return {};
    const Data::Trick* trick = Data::trick(s.tricks[static_cast<std::size_t>(k)]);
    if (!trick || !trick->box) return {};
    const std::vector<Int>* entry = s.used.get(box);
    if (Data::cat(box).id.empty() || box == s.banned || !entry || entry->empty()) return {};
    const std::string id(box);
    const Int open_before = open_boxes();
    s.reopened[id] = sat_add(s.reopened[id], 1);
    // In the First and Second Point a reopened box gives no extra turn.
    follow_open_boxes(*this, open_before);
    _spend_trick(k);
    return open_again(id);
}

Int Run::trick_sell_price(std::string_view id) {
    const Data::Trick* trick = Data::trick(id);
    return std::max(1, trick ? trick->price / 2 : 0);
}

Int Run::sell_trick(Int k) {
    const StateWrite writes(eval_cache);
    if (!is_index(k, s.tricks.size())) return -1;
    const Int price = trick_sell_price(s.tricks[static_cast<std::size_t>(k)]);
    s.money = sat_add(s.money, price);
    s.tricks.erase(s.tricks.begin() + static_cast<std::ptrdiff_t>(k));
    return price;
}

}  // namespace tumbra
